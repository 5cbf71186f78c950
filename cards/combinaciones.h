// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// Walks the non-decreasing hands of four card values of a deck (330 with 8 reyes, 715 with 4),
// from (1, 1, 1, 1) to (12, 12, 12, 12) in lexicographic order; one step past the last hand wraps
// to the first.

#include "cards/card.h"

namespace mus39 {

inline constexpr Hand kFirstHand{1, 1, 1, 1};
inline constexpr Hand kLastHand{12, 12, 12, 12};

class Combinaciones {
  public:
    Combinaciones() { resetHand1(), resetHand2(); }

    void resetHand1() { hand1 = kFirstHand; }
    void resetHand2() { hand2 = kFirstHand; }
    // Advances the hand in place; gives no end signal (callers stop at kLastHand themselves).
    static void nextHand(Hand& hand, Reyes reyes = Reyes::kEight);

    Hand hand1{};
    Hand hand2{};
};

}  // namespace mus39
