// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The one answer every face renders for a request: the values at the score, what the score offers
// and what the team can bet (and why not), the best options with their margins, how likely each
// situation is, and, when asked for, the rival holdings that beat each bet. Everything here comes
// from the solver; the faces only write it out.

#include <array>

#include "solver/analysis.h"
#include "solver/choices.h"
#include "solver/explain.h"

namespace mus39 {

enum class Holdings { kLeaveOut, kInclude };

struct Answer {
    HandsAnalysis analysis;    // our cards as analysed (sorted), position, tallies
    DecisionValues values;     // at the score
    Offer offer;               // what the score offers
    Explanation why;           // rankings, margins, likelihoods, bets the team cannot make
    bool hasHoldings = false;  // why.beatenBy is filled

    int score() const { return values.score; }
    const SituationExplanation& pares(int p) const {
        return why.pares[static_cast<std::size_t>(p)];
    }
    const SituationExplanation& juego(int c) const {
        return why.juego[static_cast<std::size_t>(c)];
    }
    bool isBest(Opening opening) const;
};

// Throws std::invalid_argument for a score outside 0..39 (checked requests never have one).
Answer answerAt(const HandsAnalysis& analysis, int score, Holdings holdings);
Answer answerFrom(const HandsAnalysis& analysis, const DecisionValues& values, Holdings holdings);

// One position's answers for every score 0..39, from one enumeration; no holdings.
struct SweepAnswer {
    HandsAnalysis analysis;
    std::array<DecisionValues, kScoreCount> values{};
    std::vector<BestRange> ranges;  // consecutive scores with the same best openings
};
SweepAnswer sweepAnswer(const HandsAnalysis& analysis);

}  // namespace mus39
