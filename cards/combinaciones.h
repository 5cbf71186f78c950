// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// Walks the 330 non-decreasing hands of four legal values, from (1, 1, 1, 1) to (12, 12, 12, 12)
// in lexicographic order; one step past the last hand wraps to the first.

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
    static void nextHand(Hand& hand);

    Hand hand1{};
    Hand hand2{};
};

}  // namespace mus39
