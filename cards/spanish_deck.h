// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The 40 physical cards of the Spanish deck: as, 2 to 7, sota, caballo and rey in oros, copas,
// espadas and bastos. Mus with 8 reyes folds them to eight values: the twos count as aces (1),
// the threes as kings (12); with 4 reyes every card is its rank.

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

// The card's value for mus with 8 reyes: 2 -> 1, 3 -> 12, any other rank its own.
constexpr int foldedValue(const PhysicalCard& card) {
    return card.rank == 2 ? 1 : card.rank == 3 ? 12 : card.rank;
}
// The card's value for mus with the deck: folded with 8 reyes, its rank with 4.
constexpr int deckValue(const PhysicalCard& card, Reyes reyes) {
    return reyes == Reyes::kEight ? foldedValue(card) : card.rank;
}

// "oros", "copas", "espadas", "bastos": the suits' names, the same in every language.
const char* suitKey(Suit suit);

}  // namespace mus39
