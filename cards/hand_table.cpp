// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "cards/hand_table.h"

#include "cards/combinaciones.h"
#include "cards/lances.h"

namespace mus39 {
namespace {

// Works out a deck's hands once and shares the result: buildTable walks the enumeration through
// handFacts, and handTable keeps the table that both allHands forms return.
template <Reyes R>
HandTableOf<R> buildTable() {
    HandTableOf<R> table{};
    Hand hand = kFirstHand;
    for (HandFacts& facts : table) {
        facts = handFacts(hand);
        // The step after the last hand wraps to the first, but the table is full by then.
        Combinaciones::nextHand(hand, R);
    }
    return table;
}

}  // namespace

HandFacts handFacts(const Hand& hand) {
    // Values are matched to HandFacts by position, so this order must follow its fields.
    return {hand,
            keyMayor(hand),
            keyPequena(hand),
            valuePares(hand),
            valueJuego(hand),
            tantosPares(hand),
            tantosJuego(hand)};
}

template <Reyes R>
const HandTableOf<R>& handTable() {
    // Built on the first call for this deck; concurrent first callers wait for it.
    static const HandTableOf<R> table = buildTable<R>();
    return table;
}
template const HandTableOf<Reyes::kEight>& handTable<Reyes::kEight>();
template const HandTableOf<Reyes::kFour>& handTable<Reyes::kFour>();

const HandTable& allHands() {
    return handTable<Reyes::kEight>();
}

std::span<const HandFacts> allHands(Reyes reyes) {
    if (reyes == Reyes::kFour) {
        return handTable<Reyes::kFour>();
    }
    return handTable<Reyes::kEight>();
}

}  // namespace mus39
