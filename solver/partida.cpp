// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "solver/partida.h"

#include <stdexcept>
#include <string>

#include "cards/combinaciones.h"
#include "cards/typed_input.h"

namespace mus39 {
namespace {

// The score is checked before the enumeration: a refused request costs nothing.
const Equipo& checkedScore(const Equipo& team) {
    if (checkScore(team.getTantos())) {
        throw std::invalid_argument("rival score " + std::to_string(team.getTantos()) +
                                    " is outside 0..39");
    }
    return team;
}

}  // namespace

Partida::Partida(Equipo team, const Rules& rules)
    : ownTeam_(checkedScore(team)),
      deck_(rules.reyes),
      analysis_(analyseHands(ownTeam_, rules)),
      values_(decideAt(analysis_, ownTeam_.getTantos())) {
    // The record keeps what the walk over rival deals leaves behind: the deck without our eight
    // cards, and the rival team on the last hand for both rival players.
    deck_.removeHand(ownTeam_.getJugador1());
    deck_.removeHand(ownTeam_.getJugador2());
    rivalTeam_.setJugador1(Jugador(kLastHand));  // the last hand of either deck
    rivalTeam_.setJugador2(Jugador(kLastHand));
}

bool Partida::hasParesSituation(int p) const {
    return p >= 0 && p < 4 && analysis_.tallies.paresCaseWeight[static_cast<std::size_t>(p)] != 0;
}

bool Partida::hasJuegoSituation(int c) const {
    return c >= 0 && c < 16 && analysis_.tallies.juegoCaseWeight[static_cast<std::size_t>(c)] != 0;
}

}  // namespace mus39
