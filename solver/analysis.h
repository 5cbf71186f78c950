// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The analysis of our eight cards in one position, separate from the score: one enumeration
// gives the decision values for every rival score 0 to 39. Every face and the analysis record
// (Partida) go through these functions.

#include <array>

#include "cards/equipo.h"
#include "cards/typed_input.h"
#include "solver/decision.h"
#include "solver/match_win_table.h"
#include "solver/our_team.h"
#include "solver/rival_signs.h"
#include "solver/tallies.h"

namespace mus39 {

inline constexpr int kScoreCount = kMaxScore - kMinScore + 1;  // rival scores 0..39

struct HandsAnalysis {
    OurCards cards;     // as analysed: each hand in non-decreasing order
    RivalSigns rivals;  // the signs caught from the rivals: only the deals that show them count
    OurTeamNumbers ours;
    RivalDealTallies tallies;
    MatchWinTable matchWinTable{};
};

HandsAnalysis analyseHands(const OurCards& cards, const RivalSigns& rivals = {});
// The team's hands (sorted here) and mano flag; its tantos are not read. Throws
// std::invalid_argument for card values that are not legal values.
HandsAnalysis analyseHands(const Equipo& team);

// Whether any rival deal shows the signs caught from the rivals (always, with none): an analysis
// without one has no values and is refused.
inline bool hasRivalDeal(const HandsAnalysis& analysis) {
    return analysis.tallies.totalWeight > 0;
}

// The decision values at one rival score. Throws std::invalid_argument for a score outside 0..39.
DecisionValues decideAt(const HandsAnalysis& analysis, int score);

// Decision values for each score 0..39, index = score.
std::array<DecisionValues, kScoreCount> sweepScores(const HandsAnalysis& analysis);

}  // namespace mus39
