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
//   PICK:   SEED,STAGE,CHOICE,COST[,mesa|,senas]  e.g. 20,opening,mayor,2.0015390862999305
// with STAGE opening, pares or juego, CHOICE mayor, esperar, pequena, bet or wait, COST in
// percentage points, and "mesa" for a pick of table mode ("senas" with the rivals' signs). Whatever
// cannot be read counts as zero, and a pick that cannot is left out: the text comes from the
// browser's storage.
//
// The rules of the record live here too: what a pick and a finished deal add, the run of good
// picks, the ten costliest picks, when a series ends and the next begins.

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
    std::string choice;        // its key
    double cost = 0.0;         // percentage points
    bool table = false;        // a pick of table mode
    bool caughtSigns = false;  // with the rivals' signs now and then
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
std::string recordText(const TrainerRecord& record);
std::string seriesText(const std::optional<TrainerSeries>& series);

// The series sizes a player may choose, the one a new player gets, and the highest rival score a
// round is dealt at (solver/trainer/trainer.h).
inline constexpr std::array<int, 3> kSeriesSizes{5, 10, 20};
inline constexpr int kDefaultSeriesSize = 10;

// A pick made: the record counts it (its verdict, the run of good picks, and, unless it was the
// best, the costliest picks), and so does the series while it runs. dealOver: the pick ended the
// deal, which then counts as played.
void addPick(TrainerRecord& record, std::optional<TrainerSeries>& series, const TrainerPick& pick,
             bool best, bool dealOver);
// The next deal is asked for: a finished series, or none, gives way to a new one of `size` deals.
void nextDeal(std::optional<TrainerSeries>& series, long long size);
// A deal is shown with no pick made yet: the series' current deal is the next one it counts.
void dealShown(std::optional<TrainerSeries>& series);
// The settings changed the series' size: the current series takes it.
void resizeSeries(std::optional<TrainerSeries>& series, long long size);

// {"figures": [{"term", "value"}], "worst": [{"text", "replay", "analysis"}],
//  "series": null or {"progress", "done",
//                     "summary": null or {"title", "head", "rows", "streak": {"term", "value"}}}}
Json trainerRecordJson(const TrainerRecord& record, const std::optional<TrainerSeries>& series,
                       Language language);

}  // namespace mus39
