// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "web/guarded.h"

#include "report/json/json_value.h"
#include "report/page/refusal_json.h"

namespace mus39::web {

// Out of line: one copy of the fault's answer for every call's door.
std::string faultAnswer(const char* what, Language language) noexcept {
    try {
        return dumped(internalErrorJson(what, language));
    } catch (...) {
        // Not even the message could be written (no memory left): a fixed text needs none.
        return R"({"error":{"kind":"internal","message":"Error interno."}})";
    }
}

}  // namespace mus39::web
