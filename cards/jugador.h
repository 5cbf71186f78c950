// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// One player's hand: four card values, kept in the order given.

#include <cstdint>
#include <vector>

#include "cards/card.h"

namespace mus39 {

class Jugador {
  public:
    Jugador() = default;  // (0, 0, 0, 0): a placeholder, never evaluated
    Jugador(int a, int b, int c, int d) : cards_{a, b, c, d} {}
    explicit Jugador(const Hand& cards) : cards_(cards) {}

    std::vector<int> getCards() const { return {cards_.begin(), cards_.end()}; }
    const Hand& hand() const { return cards_; }
    // Takes exactly four values; any other length leaves the hand as it was and returns false.
    bool setCards(const std::vector<int>& cards);
    // Entry v-1 = how many of the four cards have value v; values outside 1..12 are not counted.
    std::vector<int> cardCounts() const;

    // Lance numbers of the hand (see lances.h); defined for non-decreasing hands.
    std::int64_t keyMayor() const;
    std::int64_t keyPequena() const;
    int valuePares() const;
    int valueJuego() const;
    int tantosPares() const;
    int tantosJuego() const;

    friend bool operator==(const Jugador&, const Jugador&) = default;

  private:
    Hand cards_{0, 0, 0, 0};
};

}  // namespace mus39
