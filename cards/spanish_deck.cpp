// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "cards/spanish_deck.h"

namespace mus39 {

// Builds the deck suit by suit from one list of ranks, and names the suits.
SpanishDeck fullSpanishDeck() {
    constexpr std::array<int, 10> kRanks{1, 2, 3, 4, 5, 6, 7, 10, 11, 12};
    SpanishDeck deck{};
    std::size_t i = 0;
    for (const Suit suit : {Suit::kOros, Suit::kCopas, Suit::kEspadas, Suit::kBastos}) {
        for (const int rank : kRanks) {
            // Four suits of ten ranks fill the 40 places exactly. Ranks jump from 7 to 10, so the
            // index is not the rank: the sota of oros is at 7.
            deck[i++] = {rank, suit};
        }
    }
    return deck;
}

const char* suitKey(Suit suit) {
    switch (suit) {
        case Suit::kOros:
            return "oros";
        case Suit::kCopas:
            return "copas";
        case Suit::kEspadas:
            return "espadas";
        case Suit::kBastos:
            return "bastos";
    }
    return "";
}

}  // namespace mus39
