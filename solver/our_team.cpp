// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "solver/our_team.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "cards/lances.h"
#include "cards/typed_input.h"

namespace mus39 {
namespace {

// The hand comes in by value, so sorting leaves the caller's cards in their order. Checking runs
// before sorting so that the card number in the message is the place as typed: a bad value given
// third is reported as card 3, wherever sorting would have moved it.
Hand checkedAndSorted(Hand hand, int player, Reyes reyes) {
    for (std::size_t i = 0; i < hand.size(); ++i) {
        if (!isDeckValue(hand[i], reyes)) {
            throw std::invalid_argument("card " + std::to_string(i + 1) + " of player " +
                                        std::to_string(player) + " is " + std::to_string(hand[i]) +
                                        ", not a card value");
        }
    }
    std::sort(hand.begin(), hand.end());
    return hand;
}

}  // namespace

// Members are initialised in the order the class declares them, so player 1 is checked first and
// is the one named when both hands are bad. The checks read the parameter rules, because rules_ is
// set last and holds nothing yet at that point.
OurCards::OurCards(const Hand& player1, const Hand& player2, Position position, const Rules& rules)
    : player1_(checkedAndSorted(player1, 1, rules.reyes)),
      player2_(checkedAndSorted(player2, 2, rules.reyes)),
      position_(position),
      rules_(rules) {}

// Delegates, so hands taken from a team pass the same check and sort as typed ones.
OurCards::OurCards(const Equipo& team, const Rules& rules)
    : OurCards(team.getJugador1().hand(), team.getJugador2().hand(), positionOf(team.getMano()),
               rules) {}

OurTeamNumbers ourTeamNumbers(const OurCards& cards) {
    const Equipo team(Jugador(cards.player1()), Jugador(cards.player2()), 0, cards.mano());
    const Jugador j1 = team.getJugador1();
    const Jugador j2 = team.getJugador2();
    OurTeamNumbers n;
    n.mano = team.getMano();
    n.valuePares1 = j1.valuePares();
    n.valuePares2 = j2.valuePares();
    n.valueJuego1 = j1.valueJuego();
    n.valueJuego2 = j2.valueJuego();
    // Counts from the four hand values just stored, so it has to come after them; before, it would
    // read their initial zeros.
    n.lancesHeld = lancesHeld(n.valuePares1, n.valuePares2, n.valueJuego1, n.valueJuego2);
    n.keyMayor = team.teamKeyMayor();
    n.keyPequena = team.teamKeyPequena();
    n.valuePares = team.teamValuePares();
    n.valueJuego = team.teamValueJuego();
    return n;
}

// Must agree field by field with the overload above, whose team methods teamNumber stands in for
// here. A field added to OurTeamNumbers has to be filled in both. The flag mano is stored and
// passed on as given, without a check.
OurTeamNumbers ourTeamNumbers(const HandFacts& player1, const HandFacts& player2, int mano) {
    OurTeamNumbers n;
    n.mano = mano;
    n.valuePares1 = player1.valuePares;
    n.valuePares2 = player2.valuePares;
    n.valueJuego1 = player1.valueJuego;
    n.valueJuego2 = player2.valueJuego;
    n.lancesHeld = lancesHeld(n.valuePares1, n.valuePares2, n.valueJuego1, n.valueJuego2);
    // Each team number joins the two players' values under the same mano flag, so the same two
    // rows can serve either position by changing only that argument.
    n.keyMayor = teamNumber(player1.keyMayor, player2.keyMayor, mano);
    n.keyPequena = teamNumber(player1.keyPequena, player2.keyPequena, mano);
    n.valuePares = teamNumber(player1.valuePares, player2.valuePares, mano);
    n.valueJuego = teamNumber(player1.valueJuego, player2.valueJuego, mano);
    return n;
}

// Reads the values of each hand, not the team numbers, which carry the seat bonus. One hand is
// enough: pares held by player 2 alone gives pares true. The order of the two results must follow
// the fields of TeamHolds, since both are bool and a swap would still compile.
TeamHolds teamHolds(const OurTeamNumbers& ours) {
    return {holdsPares(ours.valuePares1) || holdsPares(ours.valuePares2),
            holdsJuego(ours.valueJuego1) || holdsJuego(ours.valueJuego2)};
}

}  // namespace mus39
