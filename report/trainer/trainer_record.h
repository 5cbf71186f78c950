// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The trainer's record and series, as the page keeps them in the browser, written out: the
// record's figures, the ten costliest picks (each replaying its round and linking to its
// analysis), the series' progress and, once it is over, its summary by stage. The page keeps
// numbers and keys only; every figure and word it shows of them comes from here.
//
// The page hands them over as words separated by blanks (no JSON reader in the module: it would
// weigh more than all of this):
//   record: DEALS PICKS TOTAL_COST STREAK BEST_STREAK BUENA DUDOSA MALA MUY_MALA PICK...
//   series: SIZE DEALS CURRENT PICK...            (an empty text: no series)
//   PICK:   SEED,STAGE,CHOICE,COST                e.g. 20,opening,mayor,2.0015390862999305
// with STAGE opening, pares or juego, CHOICE mayor, esperar, pequena, bet or wait, and COST in
// percentage points. Whatever cannot be read counts as zero, and a pick that cannot is left out:
// the text comes from the browser's storage.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "report/json/json.h"
#include "report/words/catalogue.h"
#include "solver/trainer/trainer.h"

namespace mus39 {

struct TrainerPick {
    std::uint32_t seed = 0;
    TrainerStage stage = TrainerStage::kOpening;
    std::string choice;  // its key
    double cost = 0.0;   // percentage points
};

struct TrainerRecord {
    long long deals = 0;
    long long picks = 0;
    double totalCost = 0.0;
    long long streak = 0;
    long long bestStreak = 0;
    std::array<long long, 4> verdicts{};  // by Verdict
    std::vector<TrainerPick> worst;
};

struct TrainerSeries {
    long long size = 0;
    long long deals = 0;    // finished
    long long current = 0;  // the deal being played or last played, from 1
    std::vector<TrainerPick> picks;
};

TrainerRecord readTrainerRecord(std::string_view text);
std::optional<TrainerSeries> readTrainerSeries(std::string_view text);

// {"figures": [{"term", "value"}], "worst": [{"text", "replay", "analysis"}],
//  "series": null or {"progress", "done",
//                     "summary": null or {"title", "head", "rows", "streak": {"term", "value"}}}}
Json trainerRecordJson(const TrainerRecord& record, const std::optional<TrainerSeries>& series,
                       Language language);

}  // namespace mus39
