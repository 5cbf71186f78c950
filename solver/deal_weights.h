// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// Dealing weights of rival hands, once our eight cards are out of the deck, read from two small
// tables instead of worked out hand by hand. A hand's weight is a product of one factor per
// distinct value; splitting the eight values into a low half (1, 4, 5, 6) and a high half
// (7, 10, 11, 12), it is (low-half factor) x (high-half factor), each read from a 70 x 70 table
// indexed by what the first rival hand took from that half and what the hand needs from it.
// The same numbers as waysToDeal (cards/dealing.h), at two table reads a hand.

#include <array>
#include <cstdint>

#include "cards/card.h"

namespace mus39 {

inline constexpr int kHalfCombos = 70;  // multisets of at most four cards over four values

inline constexpr std::array<int, 4> kLowValues{1, 4, 5, 6};
inline constexpr std::array<int, 4> kHighValues{7, 10, 11, 12};

// Cards of each of a half's four values in half combo k, 0 <= k < 70. Combo 0 is empty; combos
// come in order of size (1 combo of 0 cards, 4 of 1, 10 of 2, 20 of 3, 35 of 4).
const std::array<int, 4>& halfComboMultiplicity(std::size_t k);

// Ways to take m cards (0 to 4) of one value with n left: n itself for one card (a negative count
// stays negative, as in waysToDeal, whose final clamp the caller applies), C(n, m) for more, 0
// when n < m. The same numbers as binomial(), without its factorials.
constexpr int waysFactor(int n, int m) {
    switch (m) {
        case 0:
            return 1;
        case 1:
            return n;
        case 2:
            return n < 2 ? 0 : n * (n - 1) / 2;
        case 3:
            return n < 3 ? 0 : n * (n - 1) * (n - 2) / 6;
        default:
            return n < 4 ? 0 : n * (n - 1) * (n - 2) * (n - 3) / 24;
    }
}

// Each hand's two halves, by index into allHands().
struct HandSplit {
    std::array<std::uint8_t, kHandCount> low{};
    std::array<std::uint8_t, kHandCount> high{};
};
const HandSplit& handSplit();

using HalfRow = std::array<std::int32_t, kHalfCombos>;
using HalfTable = std::array<HalfRow, kHalfCombos>;

class RivalHandWeights {
  public:
    // deck: the counts left once our eight cards are out; a count may be negative when our cards
    // hold more of a value than the deck has.
    explicit RivalHandWeights(const Counts& deck);

    // Ways to deal hand h (an index into allHands()) from the deck; never negative.
    int first(std::size_t h) const;

    // The rows the second hands of first hand h1 read: their product is a second hand's weight
    // before the clamp at 0, which only a negative count makes necessary.
    const HalfRow& lowRow(std::size_t h1) const;
    const HalfRow& highRow(std::size_t h1) const;
    bool negativeCounts() const { return negativeCounts_; }

  private:
    const HandSplit& split_ = handSplit();
    HalfTable low_{};
    HalfTable high_{};
    bool negativeCounts_ = false;
};

// The weights of the rival hands once our two hands are out of the full deck.
RivalHandWeights rivalHandWeights(const Hand& ours1, const Hand& ours2);

}  // namespace mus39
