#pragma once
// The analysis of our eight cards in one position, separate from the score: one enumeration
// gives the decision values for every rival score 0 to 39.

#include <array>

#include "cards/equipo.h"
#include "solver/decision.h"
#include "solver/match_win_table.h"
#include "solver/our_team.h"
#include "solver/tallies.h"

namespace mus39 {

struct HandsAnalysis {
    OurTeamNumbers ours;
    RivalDealTallies tallies;
    MatchWinTable matchWinTable{};
};

// Reads the team's hands and mano flag (not its tantos). Throws std::invalid_argument for card
// values that are not legal values.
HandsAnalysis analyseHands(const Equipo& team);

// Throws std::invalid_argument naming the first card value that is not a legal value.
void requireLegalCards(const Equipo& team);

// Decision values for each score 0..39, index = score.
std::array<DecisionValues, 40> sweepScores(const HandsAnalysis& analysis);

}  // namespace mus39
