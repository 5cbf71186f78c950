// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// What the page is told of an address or a form it read, for whichever view:
//   {"view": "analysis" | "ownHand" | "trainer" | "trainerTable" | "sheet",
//    "request": {"player1", "player2", "seat", "score", "position", "partner", "rival1",
//                "rival2", "seed", "caughtSigns", "hand"} (the fields the view reads; each sign
//                {"sign", "of", "required", "words"}; the sheet's "hand": the hand looked up,
//                lowest card first, or null),
//    "address": the canonical address,
//    "rules": {"reyes": "8" | "4", "to": "40" | "35" | "30", "line": the rules in words,
//              "scoreMax": the rivals' highest score}}
// or a refusal (report/page/refusal_json.h: "error", "view", "read"), with "rules" too when the
// address's rules were read (the standard game's where it names none). Both analyses' readings also
// carry "rivalNames" (the rivals as the sign groups name them, by the position and my seat), and
// the own-hand and sheet readings "seatNames" (what each seat means at the table, by the
// position), as far as the position and the seat are known.

#include "report/json/json_value.h"
#include "report/page/address.h"
#include "report/words/catalogue.h"
#include "report/words/refusals.h"

namespace mus39::web {

Json readingJson(const AddressReading& reading, Source source, Language language);

// A request that was read but is refused all the same (no rival deal shows the signs, an address
// of another view than the call answers): the refusal, for the request's view.
Json refusedJson(const Refusal& refusal, Question question, Language language);

}  // namespace mus39::web
