// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "solver/enumeration.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>

#include "cards/hand_table.h"
#include "cards/lances.h"
#include "solver/deal_weights.h"
#include "solver/our_team.h"

// How the loop stays fast while every tally stays an exact sum over the deals (108,900 with 8
// reyes, 511,225 with 4), for either deck (the loop is a template on it, each deck's tables sized
// at compile time):
//
// 1. A second hand's dealing weight is two table reads (deal_weights.h).
// 2. Whether our team beats the rival team at a lance is "we beat rival 1 from its seat" and "we
//    beat rival 2 from its seat", so per deal every tally depends on each rival hand only through
//    a few facts of its own: holds pares / juego, its tantos, beats-us-or-not at Pares and Juego
//    (the class), plus Mayor and Pequeña. Second hands are sorted by class once; per first hand
//    the loop sums their weights per class, and per first-hand class the sums are added up.
// 3. At the end the per-deal rules (tallies.h) run once per pair of classes, on a representative
//    hand of each, with the summed weight. The rules are linear in the weight, so the result is
//    the per-deal sum exactly.

namespace mus39 {
namespace {

// A rival's seat: the rival team's mano flag and which of its players sits there.
struct Seat {
    int mano = 0;
    int player = 1;
};

// The facts of one rival hand, seen from its seat, that the Pares, Juego and tantos tallies read.
int handClassKey(const HandFacts& h, Seat seat, const OurTeamNumbers& ours) {
    const bool pares = holdsPares(h.valuePares);
    const bool juego = holdsJuego(h.valueJuego);
    const int tantosPares = pares ? h.tantosPares : 0;
    const bool weBeatPares = beats(ours.valuePares, fromSeat(h.valuePares, seat.mano, seat.player));
    const bool weBeatJuego = beats(ours.valueJuego, fromSeat(h.valueJuego, seat.mano, seat.player));
    return static_cast<int>(pares) | static_cast<int>(juego) << 1 | tantosPares << 2 |
           h.tantosJuego << 4 | static_cast<int>(weBeatPares) << 6 |
           static_cast<int>(weBeatJuego) << 7;
}

// Pares tantos 0 (no pares), 1, 2 or 3; juego tantos 0 (no juego), 2 or 3; two beat flags.
constexpr int kMaxClasses = 4 * 3 * 2 * 2;

template <Reyes R>
struct Classes {
    int count = 0;
    std::array<int, DeckFacts<R>::kHandCount> ofHand{};  // dense class of each hand
    std::array<int, kMaxClasses> representative{};       // first hand of each class
};

template <Reyes R>
Classes<R> classify(Seat seat, const OurTeamNumbers& ours) {
    const HandTableOf<R>& hands = handTable<R>();
    std::array<int, 256> dense{};
    dense.fill(-1);
    Classes<R> c;
    for (std::size_t h = 0; h < hands.size(); ++h) {
        const auto key = static_cast<std::size_t>(handClassKey(hands[h], seat, ours));
        if (dense[key] < 0) {
            if (c.count == kMaxClasses) {
                throw std::logic_error("more classes of rival hands than kMaxClasses");
            }
            dense[key] = c.count;
            c.representative[static_cast<std::size_t>(c.count)] = static_cast<int>(h);
            ++c.count;
        }
        c.ofHand[h] = dense[key];
    }
    return c;
}

// The three sums the inner loop keeps per first hand share one 64-bit word, 21 bits a lane:
// the ways of all second hands so far, of those our Mayor beats, of those our Pequeña beats.
// A lane never exceeds the four-card sets of the cards left after the first rival hand: at most
// C(32, 4) = 35,960, when our eight cards all claim one four-card value and 36 stay dealable.
constexpr int kLaneBits = 21;
constexpr std::uint64_t kLaneMask = (std::uint64_t{1} << kLaneBits) - 1;
static_assert(waysFactor(32, 4) == 35'960);
static_assert(static_cast<std::uint64_t>(waysFactor(32, 4)) <= kLaneMask);
static_assert(3 * kLaneBits <= 64);

template <Reyes R>
struct SecondHands {
    static constexpr std::size_t kHands = DeckFacts<R>::kHandCount;
    int count = 0;  // second hands that the deck can deal at all
    std::array<std::uint8_t, kHands> low{};
    std::array<std::uint8_t, kHands> high{};
    std::array<std::uint64_t, kHands> lanes{};  // 1 + beaten at Mayor << 21 + at Pequeña << 42
    int classCount = 0;
    std::array<int, kMaxClasses> classEnd{};
};

// Ways of every second hand, summed per class, for one first hand's half rows.
template <bool kClampNegative, Reyes R>
std::uint64_t sumSecondHands(const SecondHands<R>& s, const HalfRowOf<R>& lowRow,
                             const HalfRowOf<R>& highRow,
                             std::array<std::uint32_t, kMaxClasses>& classWays) {
    std::uint64_t sums = 0;
    std::uint64_t before = 0;
    std::size_t i = 0;
    for (std::size_t c = 0; c < static_cast<std::size_t>(s.classCount); ++c) {
        for (const auto end = static_cast<std::size_t>(s.classEnd[c]); i < end; ++i) {
            std::int32_t ways = lowRow[s.low[i]] * highRow[s.high[i]];
            if constexpr (kClampNegative) {
                ways = std::max(0, ways);
            }
            sums += static_cast<std::uint64_t>(ways) * s.lanes[i];
        }
        classWays[c] = static_cast<std::uint32_t>((sums & kLaneMask) - before);
        before = sums & kLaneMask;
    }
    return sums;
}

template <Reyes R>
RivalDealTallies tally(const OurCards& ourCards, const RivalHands& rivals) {
    constexpr std::size_t kHands = DeckFacts<R>::kHandCount;
    const OurTeamNumbers ours = ourTeamNumbers(ourCards);
    const HandTableOf<R>& hands = handTable<R>();
    const HandSplitOf<R>& split = handSplitOf<R>();

    const RivalHandWeightsOf<R> weights =
        rivalHandWeightsOf<R>(ourCards.player1(), ourCards.player2());

    const int rivalMano = opponentMano(ours.mano);
    const Seat seat1{rivalMano, 1};
    const Seat seat2{rivalMano, 2};
    const Classes<R> first = classify<R>(seat1, ours);
    const Classes<R> second = classify<R>(seat2, ours);

    // Second hands in class order, leaving out those the deck cannot deal even before the first
    // rival hand is out, and those the signs caught from rival 2 rule out: they weigh 0 in every
    // deal.
    std::array<int, kHands> order{};
    for (std::size_t h = 0; h < order.size(); ++h) {
        order[h] = static_cast<int>(h);
    }
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return second.ofHand[static_cast<std::size_t>(a)] <
               second.ofHand[static_cast<std::size_t>(b)];
    });
    SecondHands<R> s;
    s.classCount = second.count;
    for (const int h : order) {
        const auto hand = static_cast<std::size_t>(h);
        const auto c = static_cast<std::size_t>(second.ofHand[hand]);
        if (weights.first(hand) > 0 && rivals.second(hand)) {
            const auto i = static_cast<std::size_t>(s.count++);
            s.low[i] = split.low[hand];
            s.high[i] = split.high[hand];
            const bool mayor = beats(ours.keyMayor, fromSeat(hands[hand].keyMayor, rivalMano, 2));
            const bool pequena =
                beats(ours.keyPequena, fromSeat(hands[hand].keyPequena, rivalMano, 2));
            s.lanes[i] =
                1 | std::uint64_t{mayor} << kLaneBits | std::uint64_t{pequena} << (2 * kLaneBits);
        }
        s.classEnd[c] = s.count;
    }

