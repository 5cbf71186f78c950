// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The trainer's record and series, and their rules: what a pick and a finished deal add, the run
// of good picks, the ten costliest picks (kept costliest first, so that nothing sorts them again),
// when a series ends and the next begins, the coach's tallies of what was lost by stage, score and
// position, and the Repaso. A deal counts once: a deal played again (a reload, a replay from the
// costliest picks, a review) is told apart and counted apart, never as a new deal. How the browser
// keeps them is trainer_storage.h; how the page words them, trainer_record_json.h.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cards/rules.h"
#include "solver/position.h"
#include "solver/trainer/trainer.h"

namespace mus39 {

// A round of the trainer as its address names it: its seed, its mode and its rules.
struct TrainerDeal {
    std::uint32_t seed = 0;
    bool table = false;        // table mode
    bool caughtSigns = false;  // with the rivals' signs now and then
    Rules rules{};

    friend bool operator==(const TrainerDeal&, const TrainerDeal&) = default;
};
// An order of deals, for the sorted list of those played.
bool dealBefore(const TrainerDeal& a, const TrainerDeal& b);

struct TrainerPick {
    std::uint32_t seed = 0;
    TrainerStage stage = TrainerStage::kOpening;
    std::string choice;        // its key: "mayor", "esperar", "pequena"; "bet" or "wait"
    double cost = 0.0;         // percentage points
    bool table = false;        // a pick of table mode
    bool caughtSigns = false;  // with the rivals' signs now and then
    Rules rules{};
    int score = 0;  // the rivals', as the analysis reads it (a match to 40)
    Position position = Position::kMano;

    friend bool operator==(const TrainerPick&, const TrainerPick&) = default;
};

TrainerDeal dealOf(const TrainerPick& pick);

// Decisions and what they lost, in percentage points, for the coach's error rates.
struct CostTally {
    long long picks = 0;
    double cost = 0.0;

    friend bool operator==(const CostTally&, const CostTally&) = default;
};

// The coach's error rate: the match-winning chance a decision loses on average, in thousandths
// (a cost of 1 percentage point is 10 thousandths), as a backgammon program rates a match; NaN
// with no decision.
double errorRate(const CostTally& tally);
// Its plain-words scale: a rate up to kLevelUpTo[0] is level 0 (masterly), ..., above the last
// bound the last level.
inline constexpr std::array<double, 4> kLevelUpTo{2.0, 5.0, 10.0, 20.0};
std::size_t levelOf(double rate);

// The coach's bands of the rivals' score, as the analysis reads it: from each bound to the next.
inline constexpr std::array<int, 4> kScoreBandFrom{0, 20, 30, 35};
std::size_t scoreBand(int score);

// The Repaso: the costly picks of counted deals still to be answered right, and what was played
// again, counted apart from the record.
struct TrainerReview {
    std::vector<TrainerPick> pending;  // costliest first, at most kWorstKept
    long long deals = 0;               // deals played again, to their end
    long long picks = 0;               // picks in deals played again
    long long right = 0;               // pending picks answered with the best decision

    friend bool operator==(const TrainerReview&, const TrainerReview&) = default;
};

struct TrainerRecord {
    long long deals = 0;
    long long picks = 0;
    double totalCost = 0.0;
    long long streak = 0;
    long long bestStreak = 0;
    std::array<long long, 4> verdicts{};  // by Verdict
    std::vector<TrainerPick> worst;       // costliest first, at most kWorstKept
    // The coach's tallies of the counted picks: by stage (opening, Pares, Juego), by band of the
    // rivals' score, by position (mano, postre).
    std::array<CostTally, 3> byStage{};
    std::array<CostTally, kScoreBandFrom.size()> byScore{};
    std::array<CostTally, 2> byPosition{};
    std::vector<TrainerDeal> played;     // every deal counted, in dealBefore's order
    std::optional<TrainerDeal> playing;  // the deal whose picks count now, until it is over
    TrainerReview review;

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

// Whether a deal was counted before: played again, it counts apart.
bool playedBefore(const TrainerRecord& record, const TrainerDeal& deal);

// A pick made. The first pick of a deal never counted makes it the deal in play; the picks of the
// deal in play count: in the record (its verdict, the run of good picks, the coach's tallies and,
// unless it was the best, the costliest picks and, unless it was good, the Repaso), and in the
// series while it runs. A pick of a deal counted before counts in the Repaso only: the best
// decision at a pending pick's stage answers it. dealOver: the pick ended the deal, which then
// counts as played (or as played again).
void addPick(TrainerBook& book, const TrainerPick& pick, bool best, bool dealOver);
// The next deal is asked for: a finished series, or none, gives way to a new one of `size` deals.
void nextDeal(TrainerBook& book, long long size);
// A deal is shown with no pick made yet: no deal is in play, and the series' current deal is the
// next one it counts.
void dealShown(TrainerBook& book);
// The settings changed the series' size: the current series takes it.
void resizeSeries(TrainerBook& book, long long size);
// The record starts again; the series goes on.
void clearRecord(TrainerBook& book);

}  // namespace mus39
