// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "solver/deal_weights.h"

#include <algorithm>

#include "cards/baraja.h"
#include "cards/hand_table.h"

namespace mus39 {
namespace {

// A half's combos in order of size, and each combo's index by its multiplicities read as the
// digits of a number in base 5.
template <Reyes R>
struct HalfCombos {
    using H = DeckHalves<R>;
    // One slot for every key base5 can give: 5 to the power of the number of values, as each
    // multiplicity is a digit from 0 to 4. Five values need 3125 slots.
    static constexpr std::size_t kIndexSize = [] {
        std::size_t n = 1;
        for (std::size_t q = 0; q < H::kValues; ++q) {
            n *= 5;
        }
        return n;
    }();
    std::array<typename H::Values, H::kCombos> multiplicity{};
    // Keys whose digits add up to more than four belong to no combo and keep 0, which is also the
    // index of the empty multiset. Look up only multisets of at most four cards.
    std::array<int, kIndexSize> index{};
};

// The first value is the leading digit: {1, 0, 2} gives 1 * 25 + 0 * 5 + 2 = 27. Keys are unique
// only while each count stays below 5.
template <std::size_t N>
constexpr std::size_t base5(const std::array<int, N>& m) {
    std::size_t key = 0;
    for (const int c : m) {
        key = key * 5 + static_cast<std::size_t>(c);
    }
    return key;
}

// Every multiset of `total` cards over the values from q on, in lexicographic order of the
// multiplicities: the same order as four nested loops over the first values.
template <std::size_t N>
constexpr void listCombos(std::array<int, N>& m, std::size_t q, int left, auto& add) {
    // The last value takes all the cards left, so each listed combo adds up to exactly the
    // requested total.
    if (q + 1 == N) {
        m[q] = left;
        add(m);
        return;
    }
    for (int c = 0; c <= left; ++c) {
        // Nothing has to be reset between passes: this position is overwritten here and the later
        // ones by the deeper calls.
        m[q] = c;
        listCombos(m, q + 1, left - c, add);
    }
}

// Numbers the combos by running the totals from 0 to 4, so smaller multisets get lower indices.
// The number listed must match kCombos of the deck halves; with five values it is 126. Both arrays
// are filled in the same step, which keeps them inverse to each other.
template <Reyes R>
constexpr HalfCombos<R> makeHalfCombos() {
    HalfCombos<R> combos{};
    int next = 0;
    auto add = [&](const typename DeckHalves<R>::Values& m) {
        combos.multiplicity[static_cast<std::size_t>(next)] = m;
        combos.index[base5(m)] = next;
        ++next;
    };
    for (int total = 0; total <= 4; ++total) {
        typename DeckHalves<R>::Values m{};
        listCombos(m, 0, total, add);
    }
    return combos;
}

// Computed at compile time, once per deck. The split of the hands and the rows and columns of the
// half tables all use this numbering, so they must change together.
template <Reyes R>
constexpr HalfCombos<R> kCombos = makeHalfCombos<R>();  // combo 0 is the empty multiset

// Cards of the other half match none of the values and are not counted. A hand with three low
// cards and one high card therefore gives a combo of size 3 for the low half and one of size 1 for
// the high half.
template <Reyes R>
int halfIndex(const Hand& hand, const typename DeckHalves<R>::Values& values) {
    typename DeckHalves<R>::Values m{};
    for (const int v : hand) {
        for (std::size_t q = 0; q < values.size(); ++q) {
            m[q] += static_cast<int>(v == values[q]);
        }
    }
    return kCombos<R>.index[base5(m)];
}

// table[r][k]: unclamped ways of the half-multiset k once the half-multiset r is out of the deck.
template <Reyes R, typename Table>
void fillHalfTable(const Counts& deck, const typename DeckHalves<R>::Values& values, Table& table) {
    constexpr std::size_t n = DeckHalves<R>::kValues;
    for (std::size_t r = 0; r < table.size(); ++r) {
        // f[q][m] holds the factor for drawing m cards of the half's value q after r is gone.
        // Working these out once per row turns each entry below into a plain product.
        std::array<std::array<int, 5>, n> f{};
        for (std::size_t q = 0; q < n; ++q) {
            // The deck counts are indexed by card value minus 1. The difference goes below zero
            // when r takes more of a value than the deck has: 1 in the deck and 2 in r give -1.
            const int left =
                deck[static_cast<std::size_t>(values[q] - 1)] - kCombos<R>.multiplicity[r][q];
            for (int m = 0; m <= 4; ++m) {
                f[q][static_cast<std::size_t>(m)] = waysFactor(left, m);
            }
        }
        for (std::size_t k = 0; k < table[r].size(); ++k) {
            const auto& m = kCombos<R>.multiplicity[k];
            std::int32_t ways = f[0][static_cast<std::size_t>(m[0])];
            for (std::size_t q = 1; q < n; ++q) {
                ways *= f[q][static_cast<std::size_t>(m[q])];
            }
            table[r][k] = ways;
        }
    }
}

}  // namespace

template <Reyes R>
const typename DeckHalves<R>::Values& halfComboMultiplicityOf(std::size_t k) {
    return kCombos<R>.multiplicity[k];
}

template <Reyes R>
const HandSplitOf<R>& handSplitOf() {
    // Built on the first call and shared by later ones; the language makes this initialisation
    // thread-safe. The one-byte indices require fewer than 257 combos in a half.
    static const HandSplitOf<R> split = [] {
        HandSplitOf<R> s;
        const HandTableOf<R>& hands = handTable<R>();
        for (std::size_t h = 0; h < hands.size(); ++h) {
            s.low[h] = static_cast<std::uint8_t>(halfIndex<R>(hands[h].cards, DeckHalves<R>::kLow));
            s.high[h] =
                static_cast<std::uint8_t>(halfIndex<R>(hands[h].cards, DeckHalves<R>::kHigh));
        }
        return s;
    }();
    return split;
}

template <Reyes R>
RivalHandWeightsOf<R>::RivalHandWeightsOf(const Counts& deck)
    : negativeCounts_(std::any_of(deck.begin(), deck.end(), [](int n) { return n < 0; })) {
    // The tables are filled here for every removed half-multiset, so later weight queries need
    // only lookups and a multiplication.
    fillHalfTable<R>(deck, DeckHalves<R>::kLow, low_);
    fillHalfTable<R>(deck, DeckHalves<R>::kHigh, high_);
}

template <Reyes R>
int RivalHandWeightsOf<R>::first(std::size_t h) const {
    // Row 0 is the empty multiset: nothing has been taken yet when the first rival's hand is
    // drawn. The halves share no card value, so their ways multiply, and a product below zero
    // counts as no ways.
    return std::max(0, low_[0][split_.low[h]] * high_[0][split_.high[h]]);
}

// Both of our hands must leave the deck before its counts are read, so that the weights cover only
// the cards the rivals can hold.
template <Reyes R>
RivalHandWeightsOf<R> rivalHandWeightsOf(const Hand& ours1, const Hand& ours2) {
    Baraja deck(R);
    deck.removeHand(Jugador(ours1));
    deck.removeHand(Jugador(ours2));
    return RivalHandWeightsOf<R>(deck.counts());
}

// The template bodies are in this source file, so other sources can link only against the decks
// instantiated here. A further Reyes value needs its own line below.
#define MUS39_DEAL_WEIGHTS(R)                                                               \
    template const typename DeckHalves<R>::Values& halfComboMultiplicityOf<R>(std::size_t); \
    template const HandSplitOf<R>& handSplitOf<R>();                                        \
    template class RivalHandWeightsOf<R>;                                                   \
    template RivalHandWeightsOf<R> rivalHandWeightsOf<R>(const Hand&, const Hand&);
MUS39_DEAL_WEIGHTS(Reyes::kEight)
MUS39_DEAL_WEIGHTS(Reyes::kFour)
#undef MUS39_DEAL_WEIGHTS

}  // namespace mus39
