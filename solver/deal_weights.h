// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// Dealing weights of rival hands, once our eight cards are out of the deck, read from two small
// tables instead of worked out hand by hand. A hand's weight is a product of one factor per
// distinct value; splitting the deck's values into a low half and a high half (1, 4, 5, 6 and 7,
// 10, 11, 12 with 8 reyes; 1 to 5 and 6, 7, 10, 11, 12 with 4), it is (low-half factor) x
// (high-half factor), each read from a table indexed by what the first rival hand took from that
// half and what the hand needs from it (70 x 70 with 8 reyes, 126 x 126 with 4).
// The same numbers as waysToDeal (cards/dealing.h), at two table reads a hand.

#include <array>
#include <cstdint>

#include "cards/card.h"
#include "cards/rules.h"

namespace mus39 {

// Multisets of at most k cards over n values: C(n + k, k).
constexpr int multisetsUpTo(int values, int cards) {
    int c = 1;
    for (int i = 1; i <= cards; ++i) {
        c = c * (values + i) / i;
    }
    return c;
}

// A deck's two halves of values and their combos of up to four cards.
template <Reyes R>
struct DeckHalves {
    static constexpr std::size_t kValues = DeckFacts<R>::kValues.size() / 2;  // in each half
    static constexpr int kCombos = multisetsUpTo(static_cast<int>(kValues), 4);
    using Values = std::array<int, kValues>;
    static constexpr Values kLow = [] {
        Values v{};
        for (std::size_t q = 0; q < kValues; ++q) {
            v[q] = DeckFacts<R>::kValues[q];
        }
        return v;
    }();
    static constexpr Values kHigh = [] {
        Values v{};
        for (std::size_t q = 0; q < kValues; ++q) {
            v[q] = DeckFacts<R>::kValues[kValues + q];
        }
        return v;
    }();
};

inline constexpr int kHalfCombos = DeckHalves<Reyes::kEight>::kCombos;  // 70
static_assert(kHalfCombos == 70 && DeckHalves<Reyes::kFour>::kCombos == 126);

inline constexpr std::array<int, 4> kLowValues = DeckHalves<Reyes::kEight>::kLow;
inline constexpr std::array<int, 4> kHighValues = DeckHalves<Reyes::kEight>::kHigh;

// Cards of each of a half's values in half combo k, 0 <= k < kCombos. Combo 0 is empty; combos
// come in order of size (with four values: 1 combo of 0 cards, 4 of 1, 10 of 2, 20 of 3, 35 of 4;
// with five: 1, 5, 15, 35, 70).
template <Reyes R>
const typename DeckHalves<R>::Values& halfComboMultiplicityOf(std::size_t k);
inline const std::array<int, 4>& halfComboMultiplicity(std::size_t k) {
    return halfComboMultiplicityOf<Reyes::kEight>(k);
}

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

// Each hand's two halves, by index into the deck's hand table.
template <Reyes R>
struct HandSplitOf {
    std::array<std::uint8_t, DeckFacts<R>::kHandCount> low{};
    std::array<std::uint8_t, DeckFacts<R>::kHandCount> high{};
};
template <Reyes R>
const HandSplitOf<R>& handSplitOf();
using HandSplit = HandSplitOf<Reyes::kEight>;
inline const HandSplit& handSplit() {
    return handSplitOf<Reyes::kEight>();
}

template <Reyes R>
using HalfRowOf = std::array<std::int32_t, DeckHalves<R>::kCombos>;
using HalfRow = HalfRowOf<Reyes::kEight>;
using HalfTable = std::array<HalfRow, kHalfCombos>;

template <Reyes R>
class RivalHandWeightsOf {
  public:
    using Row = HalfRowOf<R>;

    // deck: the counts left once our eight cards are out; a count may be negative when our cards
    // hold more of a value than the deck has.
    explicit RivalHandWeightsOf(const Counts& deck);

    // Ways to deal hand h (an index into the deck's hand table) from the deck; never negative.
    int first(std::size_t h) const;

    // The rows the second hands of first hand h1 read: their product is a second hand's weight
    // before the clamp at 0, which only a negative count makes necessary.
    const Row& lowRow(std::size_t h1) const { return low_[split_.low[h1]]; }
    const Row& highRow(std::size_t h1) const { return high_[split_.high[h1]]; }
    bool negativeCounts() const { return negativeCounts_; }

  private:
    const HandSplitOf<R>& split_ = handSplitOf<R>();
    std::array<Row, DeckHalves<R>::kCombos> low_{};
    std::array<Row, DeckHalves<R>::kCombos> high_{};
    bool negativeCounts_ = false;
};
using RivalHandWeights = RivalHandWeightsOf<Reyes::kEight>;

// The weights of the rival hands once our two hands are out of the full deck.
template <Reyes R>
RivalHandWeightsOf<R> rivalHandWeightsOf(const Hand& ours1, const Hand& ours2);
inline RivalHandWeights rivalHandWeights(const Hand& ours1, const Hand& ours2) {
    return rivalHandWeightsOf<Reyes::kEight>(ours1, ours2);
}

}  // namespace mus39
