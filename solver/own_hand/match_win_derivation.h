// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The match-win table (solver/match_win_table.h) as the analysis's own fixed point.
//
// For a rival score k and a position, take every deal of our eight cards: our first player's
// four from the 40 cards and our second player's four from the 36 left, each deal weighted by
// the ways the 40 cards deal the first hand times the ways the other 36 deal the second. For each
// deal the analysis gives its best opening value at k (choices.h: Mayor alone at 39, the better
// of Mayor and Pequeña at 38, the best of the three below), reading the table's column of its
// position for the hands that follow. The weighted mean of those values, rounded once to a float,
// is the derived entry k: with our team mano it is the Postre column's (the mano moves every
// hand, so a team mano now is postre in the next), with our team postre the Mano column's.
//
// The mean is exact: every value times its deal's weight is added as a whole number of 2^-90
// (every value the analysis gives is such a number), so the sum, and the table, are the same
// whatever the number of threads and in whatever order the deals are added.
//
// Entry k of either column reads only entries from k + 3 on (the Juego waiting values at the
// rivals' score after the hand; from k + 4 in fact, as the rivals always score at least the
// punto's 2), so the whole table follows by backward induction from 39 to 0, where entries 39
// and 38 read none at all.
//
// The score-independent work (every deal's tallies, through the own-hand pass that tallies every
// partner hand of one first hand at once) runs once, on every thread asked for, and keeps per
// deal only what the score-dependent step reads; each table or entry then costs one step over
// the kept deals.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "cards/rules.h"
#include "solver/match_win_table.h"
#include "solver/position.h"

namespace mus39 {

// Called on the calling thread as the work goes on, the last call with done == total: while every
// deal is analysed, how many of the first hands (in both positions) are done out of how many;
// while a table is derived, how many of its entries.
using DerivationProgress = std::function<void(int done, int total)>;

// What an analysis of every deal keeps: what every score reads, or only what the openings at 38
// and 39 read (Mayor and Pequeña, no table entry), for about a third of the work.
enum class DealScores { kEvery, kOnly38And39 };

// Every deal of our eight cards of one deck, in both positions, analysed once.
class EveryDeal {
  public:
    Reyes reyes() const;
    DealScores scores() const;
    std::int64_t dealCount() const;    // deals of positive weight, in one position
    std::int64_t totalWeight() const;  // their weights: C(40, 4) x C(36, 4)

    struct Kept;  // what the score-dependent step reads, per deal
    explicit EveryDeal(std::shared_ptr<const Kept> kept) : kept_(std::move(kept)) {}
    const Kept& kept() const { return *kept_; }

  private:
    std::shared_ptr<const Kept> kept_;
};

// threads: how many to work on; 0 for one per core.
EveryDeal analyseEveryDeal(Reyes reyes, int threads = 0, const DerivationProgress& progress = {},
                           DealScores scores = DealScores::kEvery);

// The derived entry at one score of one column, from the given table: the deals with our team
// in the other position, reading the table's column of that position. score 0..39 (38 or 39 for
// deals analysed for those alone); std::invalid_argument for any other.
float derivedEntry(const EveryDeal& deals, const MatchWinColumns& table, Position column, int score,
                   int threads = 0);

// The map once: every entry of both columns derived from the given table.
MatchWinColumns appliedOnce(const EveryDeal& deals, const MatchWinColumns& table, int threads = 0,
                            const DerivationProgress& progress = {});

// The fixed point: entries derived from 39 down to 0, each from the entries above it.
MatchWinColumns derivedTable(const EveryDeal& deals, int threads = 0,
                             const DerivationProgress& progress = {});

// The same from the deck alone, analysing every deal first.
MatchWinColumns derivedTable(Reyes reyes, int threads = 0, const DerivationProgress& progress = {});

}  // namespace mus39
