// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The trainer's record and series as the page shows them, in its language: the record's figures,
// the costliest picks (each replaying its round and linking to its analysis), the series'
// progress and, once it is over, its summary by stage. The page keeps no figure and no word of
// its own.

#include "report/json/json_value.h"
#include "report/trainer/trainer_record.h"
#include "report/words/catalogue.h"
#include "solver/request.h"

namespace mus39 {

// {"figures": [{"term", "value"}], "worst": [{"text", "replay", "analysis"}],
//  "series": null or {"progress", "done",
//                     "summary": null or {"title", "head": [corner, the stages..., all],
//                                         "rows": [[figure, by stage..., all]],
//                                         "streak": {"term", "value"}}},
//  "coach": {"title", "help", "overall", "groups": [{"title", "head", "rows"}], "scale"},
//  "review": {"title", "help", "figures": [{"term", "value"}],
//             "next": null or {"text", "address"}: the first pick still to answer right}}
Json trainerRecordJson(const TrainerBook& book, Language language);

// The request of a trainer's deal: its address opens the same round.
Request dealRequest(const TrainerDeal& deal);

}  // namespace mus39
