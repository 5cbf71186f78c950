// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The trainer's record and series, and their rules: what a pick and a finished deal add, the run
// of good picks, the ten costliest picks (kept costliest first, so that nothing sorts them again),
// when a series ends and the next begins. How the browser keeps them is trainer_storage.h; how the
// page words them, trainer_record_json.h.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "solver/trainer/trainer.h"

namespace mus39 {

struct TrainerPick {
    std::uint32_t seed = 0;
    TrainerStage stage = TrainerStage::kOpening;
    std::string choice;        // its key: "mayor", "esperar", "pequena"; "bet" or "wait"
    double cost = 0.0;         // percentage points
    bool table = false;        // a pick of table mode
    bool caughtSigns = false;  // with the rivals' signs now and then

    friend bool operator==(const TrainerPick&, const TrainerPick&) = default;
};

struct TrainerRecord {
    long long deals = 0;
    long long picks = 0;
    double totalCost = 0.0;
    long long streak = 0;
    long long bestStreak = 0;
    std::array<long long, 4> verdicts{};  // by Verdict
    std::vector<TrainerPick> worst;       // costliest first, at most kWorstKept

    friend bool operator==(const TrainerRecord&, const TrainerRecord&) = default;
};

struct TrainerSeries {
    long long size = 0;
    long long deals = 0;    // finished
    long long current = 0;  // the deal being played or last played, from 1
    std::vector<TrainerPick> picks;

    friend bool operator==(const TrainerSeries&, const TrainerSeries&) = default;
};

// The record and the series, as the page keeps them together.
struct TrainerBook {
    TrainerRecord record;
    std::optional<TrainerSeries> series;  // none before the first deal

    friend bool operator==(const TrainerBook&, const TrainerBook&) = default;
};

// The series sizes a player may choose, the one a new player gets, and how many of the costliest
// picks the record keeps.
inline constexpr std::array<int, 3> kSeriesSizes{5, 10, 20};
inline constexpr int kDefaultSeriesSize = 10;
inline constexpr std::size_t kWorstKept = 10;

// The costliest picks in the record's order: costliest first, of two equal costs the earlier,
// kWorstKept at most. For picks that come from elsewhere than addPick (what a browser kept).
void keepCostliest(std::vector<TrainerPick>& picks);

// A pick made: the record counts it (its verdict, the run of good picks, and, unless it was the
// best, the costliest picks), and so does the series while it runs. dealOver: the pick ended the
// deal, which then counts as played.
void addPick(TrainerBook& book, const TrainerPick& pick, bool best, bool dealOver);
// The next deal is asked for: a finished series, or none, gives way to a new one of `size` deals.
void nextDeal(TrainerBook& book, long long size);
// A deal is shown with no pick made yet: the series' current deal is the next one it counts.
void dealShown(TrainerBook& book);
// The settings changed the series' size: the current series takes it.
void resizeSeries(TrainerBook& book, long long size);
// The record starts again; the series goes on.
void clearRecord(TrainerBook& book);

}  // namespace mus39
