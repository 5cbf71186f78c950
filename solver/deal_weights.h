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
