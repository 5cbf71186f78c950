// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// Card values of the Spanish deck folded to eight values: twos count as aces (1), threes as
// kings (12). Values 2, 3, 8 and 9 are positions in the count tables that never hold a card.

#include <array>
#include <cstdint>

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

}  // namespace mus39
