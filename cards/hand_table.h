// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The non-decreasing hands of a deck in enumeration order with their lance numbers: 330 with 8
// reyes, 715 with 4. None of it depends on the cards dealt, so each deck's table is built once
// per process and shared by every analysis.

#include <array>
#include <cstdint>
#include <span>

#include "cards/card.h"
#include "cards/rules.h"

namespace mus39 {

struct HandFacts {
    Hand cards{};
    std::int64_t keyMayor = 0;
    std::int64_t keyPequena = 0;
    int valuePares = 0;
    int valueJuego = 0;
    int tantosPares = 0;
    int tantosJuego = 0;
};

template <Reyes R>
using HandTableOf = std::array<HandFacts, DeckFacts<R>::kHandCount>;
using HandTable = HandTableOf<Reyes::kEight>;

// Hands in the order of Combinaciones::nextHand, from (1, 1, 1, 1) to (12, 12, 12, 12).
template <Reyes R>
const HandTableOf<R>& handTable();
// The 8-reyes deck's.
const HandTable& allHands();
// Either deck's, as a run of handCount(reyes) hands.
std::span<const HandFacts> allHands(Reyes reyes);

// The hand's facts, worked out from the lances (cards/lances.h).
HandFacts handFacts(const Hand& hand);

}  // namespace mus39
