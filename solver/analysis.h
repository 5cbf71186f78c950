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
// std::invalid_argument for card values that are not card values of the rules' deck.
HandsAnalysis analyseHands(const Equipo& team, const Rules& rules = kStandardRules);

// Whether any rival deal shows the signs caught from the rivals (always, with none): an analysis
// without one has no values and is refused.
inline bool hasRivalDeal(const HandsAnalysis& analysis) {
    return analysis.tallies.totalWeight > 0;
}

// The decision values at one rival score, read as in a match to 40 (standardScore, rules.h).
// Throws std::invalid_argument for a score outside 0..39.
DecisionValues decideAt(const HandsAnalysis& analysis, int score);
// The same at the rivals' score as the players count it under the analysis's rules: in a match to
// 30, score 10 is score 20 of a match to 40. Throws std::invalid_argument for a score outside 0 up
// to one short of the match. The values' score is the standard one.
DecisionValues decideAtPlayedScore(const HandsAnalysis& analysis, int playedScore);

// Decision values for each score 0..39, index = score.
std::array<DecisionValues, kScoreCount> sweepScores(const HandsAnalysis& analysis);

}  // namespace mus39
