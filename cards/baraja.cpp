// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "cards/baraja.h"

#include <algorithm>

namespace mus39 {

// Keeps the undealt cards as one count per value, filled from a full deck or a given list, then
// lowered and raised card by card as hands leave and return.
Baraja::Baraja() : Baraja(Reyes::kEight) {}

Baraja::Baraja(Reyes reyes) {
    for (int v = 1; v <= 12; ++v) {
        counts_[static_cast<std::size_t>(v - 1)] = deckCount(v, reyes);
    }
}

Baraja::Baraja(const std::vector<int>& counts) {
    std::copy_n(counts.begin(), std::min(counts.size(), counts_.size()), counts_.begin());
}

void Baraja::removeHand(const Jugador& hand) {
    for (const int v : hand.hand()) {
        const int i = countIndex(v);
        // With no floor at zero, restoreHand undoes this exactly, even after 0 went to -1.
        if (i >= 0) {
            --counts_[static_cast<std::size_t>(i)];
        }
    }
}

void Baraja::restoreHand(const Jugador& hand) {
    for (const int v : hand.hand()) {
        const int i = countIndex(v);
        if (i >= 0) {
            ++counts_[static_cast<std::size_t>(i)];
        }
    }
}

}  // namespace mus39
