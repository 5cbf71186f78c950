// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// Dealing weights: how many sets of physical cards show a hand's values, given the deck's counts.

#include "cards/baraja.h"
#include "cards/jugador.h"

namespace mus39 {

// n! for 0 <= n <= 12; 0 for negative n.
int factorial(int n);
// C(n, k) for k >= 0 and n <= 12; 0 when n < k (too few cards, or a negative count).
int binomial(int n, int k);
// Ways to deal a non-decreasing hand from the deck; never negative, 0 when it cannot be dealt.
int waysToDeal(const Hand& hand, const Counts& deck);
inline int waysToDeal(const Jugador& hand, const Baraja& deck) {
    return waysToDeal(hand.hand(), deck.counts());
}

}  // namespace mus39
