// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The undealt cards as counts per value. Counts are signed and unguarded: taking out a card the
// deck does not hold leaves a negative count, and every hand needing that value then weighs 0.

#include <vector>

#include "cards/card.h"
#include "cards/jugador.h"

namespace mus39 {

class Baraja {
  public:
    Baraja();                      // the full 40-card deck of 8 reyes
    explicit Baraja(Reyes reyes);  // the full 40-card deck of either kind
    // Takes the first 12 entries; missing entries count 0.
    explicit Baraja(const std::vector<int>& counts);
    explicit Baraja(const Counts& counts) : counts_(counts) {}

    std::vector<int> getCounts() const { return {counts_.begin(), counts_.end()}; }
    const Counts& counts() const { return counts_; }
    // One card out (in) per card of the hand; values outside 1..12 hold no card and are skipped.
    void removeHand(const Jugador& hand);
    void restoreHand(const Jugador& hand);

  private:
    Counts counts_{};
};

}  // namespace mus39
