// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "solver/deal_weights.h"

#include <algorithm>

#include "cards/baraja.h"
#include "cards/hand_table.h"

namespace mus39 {
namespace {

// Maps both ways between a combo's number and its four card counts. Each count runs from 0 to 4,
// hence the base-5 key and 5^4 slots. Slots whose counts add up to more than four cards stay 0,
// the number of the empty combo, so a key must come from at most four cards.
struct HalfCombos {
    std::array<std::array<int, 4>, kHalfCombos> multiplicity{};
    std::array<int, 625> index{};  // by m0*125 + m1*25 + m2*5 + m3
};

// The outer loop runs over the size, which gives the order by size; d takes what a, b and c leave,
// so each multiset comes up once. Combo 1 is {0, 0, 0, 1} with key 1, combo 2 is {0, 0, 1, 0} with
// key 5.
constexpr HalfCombos makeHalfCombos() {
    HalfCombos combos{};
    int next = 0;
    for (int total = 0; total <= 4; ++total) {
        for (int a = 0; a <= total; ++a) {
            for (int b = 0; a + b <= total; ++b) {
                for (int c = 0; a + b + c <= total; ++c) {
                    const int d = total - a - b - c;
                    combos.multiplicity[static_cast<std::size_t>(next)] = {a, b, c, d};
                    combos.index[static_cast<std::size_t>(a * 125 + b * 25 + c * 5 + d)] = next;
                    ++next;
                }
            }
        }
    }
    return combos;
}

constexpr HalfCombos kCombos = makeHalfCombos();  // combo 0 is the empty multiset

// Cards outside the given values are not counted, so the same hand yields one combo per half: 1,
// 1, 7, 12 gives {2, 0, 0, 0}, key 250, for the low half and {1, 0, 0, 1}, key 126, for the high
// half.
int halfIndex(const Hand& hand, const std::array<int, 4>& values) {
    std::array<int, 4> m{};
    for (const int v : hand) {
        for (std::size_t q = 0; q < values.size(); ++q) {
            m[q] += static_cast<int>(v == values[q]);
        }
    }
    return kCombos.index[static_cast<std::size_t>(m[0] * 125 + m[1] * 25 + m[2] * 5 + m[3])];
}

}  // namespace

const std::array<int, 4>& halfComboMultiplicity(std::size_t k) {
    return kCombos.multiplicity[k];
}

// Built on the first call and shared from then on; combo numbers stay below 70, so a byte holds
// them.
const HandSplit& handSplit() {
    static const HandSplit split = [] {
        HandSplit s;
        const HandTable& hands = allHands();
        for (std::size_t h = 0; h < hands.size(); ++h) {
            s.low[h] = static_cast<std::uint8_t>(halfIndex(hands[h].cards, kLowValues));
            s.high[h] = static_cast<std::uint8_t>(halfIndex(hands[h].cards, kHighValues));
        }
        return s;
    }();
    return split;
}

namespace {

// table[r][k]: unclamped ways of the half-multiset k once the half-multiset r is out of the deck.
void fillHalfTable(const Counts& deck, const std::array<int, 4>& values, HalfTable& table) {
    for (std::size_t r = 0; r < kHalfCombos; ++r) {
        std::array<std::array<int, 5>, 4> f{};
        for (std::size_t q = 0; q < 4; ++q) {
            // With three cards of a value left and one of them in r, left is 2 and the factors for
            // m = 0 to 4 are 1, 2, 1, 0, 0.
            const int left =
                deck[static_cast<std::size_t>(values[q] - 1)] - kCombos.multiplicity[r][q];
            for (int m = 0; m <= 4; ++m) {
                f[q][static_cast<std::size_t>(m)] = waysFactor(left, m);
            }
        }
        for (std::size_t k = 0; k < kHalfCombos; ++k) {
            const auto& m = kCombos.multiplicity[k];
            table[r][k] =
                f[0][static_cast<std::size_t>(m[0])] * f[1][static_cast<std::size_t>(m[1])] *
                f[2][static_cast<std::size_t>(m[2])] * f[3][static_cast<std::size_t>(m[3])];
        }
    }
}

}  // namespace

RivalHandWeights::RivalHandWeights(const Counts& deck)
    : negativeCounts_(std::any_of(deck.begin(), deck.end(), [](int n) { return n < 0; })) {
    fillHalfTable(deck, kLowValues, low_);
    fillHalfTable(deck, kHighValues, high_);
}

// Row 0 is the empty combo, so nothing but our own cards is missing from the deck here.
int RivalHandWeights::first(std::size_t h) const {
    return std::max(0, low_[0][split_.low[h]] * high_[0][split_.high[h]]);
}

// The row lives inside this object and must not be used after it is gone.
const HalfRow& RivalHandWeights::lowRow(std::size_t h1) const {
    return low_[split_.low[h1]];
}

const HalfRow& RivalHandWeights::highRow(std::size_t h1) const {
    return high_[split_.high[h1]];
}

RivalHandWeights rivalHandWeights(const Hand& ours1, const Hand& ours2) {
    Baraja deck;
    deck.removeHand(Jugador(ours1));
    deck.removeHand(Jugador(ours2));
    return RivalHandWeights(deck.counts());
}

}  // namespace mus39
