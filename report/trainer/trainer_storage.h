// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The trainer's record and series as the browser keeps them: JSON, and the text that earlier pages
// kept, which is read once and kept as JSON from then on.
//
//   {"record": {"deals", "picks", "totalCost", "streak", "bestStreak",
//               "verdicts": [buena, dudosa, mala, muy mala], "worst": [PICK],
//               "byStage": [TALLY] (opening, pares, juego), "byScore": [TALLY] (by band),
//               "byPosition": [TALLY] (mano, postre), "played": [DEAL], "playing": DEAL or null,
//               "review": {"pending": [PICK], "deals", "picks", "right"}},
//    "series": null or {"size", "deals", "current", "picks": [PICK]}}
//   PICK: {"seed", "stage": "opening" | "pares" | "juego", "choice", "cost" (percentage points),
//          "table": a pick of table mode, "caughtSigns": with the rivals' signs, "reyes": 8 or 4,
//          "to": 40, 35 or 30, "score": the rivals' as in a match to 40, "position"}
//   TALLY: [picks, cost]     DEAL: [seed, 0 both hands | 1 table mode | 2 with signs, reyes, to]
//
// A pick kept without its rules is of the standard game, one without its score and position is
// placed where its seed deals it; a record kept without the deals played counts those of its kept
// picks as played.
//
// The earlier text, words separated by blanks:
//   record: DEALS PICKS TOTAL_COST STREAK BEST_STREAK BUENA DUDOSA MALA MUY_MALA PICK...
//   series: SIZE DEALS CURRENT PICK...            (an empty text: no series)
//   PICK:   SEED,STAGE,CHOICE,COST[,mesa|,senas]  e.g. 20,opening,mayor,2.0015390862999305
//
// Both come from the browser's storage, where anything may have been left: a count that cannot be
// read counts as zero, and a pick that cannot is left out.

#include <optional>
#include <string>
#include <string_view>

#include "report/json/json_value.h"
#include "report/trainer/trainer_record.h"

namespace mus39 {

std::string storedJson(const TrainerBook& book);
// What storedJson wrote, once parsed (by the browser, in the page, which keeps the JSON reader out
// of the module). nullopt when it is no JSON object: nothing kept in this form.
std::optional<TrainerBook> readStoredJson(const Json& kept);

TrainerBook readEarlierText(std::string_view record, std::string_view series);

}  // namespace mus39
