#pragma once
// The trainer's record and series, as the page keeps them in the browser, written out: the
// record's figures, the ten costliest picks (each replaying its round and linking to its
// analysis), the series' progress and, once it is over, its summary by stage. The page keeps
// numbers and keys only; every figure and word it shows of them comes from here.
//
// The state, as JSON (anything missing or of the wrong type counts as zero or empty):
//   {"record": {"deals", "picks", "totalCost", "streak", "bestStreak",
//               "verdicts": {"buena", "dudosa", "mala", "muy-mala"}, "worst": [PICK...]},
//    "series": {"size", "current", "deals", "picks": [PICK...]} or null}
//   PICK: {"seed", "stage": "opening"|"pares"|"juego",
//          "choice": "mayor"|"esperar"|"pequena"|"bet"|"wait", "cost": points}

#include <string_view>

#include "report/catalogue.h"
#include "report/json.h"

namespace mus39 {

// {"figures": [{"term", "value"}], "worst": [{"text", "replay", "analysis"}],
//  "series": null or {"progress", "done",
//                      "summary": null or {"title", "head", "rows", "streak": {"term", "value"}}}}
Json trainerRecordJson(const Json& state, Language language);

}  // namespace mus39
