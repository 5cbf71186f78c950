// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// Card values of the Spanish deck. With 8 reyes they fold to eight values: twos count as aces
// (1), threes as kings (12), and values 2, 3, 8 and 9 are positions in the count tables that never
// hold a card. With 4 reyes every rank is its own value: ten values of four cards each. The
// unqualified names below are the 8-reyes deck's; DeckFacts and the functions taking Reyes give
// either deck.

#include <array>
#include <cstdint>

#include "cards/rules.h"

namespace mus39 {

using Hand = std::array<int, 4>;     // four card values in stored order
using Counts = std::array<int, 12>;  // entry v-1 counts cards of value v

inline constexpr std::array<int, 8> kLegalValues{1, 4, 5, 6, 7, 10, 11, 12};
inline constexpr int kHandCount = 330;  // non-decreasing hands of four legal values

constexpr bool isLegalValue(int v) {
    for (const int legal : kLegalValues) {
        if (v == legal) {
            return true;
        }
    }
    return false;
}

// Index of a value in a 12-entry count table, or -1 for a value no table holds.
constexpr int countIndex(int v) {
    return (v >= 1 && v <= 12) ? v - 1 : -1;
}

// Cards of value v in a full deck: eight aces-and-twos, eight kings-and-threes, four otherwise.
constexpr int fullDeckCount(int v) {
    if (v == 1 || v == 12) {
        return 8;
    }
    return isLegalValue(v) ? 4 : 0;
}

// The enumeration's step over the legal values: 1 -> 4, 7 -> 10, anything else + 1.
constexpr int nextLegalValue(int v) {
    if (v == 1) {
        return 4;
    }
    if (v == 7) {
        return 10;
    }
    return v + 1;
}

// What the hot loops need to know of a deck at compile time: its values in ascending order and
// how many non-decreasing hands of four they make.
template <Reyes R>
struct DeckFacts;

template <>
struct DeckFacts<Reyes::kEight> {
    static constexpr std::array<int, 8> kValues = kLegalValues;
    static constexpr int kHandCount = mus39::kHandCount;
};

template <>
struct DeckFacts<Reyes::kFour> {
    static constexpr std::array<int, 10> kValues{1, 2, 3, 4, 5, 6, 7, 10, 11, 12};
    static constexpr int kHandCount = 715;  // C(13, 4)
};

// The larger deck's hand count: the size of every table that either deck may fill.
inline constexpr int kMaxHandCount = DeckFacts<Reyes::kFour>::kHandCount;

constexpr int handCount(Reyes reyes) {
    return reyes == Reyes::kFour ? DeckFacts<Reyes::kFour>::kHandCount
                                 : DeckFacts<Reyes::kEight>::kHandCount;
}

// Whether v is a card value of the deck: 1, 4 to 7, 10 to 12 with 8 reyes; 1 to 7, 10 to 12
// with 4.
constexpr bool isDeckValue(int v, Reyes reyes) {
    if (reyes == Reyes::kEight) {
        return isLegalValue(v);
    }
    return (v >= 1 && v <= 7) || (v >= 10 && v <= 12);
}

// Cards of value v in the full deck: with 8 reyes eight aces-and-twos and eight kings-and-threes;
// with 4 reyes four of every value.
constexpr int deckCount(int v, Reyes reyes) {
    if (reyes == Reyes::kEight) {
        return fullDeckCount(v);
    }
    return isDeckValue(v, reyes) ? 4 : 0;
}

// The step over the deck's values: the next value up (12 steps past the end, to 13).
constexpr int nextDeckValue(int v, Reyes reyes) {
    if (reyes == Reyes::kEight) {
        return nextLegalValue(v);
    }
    return v == 7 ? 10 : v + 1;
}

}  // namespace mus39
