// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The 40 physical cards of the Spanish deck: as, 2 to 7, sota, caballo and rey in oros, copas,
// espadas and bastos. Mus folds them to eight values: the twos count as aces (1), the threes as
// kings (12).

#include <array>

#include "cards/card.h"

namespace mus39 {

enum class Suit { kOros, kCopas, kEspadas, kBastos };

struct PhysicalCard {
    int rank = 1;  // 1 (as), 2 .. 7, 10 (sota), 11 (caballo), 12 (rey)
    Suit suit = Suit::kOros;

    friend bool operator==(const PhysicalCard&, const PhysicalCard&) = default;
};

inline constexpr int kDeckSize = 40;
using SpanishDeck = std::array<PhysicalCard, kDeckSize>;

// The deck in order: oros as .. rey, then copas, espadas, bastos.
SpanishDeck fullSpanishDeck();

// The card's value for mus: 2 -> 1, 3 -> 12, any other rank its own.
constexpr int foldedValue(const PhysicalCard& card) {
    return card.rank == 2 ? 1 : card.rank == 3 ? 12 : card.rank;
}

// "oros", "copas", "espadas", "bastos": the suits' names, the same in every language.
const char* suitKey(Suit suit);

}  // namespace mus39