    RivalDealTallies t;
    std::array<std::array<Weight, kMaxClasses>, kMaxClasses> classWeight{};
    std::array<std::uint32_t, kMaxClasses> classWays{};
    for (std::size_t h1 = 0; h1 < hands.size(); ++h1) {
        const int ways1 = rivals.first(h1) ? weights.first(h1) : 0;
        if (ways1 == 0) {
            continue;  // every deal with this first hand weighs 0
        }
        const HalfRowOf<R>& lowRow = weights.lowRow(h1);
        const HalfRowOf<R>& highRow = weights.highRow(h1);
        const std::uint64_t sums = weights.negativeCounts()
                                       ? sumSecondHands<true>(s, lowRow, highRow, classWays)
                                       : sumSecondHands<false>(s, lowRow, highRow, classWays);
        auto& row = classWeight[static_cast<std::size_t>(first.ofHand[h1])];
        for (std::size_t c = 0; c < static_cast<std::size_t>(second.count); ++c) {
            row[c] += Weight{ways1} * classWays[c];
        }
        if (beats(ours.keyMayor, fromSeat(hands[h1].keyMayor, rivalMano, 1))) {
            t.winsMayor += Weight{ways1} * static_cast<Weight>((sums >> kLaneBits) & kLaneMask);
        }
        if (beats(ours.keyPequena, fromSeat(hands[h1].keyPequena, rivalMano, 1))) {
            t.winsPequena += Weight{ways1} * static_cast<Weight>(sums >> (2 * kLaneBits));
        }
    }

    for (int c1 = 0; c1 < first.count; ++c1) {
        const HandFacts& r1 =
            hands[static_cast<std::size_t>(first.representative[static_cast<std::size_t>(c1)])];
        for (int c2 = 0; c2 < second.count; ++c2) {
            const HandFacts& r2 = hands[static_cast<std::size_t>(
                second.representative[static_cast<std::size_t>(c2)])];
            const Weight w =
                classWeight[static_cast<std::size_t>(c1)][static_cast<std::size_t>(c2)];
            tallySituation(r1.valuePares, r2.valuePares, r1.valueJuego, r2.valueJuego, w,
                           t.paresCaseWeight, t.juegoCaseWeight);
            tallyLanceWins(r1.valuePares, r2.valuePares, r1.valueJuego, r2.valueJuego, w,
                           ours.valuePares, ours.valueJuego, t.paresWins, t.juegoWins, ours.mano);
            tallyRivalTantos(r1.valuePares, r2.valuePares, r1.valueJuego, r2.valueJuego,
                             r1.tantosPares, r2.tantosPares, r1.tantosJuego, r2.tantosJuego, w,
                             t.rivalTantosWeight);
            t.totalWeight += w;
        }
    }
    return t;
}

}  // namespace

const RivalHands& anyRivalHands(Reyes reyes) {
    static const RivalHands eight = rivalHands({}, Reyes::kEight);
    static const RivalHands four = rivalHands({}, Reyes::kFour);
    return reyes == Reyes::kFour ? four : eight;
}

RivalDealTallies tallyRivalDeals(const OurCards& ourCards) {
    return tallyRivalDeals(ourCards, anyRivalHands(ourCards.reyes()));
}

RivalDealTallies tallyRivalDeals(const OurCards& ourCards, const RivalHands& rivals) {
    if (rivals.reyes != ourCards.reyes()) {
        throw std::invalid_argument("the rival hands are of another deck than our cards");
    }
    return ourCards.reyes() == Reyes::kFour ? tally<Reyes::kFour>(ourCards, rivals)
                                            : tally<Reyes::kEight>(ourCards, rivals);
}

}  // namespace mus39
