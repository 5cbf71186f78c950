// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// Requests used across the solver tests: varied hands, both positions.

#include <vector>

#include "cards/equipo.h"
#include "solver/our_team.h"

namespace mus39::testing {

struct HandsCase {
    Hand player1;
    Hand player2;
};

inline const std::vector<HandsCase>& variedHands() {
    static const std::vector<HandsCase> cases{
        {{1, 4, 5, 6}, {7, 10, 11, 12}},       // no pares, juego of 37
        {{1, 1, 12, 12}, {4, 7, 10, 10}},      // duples and 31
        {{1, 1, 1, 1}, {1, 1, 1, 1}},          // every ace and two
        {{7, 7, 7, 10}, {1, 4, 5, 6}},         // the best juego
        {{10, 10, 10, 10}, {11, 11, 11, 11}},  // leaves seven situations empty
        {{4, 5, 6, 7}, {4, 5, 6, 7}},          // no pares, no juego
        {{12, 12, 12, 12}, {1, 4, 5, 6}},      // the best Mayor
        {{5, 5, 6, 6}, {10, 11, 12, 12}},      // pares in both, juego in one
        {{4, 4, 4, 4}, {4, 5, 6, 7}},          // five 4s: one deck cannot deal it
        {{12, 1, 5, 4}, {10, 7, 7, 7}},        // entered out of order
    };
    return cases;
}

inline Equipo team(const HandsCase& c, int mano, int tantos = 0) {
    return Equipo(Jugador(c.player1), Jugador(c.player2), tantos, mano);
}

// The same hands as the solver's entry points take them: checked and sorted.
inline OurCards cards(const HandsCase& c, int mano) {
    return OurCards(c.player1, c.player2, positionOf(mano));
}

// A team holding the hands in the order the solver analyses them.
inline Equipo sortedTeam(const OurCards& cards) {
    return Equipo(Jugador(cards.player1()), Jugador(cards.player2()), 0, cards.mano());
}

}  // namespace mus39::testing
