// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "cards/dealing.h"

namespace mus39 {
namespace {

// Count of a hand's value; a value no deck holds has no cards.
int countOf(const Counts& deck, int v) {
    const int i = countIndex(v);
    return i >= 0 ? deck[static_cast<std::size_t>(i)] : 0;
}

}  // namespace

int factorial(int n) {
    if (n < 0) {
        return 0;
    }
    if (n <= 1) {
        return 1;
    }
    return n * factorial(n - 1);
}

int binomial(int n, int k) {
    if (n < k || k < 0 || n > 12) {
        return 0;
    }
    return factorial(n) / (factorial(k) * factorial(n - k));
}

int waysToDeal(const Hand& h, const Counts& deck) {
    const bool e01 = h[0] == h[1];
    const bool e12 = h[1] == h[2];
    const bool e23 = h[2] == h[3];
    const int c0 = countOf(deck, h[0]);
    const int c1 = countOf(deck, h[1]);
    const int c2 = countOf(deck, h[2]);
    const int c3 = countOf(deck, h[3]);

    int product = 0;
    if (e01 && e12 && e23) {
        product = binomial(c0, 4);
    } else if (e01 && e12) {
        product = binomial(c0, 3) * c3;
    } else if (e12 && e23) {
        product = binomial(c2, 3) * c0;
    } else if (e01 && e23) {
        product = binomial(c0, 2) * binomial(c3, 2);
    } else if (e01 && !e12 && !e23 && h[0] != h[3]) {
        product = binomial(c0, 2) * c2 * c3;
    } else if (!e01 && e12 && !e23) {
        product = binomial(c2, 2) * c0 * c3;
    } else if (!e01 && !e12 && e23) {
        product = binomial(c3, 2) * c0 * c1;
    } else if (!e01 && !e12 && !e23) {
        product = c0 * c1 * c2 * c3;
    }
    // A hand out of order (a, a, b, a) matches no row and weighs 0.
    return product < 0 ? 0 : product;
}

}  // namespace mus39
