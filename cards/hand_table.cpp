// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "cards/hand_table.h"

#include "cards/combinaciones.h"
#include "cards/lances.h"

namespace mus39 {
namespace {

HandTable buildTable() {
    HandTable table{};
    Hand hand = kFirstHand;
    // The table has kHandCount entries, one per step of the walk, so the loop needs no test for
    // the last hand.
    for (HandFacts& facts : table) {
        facts.cards = hand;
        facts.keyMayor = keyMayor(hand);
        facts.keyPequena = keyPequena(hand);
        facts.valuePares = valuePares(hand);
        facts.valueJuego = valueJuego(hand);
        facts.tantosPares = tantosPares(hand);
        facts.tantosJuego = tantosJuego(hand);
        // Steps only after the facts are stored; the step after the last entry wraps to kFirstHand
        // and goes unused.
        Combinaciones::nextHand(hand);
    }
    return table;
}

}  // namespace

const HandTable& allHands() {
    // Built on the first call; C++ makes concurrent first calls wait for that one initialisation.
    static const HandTable table = buildTable();
    return table;
}

}  // namespace mus39
