// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// Decision values: the waiting values at Juego, at Pares and at the opening decision, worked
// backwards from the tallies, and every probability the windows show. Here the rival's score N
// enters, so one enumeration serves all forty scores.

#include <array>
#include <cstdint>

#include "solver/match_win_table.h"
#include "solver/our_team.h"
#include "solver/tallies.h"

namespace mus39 {

struct DecisionValues {
    int score = 0;
    std::array<Weight, 16> juegoWaitWins{};
    std::array<Weight, 4> paresWaitWins{};
    double esperarWeight = 0.0;

    // Shares of winning the match. A situation that no rival deal reaches has no value: NaN.
    double probMayor = 0.0;
    double probPequena = 0.0;
    double probEsperar = 0.0;
    std::array<double, 4> probPares{};
    std::array<double, 4> probParesWait{};
    std::array<double, 16> probJuego{};
    std::array<double, 16> probJuegoWait{};
};

// Each deal of combined situation c adds weight x matchWinTable[N + 2 + s + t], truncated toward
// zero after every single addition (exactly, see exact_share.h). N must lie in 0..39.
void computeJuegoWait(int lancesHeld, int score, const RivalTantosWeight& rivalTantosWeight,
                      std::array<Weight, 16>& juegoWaitWins, const MatchWinTable& matchWinTable);

void computeParesWait(int valueJuego1, int valueJuego2, int valuePares1, int valuePares2,
                      const std::array<Weight, 16>& juegoWaitWins,
                      const RivalTantosWeight& rivalTantosWeight,
                      const std::array<Weight, 16>& juegoWins,
                      const std::array<Weight, 4>& paresCaseWeight,
                      std::array<Weight, 4>& paresWaitWins,
                      const std::array<Weight, 16>& juegoCaseWeight, int score);

double computeEsperar(int valuePares1, int valuePares2, const std::array<Weight, 4>& paresWins,
                      const std::array<Weight, 4>& paresWaitWins);

// The shares of betting: Mayor, Pequeña, Pares and Juego. They do not depend on the score.
DecisionValues betShares(const RivalDealTallies& tallies);
// The waiting values for one score, added to the bet shares worked out before.
DecisionValues decideWaits(DecisionValues bets, const RivalDealTallies& tallies,
                           const OurTeamNumbers& ours, const MatchWinTable& matchWinTable,
                           int score);

// The whole backward pass and the divisions for one score. Throws std::invalid_argument for a
// score outside 0..39, which would read outside the match-win table.
DecisionValues decide(const RivalDealTallies& tallies, const OurTeamNumbers& ours,
                      const MatchWinTable& matchWinTable, int score);

}  // namespace mus39
