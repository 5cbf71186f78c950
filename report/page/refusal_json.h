// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// What the page is told of a refusal, in one shape for every call and view:
//   {"error": {"kind", "message", "field", "player", "card", "value", "sign"}, "view", "read"}
// "kind" and "field" are refusalKey and fieldKey (report/words/refusals.h); "player" and "card"
// (1-based) say which card, "value" which value, "sign" which sign's text; "view" is the view the
// request was for, and "read" what it held as far as it could be read, in the request's shape
// ({"player1": [values or null], "player2", "seat", "score", "position", "partner", "rival1",
// "rival2"}), so that the page shows a refused link as it was written.

#include <string>

#include "cards/refusal.h"
#include "report/json/json_value.h"
#include "report/words/catalogue.h"
#include "report/words/refusals.h"
#include "solver/request_text.h"

namespace mus39 {

Json refusalJson(const Refusal& refusal, Source source, const RequestText& text, Language language);

// A fault inside the module, answered instead of thrown: {"error": {"kind": "internal",
// "message"}}.
Json internalErrorJson(const std::string& what, Language language);

}  // namespace mus39
