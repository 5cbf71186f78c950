// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "solver/own_hand/partner_tallies.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <type_traits>

#include "cards/baraja.h"
#include "cards/hand_table.h"
#include "cards/lances.h"
#include "solver/deal_weights.h"

// How the pass shares work between partner hands while every tally stays an exact sum:
//
// 1. A partner hand h, a first rival hand r1 and a second rival hand r2 weigh, for h's tallies,
//    ways(r1 | deck - h) x ways(r2 | deck - h - r1). The second factor depends on h and r1 only
//    through the eight cards u = h + r1. The eight-card sets u that a deck can hold stand
//    for all the pairs (h, r1), so the sums over r2 are made once per u and read by every split
//    of u into a partner hand and a first rival hand.
// 2. Our team beats the rival team at a lance exactly when it beats each rival from his seat.
//    Ordered by a lance's number, the rival hands our team beats from one seat are a prefix, so
//    per u it is enough to keep running sums over r2 in each lance's order, and a partner hand
//    reads them at its own team's number. Pares and Juego have few distinct numbers (buckets).
//    Mayor and Pequeña keys order hands by one half of the values first (kings down, or aces
//    up) and then by the other, so their running sums come from the two half rows (70 entries
//    with 8 reyes, 126 with 4).
// 4. The pass is a template on the deck: every table is sized at compile time, so the 8-reyes
//    loops are the code they were before the deck became a parameter, and the 4-reyes ones are
//    the same loops over halves of five values.
// 3. Situations and rival tantos depend on a rival hand only through its pares tantos and juego
//    tantos (12 kinds); per u the pass sums r2 by kind, per partner hand it sums the pairs of
//    kinds, and at the end the per-deal rules (tallies.h) run once per pair of kinds on a
//    representative hand with the summed weight. The rules are linear in the weight.

namespace mus39 {
namespace {

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

// The pass for one deck: its hand table, halves of four values (8 reyes) or five (4 reyes).
template <Reyes R>
struct PartnerPass {
    static constexpr std::size_t kHands = DeckFacts<R>::kHandCount;
    static constexpr std::size_t kHalfValues = DeckHalves<R>::kValues;  // 4 with 8 reyes, 5 with 4
    static constexpr std::size_t kHalfCombos =
        DeckHalves<R>::kCombos;              // 70 with 8 reyes, 126 with 4
    static constexpr int kMaxHalfCards = 8;  // a half of eight cards: the partner's and a rival's
    // Multisets of at most eight cards over a half's values: 495 over four, 1,287 over five.
    static constexpr std::size_t kBigHalves =
        static_cast<std::size_t>(multisetsUpTo(static_cast<int>(kHalfValues), kMaxHalfCards));
    static constexpr std::size_t kBigIndexSize = [] {
        std::size_t n = 1;
        for (std::size_t q = 0; q < kHalfValues; ++q) {
            n *= kMaxHalfCards + 1;
        }
        return n;
    }();
    static constexpr std::size_t kKinds = 12;  // pares tantos 0..3 x juego tantos 0, 2, 3
    // Distinct Pares or Juego values of the deck's hands: 64 bound the 330 hands of 8 reyes; the
    // 715 of 4 reyes hold 76 Pares values.
    static constexpr std::size_t kMaxBuckets = R == Reyes::kEight ? 64 : 80;
    static constexpr std::size_t kMaxSplits =
        70;  // ways to split eight cards into two hands of four
    // Where the half combos of each size start: with four values 1, 4, 10, 20 and 35 of 0 to 4
    // cards; with five 1, 5, 15, 35 and 70.
    static constexpr std::array<std::size_t, 6> kSizeStart = [] {
        std::array<std::size_t, 6> start{};
        for (std::size_t size = 0; size < 5; ++size) {
            start[size + 1] = static_cast<std::size_t>(
                multisetsUpTo(static_cast<int>(kHalfValues), static_cast<int>(size)));
        }
        return start;
    }();
    using Multiplicity = typename DeckHalves<R>::Values;
    using BigMultiplicity = std::array<std::uint8_t, kHalfValues>;

    static const Multiplicity& comboMultiplicity(std::size_t k) {
        return halfComboMultiplicityOf<R>(k);
    }

    static int sizeOf(const Multiplicity& m) {
        int size = 0;
        for (const int c : m) {
            size += c;
        }
        return size;
    }

    static std::size_t bigKey(const Multiplicity& m) {
        std::size_t key = 0;
        for (const int c : m) {
            key = key * (kMaxHalfCards + 1) + at(c);
        }
        return key;
    }

    static int kindOf(const HandFacts& h) {
        const int tantosJuego = h.tantosJuego == 0 ? 0 : h.tantosJuego == 2 ? 1 : 2;
        return 3 * h.tantosPares + tantosJuego;
    }

    // A half's key in the order of one lance: digits of 10 per value, as the hand keys use.
    static std::int64_t halfKey(const Multiplicity& m, const Multiplicity& values, bool pequena) {
        std::int64_t key = 0;
        for (std::size_t q = 0; q < kHalfValues; ++q) {
            std::int64_t digit = 1;
            for (int i = 0; i < (pequena ? 13 - values[q] : values[q]); ++i) {
                digit *= 10;
            }
            key += m[q] * digit;
        }
        return key;
    }

    // The half combos in one lance's order: position of each combo, combo at each position.
    struct HalfOrder {
        std::array<std::uint8_t, kHalfCombos> position{};
        std::array<std::uint8_t, kHalfCombos> combo{};
        std::array<std::uint8_t, kHalfCombos>
            complement{};  // 4 - size of the combo at each position
        std::array<std::uint32_t, kHalfCombos>
            sameSize{};  // all ones unless a new size starts here
    };

    static HalfOrder halfOrder(const Multiplicity& values, bool pequena, bool bySizeFirst) {
        std::array<int, kHalfCombos> order{};
        for (std::size_t k = 0; k < order.size(); ++k) {
            order[k] = static_cast<int>(k);
        }
        const auto key = [&](int k) {
            const auto& m = comboMultiplicity(at(k));
            return std::pair{bySizeFirst ? sizeOf(m) : 0, halfKey(m, values, pequena)};
        };
        std::sort(order.begin(), order.end(), [&](int a, int b) { return key(a) < key(b); });
        HalfOrder o;
        for (std::size_t i = 0; i < order.size(); ++i) {
            o.position[at(order[i])] = static_cast<std::uint8_t>(i);
            o.combo[i] = static_cast<std::uint8_t>(order[i]);
            o.complement[i] =
                static_cast<std::uint8_t>(4 - sizeOf(comboMultiplicity(at(order[i]))));
            o.sameSize[i] = i > 0 && o.complement[i] == o.complement[i - 1] ? ~std::uint32_t{0} : 0;
        }
        return o;
    }

    struct Split {
        std::uint16_t partner = 0;
        std::uint16_t rival = 0;
    };

    // Everything that depends on the hand table only, built once per process.
    struct Plan {
        // Per hand.
        std::array<std::uint8_t, kHands> low{};  // half combos of the hand (70)
        std::array<std::uint8_t, kHands> high{};
        std::array<std::uint16_t, kHands> lowBig{};  // the same halves among the 495
        std::array<std::uint16_t, kHands> highBig{};
        std::array<std::uint8_t, kHands> kind{};
        std::array<std::uint8_t, kHands> paresBucket{};
        std::array<std::uint8_t, kHands> juegoBucket{};
        std::array<std::uint16_t, kHands> mayorRank{};
        std::array<std::uint16_t, kHands> pequenaRank{};
        std::array<std::uint16_t, kHands> byMayorRank{};
        std::array<std::uint16_t, kHands> byPequenaRank{};
        std::array<std::int64_t, kHands> sortedMayor{};
        std::array<std::int64_t, kHands> sortedPequena{};

        // Distinct Pares and Juego values, ascending; Juego buckets [juegoFrom, thirtyOneFrom) hold
        // juego worth 2 tantos, from thirtyOneFrom on worth 3.
        int paresCount = 0;
        int juegoCount = 0;
        std::array<int, kMaxBuckets> paresValues{};
        std::array<int, kMaxBuckets> juegoValues{};
        int juegoFrom = 0;
        int thirtyOneFrom = 0;

        // Block order: hands by high half, and by low half within one high half. The hands of one
        // high half take every low half of the complementary size, which stand together among the
        // 70 combos, so a block's ways are one high factor times a stretch of the low row.
        std::array<std::uint16_t, kHands> blockPosition{};
        std::array<std::uint16_t, kHalfCombos> blockStart{};
        std::array<std::uint8_t, kHalfCombos> complementSize{};  // of each high half

        // Hands (as block positions) by pares tantos and then Juego bucket, with where each group
        // (pares tantos, bucket) starts; and by Pares bucket, with where each bucket starts. A
        // running sum in such an order gives every group's sum as a difference of two entries, with
        // no loop whose length depends on the group.
        std::array<std::uint16_t, kHands> juegoOrder{};
        std::array<std::array<std::uint16_t, kMaxBuckets + 1>, 4> juegoStart{};
        std::array<std::uint16_t, kHands> paresOrder{};
        std::array<std::uint16_t, kMaxBuckets + 1> paresStart{};
        // Hands (as block positions) by Mayor rank and by Pequeña rank: with signs caught from
        // rival 2, the hands he may hold are no longer whole rows of halves, and these orders give
        // the Mayor and Pequeña sums instead.
        std::array<std::uint16_t, kHands> mayorOrder{};
        std::array<std::uint16_t, kHands> pequenaOrder{};

        // Mayor: high halves first, then low halves of the same size; Pequeña the other way round.
        HalfOrder mayorHigh;
        HalfOrder mayorLow;
        HalfOrder pequenaLow;
        HalfOrder pequenaHigh;

        // Halves of up to eight cards.
        std::array<BigMultiplicity, kBigHalves> bigMultiplicity{};

        // Eight-card sets with their splits into a partner hand and a first rival hand.
        struct EightCards {
            std::uint16_t low = 0;  // among the 495
            std::uint16_t high = 0;
            std::uint32_t firstSplit = 0;
            std::uint32_t endSplit = 0;
        };
        std::vector<EightCards> eights;
        std::vector<Split> splits;

        std::array<int, kKinds> representative{};  // a hand of each kind, -1 for none
    };

    // Every half of up to eight cards, in lexicographic order of its multiplicities.
    static void listBig(Multiplicity& m, std::size_t q, int left, std::vector<std::uint16_t>& index,
                        Plan& plan, std::size_t& next) {
        for (int c = 0; c <= left; ++c) {
            m[q] = c;
            if (q + 1 < kHalfValues) {
                listBig(m, q + 1, left - c, index, plan, next);
                continue;
            }
            index[bigKey(m)] = static_cast<std::uint16_t>(next);
            for (std::size_t i = 0; i < kHalfValues; ++i) {
                plan.bigMultiplicity[next][i] = static_cast<std::uint8_t>(m[i]);
            }
            ++next;
        }
    }

    static std::vector<std::uint16_t> bigIndex(Plan& plan) {
        std::vector<std::uint16_t> index(kBigIndexSize);
        std::size_t next = 0;
        Multiplicity m{};
        listBig(m, 0, kMaxHalfCards, index, plan, next);
        if (next != kBigHalves) {
            throw std::logic_error("halves of up to eight cards miscounted");
        }
        return index;
    }

    // Distinct values ascending, and each hand's bucket.
    template <typename Get>
    static int buckets(const HandTableOf<R>& hands, Get value, std::array<int, kMaxBuckets>& values,
                       std::array<std::uint8_t, kHands>& bucketOf) {
        std::array<int, kHands> all{};
        for (std::size_t h = 0; h < kHands; ++h) {
            all[h] = value(hands[h]);
        }
        std::sort(all.begin(), all.end());
        const auto end = std::unique(all.begin(), all.end());
        const auto count = static_cast<std::size_t>(end - all.begin());
        if (count > kMaxBuckets) {
            throw std::logic_error("more distinct lance values than buckets");
        }
        std::copy(all.begin(), end, values.begin());
        for (std::size_t h = 0; h < kHands; ++h) {
            bucketOf[h] = static_cast<std::uint8_t>(
                std::lower_bound(values.begin(),
                                 values.begin() + static_cast<std::ptrdiff_t>(count),
                                 value(hands[h])) -
                values.begin());
        }
        return static_cast<int>(count);
    }

    static void rankKeys(const HandTableOf<R>& hands, bool pequena,
                         std::array<std::uint16_t, kHands>& rank,
                         std::array<std::uint16_t, kHands>& byRank,
                         std::array<std::int64_t, kHands>& keys) {
        std::array<int, kHands> order{};
        for (std::size_t h = 0; h < kHands; ++h) {
            order[h] = static_cast<int>(h);
        }
        const auto key = [&](int h) {
            return pequena ? hands[at(h)].keyPequena : hands[at(h)].keyMayor;
        };
        std::sort(order.begin(), order.end(), [&](int a, int b) { return key(a) < key(b); });
        for (std::size_t i = 0; i < kHands; ++i) {
            rank[at(order[i])] = static_cast<std::uint16_t>(i);
            byRank[i] = static_cast<std::uint16_t>(order[i]);
            keys[i] = key(order[i]);
        }
    }

    static bool fitsFullDeck(const Multiplicity& m, const Multiplicity& values) {
        for (std::size_t q = 0; q < kHalfValues; ++q) {
            if (m[q] > deckCount(values[q], R)) {
                return false;
            }
        }
        return true;
    }

    static Plan buildPlan() {
        Plan plan;
        const HandTableOf<R>& hands = handTable<R>();
        const HandSplitOf<R>& split = handSplitOf<R>();
        const auto big = bigIndex(plan);

        plan.representative.fill(-1);
        for (std::size_t h = 0; h < kHands; ++h) {
            plan.low[h] = split.low[h];
            plan.high[h] = split.high[h];
            plan.lowBig[h] = big[bigKey(comboMultiplicity(split.low[h]))];
            plan.highBig[h] = big[bigKey(comboMultiplicity(split.high[h]))];
            plan.kind[h] = static_cast<std::uint8_t>(kindOf(hands[h]));
            if (plan.representative[plan.kind[h]] < 0) {
                plan.representative[plan.kind[h]] = static_cast<int>(h);
            }
        }
        plan.paresCount = buckets(
            hands, [](const HandFacts& f) { return f.valuePares; }, plan.paresValues,
            plan.paresBucket);
        plan.juegoCount = buckets(
            hands, [](const HandFacts& f) { return f.valueJuego; }, plan.juegoValues,
            plan.juegoBucket);
        if (plan.paresValues[0] != 0 || !holdsPares(plan.paresValues[1])) {
            throw std::logic_error("the first Pares bucket must be the hands without pares");
        }
        rankKeys(hands, false, plan.mayorRank, plan.byMayorRank, plan.sortedMayor);
        rankKeys(hands, true, plan.pequenaRank, plan.byPequenaRank, plan.sortedPequena);

        // Juego buckets: no juego, juego worth 2, juego worth 3, in that order.
        std::array<int, kMaxBuckets> bucketTantos{};
        for (std::size_t h = 0; h < kHands; ++h) {
            bucketTantos[plan.juegoBucket[h]] = hands[h].tantosJuego;
        }
        const auto firstWith = [&](auto test) {
            int b = 0;
            while (b < plan.juegoCount && !test(b)) {
                ++b;
            }
            return b;
        };
        plan.juegoFrom = firstWith([&](int b) { return holdsJuego(plan.juegoValues[at(b)]); });
        plan.thirtyOneFrom = firstWith([&](int b) { return bucketTantos[at(b)] == 3; });
        for (int b = 0; b < plan.juegoCount; ++b) {
            const int expected = b >= plan.thirtyOneFrom ? 3 : b >= plan.juegoFrom ? 2 : 0;
            if (bucketTantos[at(b)] != expected) {
                throw std::logic_error("juego tantos do not rise with the Juego value");
            }
        }

        {
            std::size_t next = 0;
            for (std::size_t k = 0; k < kHalfCombos; ++k) {
                plan.complementSize[k] =
                    static_cast<std::uint8_t>(4 - sizeOf(comboMultiplicity(k)));
                plan.blockStart[k] = static_cast<std::uint16_t>(next);
                next += kSizeStart[plan.complementSize[k] + 1] - kSizeStart[plan.complementSize[k]];
            }
            for (std::size_t h = 0; h < kHands; ++h) {
                plan.blockPosition[h] =
                    static_cast<std::uint16_t>(plan.blockStart[plan.high[h]] + plan.low[h] -
                                               kSizeStart[plan.complementSize[plan.high[h]]]);
            }
        }

        // Run orders.
        std::array<int, kHands> order{};
        const auto sortBy = [&](auto key) {
            for (std::size_t h = 0; h < kHands; ++h) {
                order[h] = static_cast<int>(h);
            }
            std::stable_sort(order.begin(), order.end(),
                             [&](int a, int b) { return key(at(a)) < key(at(b)); });
        };
        const auto groupOf = [&](std::size_t h) {
            return hands[h].tantosPares * (plan.juegoCount + 1) + plan.juegoBucket[h];
        };
        sortBy(groupOf);
        for (std::size_t i = 0; i < kHands; ++i) {
            plan.juegoOrder[i] = plan.blockPosition[at(order[i])];
        }
        for (std::size_t t = 0; t < 4; ++t) {
            for (std::size_t b = 0; b <= at(plan.juegoCount); ++b) {
                const auto group =
                    static_cast<int>(t) * (plan.juegoCount + 1) + static_cast<int>(b);
                plan.juegoStart[t][b] = static_cast<std::uint16_t>(
                    std::find_if(order.begin(), order.end(),
                                 [&](int h) { return groupOf(at(h)) >= group; }) -
                    order.begin());
            }
        }
        sortBy([&](std::size_t h) { return plan.paresBucket[h]; });
        for (std::size_t i = 0; i < kHands; ++i) {
            plan.paresOrder[i] = plan.blockPosition[at(order[i])];
        }
        for (std::size_t b = 0; b <= at(plan.paresCount); ++b) {
            plan.paresStart[b] = static_cast<std::uint16_t>(
                std::find_if(order.begin(), order.end(),
                             [&](int h) { return plan.paresBucket[at(h)] >= b; }) -
                order.begin());
        }

        for (std::size_t i = 0; i < kHands; ++i) {
            plan.mayorOrder[i] = plan.blockPosition[plan.byMayorRank[i]];
            plan.pequenaOrder[i] = plan.blockPosition[plan.byPequenaRank[i]];
        }

        plan.mayorHigh = halfOrder(DeckHalves<R>::kHigh, false, false);
        plan.mayorLow = halfOrder(DeckHalves<R>::kLow, false, true);
        plan.pequenaLow = halfOrder(DeckHalves<R>::kLow, true, false);
        plan.pequenaHigh = halfOrder(DeckHalves<R>::kHigh, true, true);

        // Eight-card sets: every pair of hands that one full deck can hold, grouped by its cards.
        std::vector<int> dense(kBigHalves * kBigHalves, -1);
        std::vector<std::uint32_t> count;
        std::vector<std::uint32_t> eightOf(kHands * kHands, UINT32_MAX);
        for (std::size_t h = 0; h < kHands; ++h) {
            for (std::size_t r = 0; r < kHands; ++r) {
                Multiplicity lowM{};
                Multiplicity highM{};
                for (std::size_t q = 0; q < kHalfValues; ++q) {
                    lowM[q] = comboMultiplicity(plan.low[h])[q] + comboMultiplicity(plan.low[r])[q];
                    highM[q] =
                        comboMultiplicity(plan.high[h])[q] + comboMultiplicity(plan.high[r])[q];
                }
                if (!fitsFullDeck(lowM, DeckHalves<R>::kLow) ||
                    !fitsFullDeck(highM, DeckHalves<R>::kHigh)) {
                    continue;
                }
                const std::size_t lowBig = big[bigKey(lowM)];
                const std::size_t highBig = big[bigKey(highM)];
                int& e = dense[lowBig * kBigHalves + highBig];
                if (e < 0) {
                    e = static_cast<int>(plan.eights.size());
                    plan.eights.push_back({static_cast<std::uint16_t>(lowBig),
                                           static_cast<std::uint16_t>(highBig), 0, 0});
                    count.push_back(0);
                }
                eightOf[h * kHands + r] = static_cast<std::uint32_t>(e);
                ++count[at(e)];
            }
        }
        std::uint32_t next = 0;
        for (std::size_t e = 0; e < plan.eights.size(); ++e) {
            if (count[e] > kMaxSplits) {
                throw std::logic_error("more splits of eight cards than kMaxSplits");
            }
            plan.eights[e].firstSplit = next;
            plan.eights[e].endSplit = next;
            next += count[e];
        }
        plan.splits.resize(next);
        for (std::size_t h = 0; h < kHands; ++h) {
            for (std::size_t r = 0; r < kHands; ++r) {
                const std::uint32_t e = eightOf[h * kHands + r];
                if (e != UINT32_MAX) {
                    plan.splits[plan.eights[e].endSplit++] = {static_cast<std::uint16_t>(h),
                                                              static_cast<std::uint16_t>(r)};
                }
            }
        }
        return plan;
    }

    static const Plan& plan() {
        static const Plan p = buildPlan();
        return p;
    }

    // Ways to deal a half combo (70) once a half of up to eight cards (495) is out of the deck,
    // for one analysis's deck. Rows of halves the deck cannot give are never read.
    // A hand's ways never exceed 1,024 (with 8 reyes: four values of 8, 8, 4 and 4 cards), so 16
    // bits hold every factor and every product of a low and a high factor.
    using HalfWays = std::uint16_t;

    // The most ways any four values can be dealt from the full deck.
    static constexpr int mostWaysOfAHand() {
        constexpr auto& values = DeckFacts<R>::kValues;
        int most = 0;
        const std::size_t n = values.size();
        for (std::size_t a = 0; a < n; ++a) {
            for (std::size_t b = a; b < n; ++b) {
                for (std::size_t c = b; c < n; ++c) {
                    for (std::size_t d = c; d < n; ++d) {
                        std::array<int, values.size()> taken{};
                        ++taken[a];
                        ++taken[b];
                        ++taken[c];
                        ++taken[d];
                        int ways = 1;
                        for (std::size_t q = 0; q < n; ++q) {
                            ways *= waysFactor(deckCount(values[q], R), taken[q]);
                        }
                        most = std::max(most, ways);
                    }
                }
            }
        }
        return most;
    }

    struct HalfWeights {
        std::vector<HalfWays> low;  // [495][70]
        std::vector<HalfWays> high;
        std::array<bool, kBigHalves> lowDealable{};
        std::array<bool, kBigHalves> highDealable{};

        const HalfWays* lowRow(std::size_t r) const { return &low[r * kHalfCombos]; }
        const HalfWays* highRow(std::size_t r) const { return &high[r * kHalfCombos]; }
    };

    // Out of line, as when it was a free function: inlined into the pass (every member of a class
    // template is inline), fillHalf and halfRunning cost the 8-reyes pass 9% more instructions.
    [[gnu::noinline]] static void fillHalf(const Plan& p, const Counts& deck,
                                           const Multiplicity& values, std::vector<HalfWays>& rows,
                                           std::array<bool, kBigHalves>& dealable) {
        // factor[q][out][m]: ways to take m more cards of value q when out are already taken.
        std::array<std::array<std::array<int, 5>, kMaxHalfCards + 1>, kHalfValues> factor{};
        Multiplicity left{};
        for (std::size_t q = 0; q < kHalfValues; ++q) {
            left[q] = deck[at(values[q] - 1)];
            for (int out = 0; out <= kMaxHalfCards; ++out) {
                for (int m = 0; m <= 4; ++m) {
                    factor[q][at(out)][at(m)] = waysFactor(left[q] - out, m);
                }
            }
        }
        rows.resize(kBigHalves * kHalfCombos);
        for (std::size_t r = 0; r < kBigHalves; ++r) {
            const auto& out = p.bigMultiplicity[r];
            dealable[r] = true;
            for (std::size_t q = 0; q < kHalfValues; ++q) {
                dealable[r] = dealable[r] && out[q] <= left[q];
            }
            if (!dealable[r]) {
                continue;
            }
            for (std::size_t k = 0; k < kHalfCombos; ++k) {
                const auto& m = comboMultiplicity(k);
                int ways = factor[0][out[0]][at(m[0])];
                for (std::size_t q = 1; q < kHalfValues; ++q) {
                    ways *= factor[q][out[q]][at(m[q])];
                }
                rows[r * kHalfCombos + k] = static_cast<HalfWays>(ways);
            }
        }
    }

    // What a partner hand's team compares the rival hands against, as positions in each lance's
    // order: a first rival hand is beaten when its rank (or bucket) is below first*, and the second
    // rival hands beaten are those ranked below second*.
    struct Thresholds {
        int firstMayor = 0;
        int firstPequena = 0;
        int firstPares = 0;
        int firstJuego = 0;
        int secondPares = 0;
        int secondJuego = 0;
        // The second rival hands beaten at Mayor: the high halves before mayorHighPos, and those of
        // high half mayorHigh whose low half comes before mayorLowPos (0 when every hand is beaten:
        // the running sum before the first combo is 0). Pequeña the other way round.
        int mayorHighPos = 0;
        int mayorHigh = 0;
        int mayorLowPos = 0;
        int pequenaLowPos = 0;
        int pequenaLow = 0;
        int pequenaHighPos = 0;
        // The same as counts of hands in the Mayor and Pequeña orders (plan.mayorOrder).
        int secondMayor = 0;
        int secondPequena = 0;
    };

    static int countBelow(const std::int64_t* sorted, std::size_t n, std::int64_t limit) {
        return static_cast<int>(std::lower_bound(sorted, sorted + n, limit) - sorted);
    }

    static int bucketsBelow(const std::array<int, kMaxBuckets>& values, int count, int limit) {
        return static_cast<int>(std::lower_bound(values.begin(), values.begin() + count, limit) -
                                values.begin());
    }

    static Thresholds thresholds(const Plan& p, const OurTeamNumbers& ours) {
        const int rivalMano = opponentMano(ours.mano);
        const int b1 = seatBonus(rivalMano, 1);
        const int b2 = seatBonus(rivalMano, 2);
        // A rival hand of number x is beaten from a seat of bonus b when x + b < ours.
        Thresholds t;
        t.firstMayor = countBelow(p.sortedMayor.data(), kHands, ours.keyMayor - b1);
        t.firstPequena = countBelow(p.sortedPequena.data(), kHands, ours.keyPequena - b1);
        t.firstPares = bucketsBelow(p.paresValues, p.paresCount, ours.valuePares - b1);
        t.firstJuego = bucketsBelow(p.juegoValues, p.juegoCount, ours.valueJuego - b1);
        t.secondPares = bucketsBelow(p.paresValues, p.paresCount, ours.valuePares - b2);
        t.secondJuego = bucketsBelow(p.juegoValues, p.juegoCount, ours.valueJuego - b2);

        const int mayor = countBelow(p.sortedMayor.data(), kHands, ours.keyMayor - b2);
        t.secondMayor = mayor;
        if (mayor == static_cast<int>(kHands)) {
            t.mayorHighPos = kHalfCombos;
        } else {
            const std::size_t z = p.byMayorRank[at(mayor)];  // the first hand not beaten
            t.mayorHighPos = p.mayorHigh.position[p.high[z]];
            t.mayorHigh = p.high[z];
            t.mayorLowPos = p.mayorLow.position[p.low[z]];
        }
        const int pequena = countBelow(p.sortedPequena.data(), kHands, ours.keyPequena - b2);
        t.secondPequena = pequena;
        if (pequena == static_cast<int>(kHands)) {
            t.pequenaLowPos = kHalfCombos;
        } else {
            const std::size_t z = p.byPequenaRank[at(pequena)];
            t.pequenaLowPos = p.pequenaLow.position[p.low[z]];
            t.pequenaLow = p.low[z];
            t.pequenaHighPos = p.pequenaHigh.position[p.high[z]];
        }
        return t;
    }

    // Sums over the second rival hands once eight cards are out. Every sum is at most the number of
    // four-card sets of the 28 cards left, C(28, 4) = 20,475, so 32 bits hold it.
    static constexpr std::int64_t kMostSecondHandSum = waysFactor(28, 4);
    struct SecondHandSums {
        std::array<std::uint32_t, kKinds> byKind{};
        // Running sums by Juego bucket: [0] the hands without pares, [1] those with pares.
        std::array<std::array<std::uint32_t, kMaxBuckets + 1>, 2> juego{};
        std::array<std::uint32_t, kMaxBuckets + 1> pares{};  // running sums by Pares bucket
        std::array<std::uint32_t, kHalfCombos + 1> mayorHigh{};
        std::array<std::uint32_t, kHalfCombos> mayorLow{};  // running within each size
        std::array<std::uint32_t, kHalfCombos + 1> pequenaLow{};
        std::array<std::uint32_t, kHalfCombos> pequenaHigh{};
        // With signs caught from rival 2 only: running sums in the Mayor and Pequeña orders.
        bool masked = false;
        std::array<std::uint32_t, kHands + 1> mayorRun{};
        std::array<std::uint32_t, kHands + 1> pequenaRun{};
    };

    // Sums of one half row by size.
    static std::array<std::uint32_t, 5> bySize(const HalfWays* row) {
        std::array<std::uint32_t, 5> sums{};
        for (std::size_t s = 0; s < 5; ++s) {
            std::uint32_t sum = 0;
            for (std::size_t k = kSizeStart[s]; k < kSizeStart[s + 1]; ++k) {
                sum += static_cast<std::uint32_t>(row[k]);
            }
            sums[s] = sum;
        }
        return sums;
    }

    // Running sums over the halves in the orders of Mayor and Pequeña. A half that the order reads
    // first stands for every hand it completes: its ways times the other half's sum by size. A half
    // read second counts by itself, among the halves of its size: its sum restarts at every size
    // and is kept from before each combo.
    [[gnu::noinline]] static void halfRunning(const Plan& p, const HalfWays* lowRow,
                                              const HalfWays* highRow, SecondHandSums& s) {
        const auto lowBySize = bySize(lowRow);
        const auto highBySize = bySize(highRow);
        std::uint32_t mayor = 0;
        std::uint32_t pequena = 0;
        s.mayorHigh[0] = 0;
        s.pequenaLow[0] = 0;
        for (std::size_t i = 0; i < kHalfCombos; ++i) {
            mayor +=
                std::uint32_t{highRow[p.mayorHigh.combo[i]]} * lowBySize[p.mayorHigh.complement[i]];
            pequena += std::uint32_t{lowRow[p.pequenaLow.combo[i]]} *
                       highBySize[p.pequenaLow.complement[i]];
            s.mayorHigh[i + 1] = mayor;
            s.pequenaLow[i + 1] = pequena;
        }
        mayor = 0;
        pequena = 0;
        for (std::size_t i = 0; i < kHalfCombos; ++i) {
            mayor &= p.mayorLow.sameSize[i];
            pequena &= p.pequenaHigh.sameSize[i];
            s.mayorLow[i] = mayor;
            s.pequenaHigh[i] = pequena;
            mayor += lowRow[p.mayorLow.combo[i]];
            pequena += highRow[p.pequenaHigh.combo[i]];
        }
    }

    // The second rival hands the running sums walk, as block positions: every hand, or with signs
    // caught from rival 2 only those his signs leave him, in the plan's Juego, Pares, Mayor and
    // Pequeña orders, with where each group starts among them. Walking only the kept hands costs
    // less than walking them all, so a request with his signs never takes longer than one without.
    struct SecondOrders {
        bool filtered = false;
        std::size_t count = kHands;
        std::array<std::uint16_t, kHands> juego{};
        std::array<std::array<std::uint16_t, kMaxBuckets + 1>, 4> juegoStart{};
        std::array<std::uint16_t, kHands> pares{};
        std::array<std::uint16_t, kMaxBuckets + 1> paresStart{};
        // Filtered only: by rank, and how many kept hands rank below each count of all hands.
        std::array<std::uint16_t, kHands> mayor{};
        std::array<std::uint16_t, kHands> pequena{};
        std::array<std::uint16_t, kHands + 1> keptBelowMayor{};
        std::array<std::uint16_t, kHands + 1> keptBelowPequena{};
    };

    static SecondOrders secondOrders(const Plan& p, const RivalHands& rivals) {
        SecondOrders o;
        std::array<bool, kHands> kept{};  // by block position
        for (std::size_t h = 0; h < kHands; ++h) {
            kept[p.blockPosition[h]] = rivals.second(h);
            o.filtered = o.filtered || !rivals.second(h);
        }
        // An order cut down to the kept hands, and the kept count before each place of the whole.
        const auto keep = [&](const std::array<std::uint16_t, kHands>& whole,
                              std::array<std::uint16_t, kHands>& out,
                              std::array<std::uint16_t, kHands + 1>& before) {
            std::size_t n = 0;
            for (std::size_t i = 0; i < kHands; ++i) {
                before[i] = static_cast<std::uint16_t>(n);
                if (kept[whole[i]]) {
                    out[n++] = whole[i];
                }
            }
            before[kHands] = static_cast<std::uint16_t>(n);
            return n;
        };
        std::array<std::uint16_t, kHands + 1> before{};
        o.count = keep(p.juegoOrder, o.juego, before);
        for (std::size_t t = 0; t < 4; ++t) {
            for (std::size_t b = 0; b <= kMaxBuckets; ++b) {
                o.juegoStart[t][b] = before[p.juegoStart[t][b]];
            }
        }
        keep(p.paresOrder, o.pares, before);
        for (std::size_t b = 0; b <= kMaxBuckets; ++b) {
            o.paresStart[b] = before[p.paresStart[b]];
        }
        keep(p.mayorOrder, o.mayor, o.keptBelowMayor);
        keep(p.pequenaOrder, o.pequena, o.keptBelowPequena);
        return o;
    }

    template <bool kSigns>
    static void sumSecondHands(const Plan& p, const HalfWays* lowRow, const HalfWays* highRow,
                               const SecondOrders& o, SecondHandSums& s) {
        // Ways of every second hand, in block order.
        std::array<HalfWays, kHands> block;
        for (std::size_t k = 0; k < kHalfCombos; ++k) {
            const HalfWays high = highRow[k];
            const std::size_t from = kSizeStart[p.complementSize[k]];
            const std::size_t count = kSizeStart[p.complementSize[k] + 1u] - from;
            HalfWays* out = &block[p.blockStart[k]];
            for (std::size_t j = 0; j < count; ++j) {
                out[j] = static_cast<HalfWays>(high * lowRow[from + j]);
            }
        }
        s.masked = o.filtered;
        const std::size_t n = o.count;
        // Running sums in the Juego order and in the Pares order, side by side. Without rival signs
        // the walk takes the plan's own orders over a length the compiler knows.
        std::array<std::uint32_t, kHands + 1> juego;
        std::array<std::uint32_t, kHands + 1> pares;
        const auto running = [&](const std::array<std::uint16_t, kHands>& juegoOrder,
                                 const std::array<std::uint16_t, kHands>& paresOrder, auto length) {
            std::uint32_t sumJuego = 0;
            std::uint32_t sumPares = 0;
            juego[0] = 0;
            pares[0] = 0;
            for (std::size_t i = 0; i < length; ++i) {
                sumJuego += block[juegoOrder[i]];
                sumPares += block[paresOrder[i]];
                juego[i + 1] = sumJuego;
                pares[i + 1] = sumPares;
            }
        };
        if constexpr (kSigns) {
            running(o.juego, o.pares, n);
        } else {
            running(p.juegoOrder, p.paresOrder, std::integral_constant<std::size_t, kHands>{});
        }
        const auto group = [&](std::size_t t, std::size_t from, std::size_t to) {
            return juego[o.juegoStart[t][to]] - juego[o.juegoStart[t][from]];
        };
        const std::array<std::size_t, 4> kindStart{0, at(p.juegoFrom), at(p.thirtyOneFrom),
                                                   at(p.juegoCount)};
        for (std::size_t t = 0; t < 4; ++t) {
            for (std::size_t j = 0; j < 3; ++j) {
                s.byKind[3 * t + j] = group(t, kindStart[j], kindStart[j + 1]);
            }
        }
        for (std::size_t b = 0; b <= at(p.juegoCount); ++b) {
            s.juego[0][b] = group(0, 0, b);
            s.juego[1][b] = group(1, 0, b) + group(2, 0, b) + group(3, 0, b);
        }

        for (std::size_t b = 0; b <= at(p.paresCount); ++b) {
            s.pares[b] = pares[o.paresStart[b]];
        }

        if (!kSigns || !s.masked) {
            halfRunning(p, lowRow, highRow, s);
            return;
        }
        std::uint32_t sumMayor = 0;
        std::uint32_t sumPequena = 0;
        s.mayorRun[0] = 0;
        s.pequenaRun[0] = 0;
        for (std::size_t i = 0; i < n; ++i) {
            sumMayor += block[o.mayor[i]];
            sumPequena += block[o.pequena[i]];
            s.mayorRun[i + 1] = sumMayor;
            s.pequenaRun[i + 1] = sumPequena;
        }
    }

    // A partner hand's sums so far. The kinds of the two rival hands (12 x 12) carry the
    // situations and the rival tantos; the wins are added directly.
    // A partner hand's tallies never exceed its total weight, C(32, 4) x C(28, 4) = 736,281,000, so
    // 32 bits hold them.
    struct ClassSums {
        std::array<std::array<std::uint32_t, kKinds>, kKinds> byKinds{};
        std::uint32_t winsMayor = 0;
        std::uint32_t winsPequena = 0;
        std::array<std::uint32_t, 4> paresWins{};
        std::array<std::uint32_t, 16> juegoWins{};
    };
    static constexpr std::int64_t kPartnerHandWeight =
        std::int64_t{waysFactor(32, 4)} * waysFactor(28, 4);

    // One first rival hand r1 of a partner hand, with the second rival hands summed: the wins are
    // added with a weight of 0 where our team does not beat r1, which costs less than a branch that
    // the data decide.
    // kMayorAndPequena: only the total weight and the Mayor and Pequeña wins, which read the half
    // rows' running sums alone.
    template <bool kSigns, bool kMayorAndPequena = false>
    static void addSplit(const Plan& p, const SecondOrders& o, std::size_t r1, std::uint32_t ways1,
                         const Thresholds& t, const SecondHandSums& s, const HalfWays* lowRow,
                         const HalfWays* highRow, ClassSums& sums) {
        if constexpr (kMayorAndPequena) {
            // No kinds are summed: their first cell holds every deal, the total weight.
            static_assert(!kSigns, "the second rival's signs need the sums of every hand");
            sums.byKinds[0][0] += ways1 * s.mayorHigh[kHalfCombos];  // every second hand
            addMayorAndPequena<kSigns>(p, o, r1, ways1, t, s, lowRow, highRow, sums);
            return;
        }
        auto& row = sums.byKinds[p.kind[r1]];
        for (std::size_t k = 0; k < kKinds; ++k) {
            row[k] += ways1 * s.byKind[k];
        }
        const std::size_t pares1 = p.paresBucket[r1] > 0 ? 1 : 0;
        const std::size_t juego1 = p.juegoBucket[r1] >= p.juegoFrom ? 1 : 0;

        const std::uint32_t juego = p.juegoBucket[r1] < t.firstJuego ? ways1 : 0;
        const std::size_t allJuego = at(t.secondJuego);
        const std::size_t juegoWithout = at(std::min(t.secondJuego, p.juegoFrom));
        for (std::size_t pares2 = 0; pares2 < 2; ++pares2) {
            const auto& run = s.juego[pares2];
            const std::size_t c = 4 * (2 * pares1 + pares2) + 2 * juego1;
            sums.juegoWins[c] += juego * run[juegoWithout];
            sums.juegoWins[c + 1] += juego * (run[allJuego] - run[juegoWithout]);
        }

        // Pares is never won against two hands without pares: that situation adds to no tally.
        const std::uint32_t pares = p.paresBucket[r1] < t.firstPares ? ways1 : 0;
        const std::size_t allPares = at(t.secondPares);
        const std::size_t paresWithout = std::min<std::size_t>(allPares, 1);
        sums.paresWins[2] += pares * static_cast<std::uint32_t>(pares1) * s.pares[paresWithout];
        sums.paresWins[2 * pares1 + 1] += pares * (s.pares[allPares] - s.pares[paresWithout]);

        addMayorAndPequena<kSigns>(p, o, r1, ways1, t, s, lowRow, highRow, sums);
    }

    template <bool kSigns>
    static void addMayorAndPequena(const Plan& p, const SecondOrders& o, std::size_t r1,
                                   std::uint32_t ways1, const Thresholds& t,
                                   const SecondHandSums& s, const HalfWays* lowRow,
                                   const HalfWays* highRow, ClassSums& sums) {
        const std::uint32_t mayor = p.mayorRank[r1] < t.firstMayor ? ways1 : 0;
        const std::uint32_t pequena = p.pequenaRank[r1] < t.firstPequena ? ways1 : 0;
        if (kSigns && s.masked) {
            sums.winsMayor += mayor * s.mayorRun[o.keptBelowMayor[at(t.secondMayor)]];
            sums.winsPequena += pequena * s.pequenaRun[o.keptBelowPequena[at(t.secondPequena)]];
            return;
        }
        sums.winsMayor += mayor * (s.mayorHigh[at(t.mayorHighPos)] +
                                   highRow[t.mayorHigh] * s.mayorLow[at(t.mayorLowPos)]);
        sums.winsPequena += pequena * (s.pequenaLow[at(t.pequenaLowPos)] +
                                       lowRow[t.pequenaLow] * s.pequenaHigh[at(t.pequenaHighPos)]);
    }

    static RivalDealTallies talliesOf(const Plan& p, const ClassSums& sums) {
        const HandTableOf<R>& hands = handTable<R>();
        RivalDealTallies t;
        for (std::size_t k1 = 0; k1 < kKinds; ++k1) {
            for (std::size_t k2 = 0; k2 < kKinds; ++k2) {
                const auto w = static_cast<Weight>(sums.byKinds[k1][k2]);
                if (w == 0) {
                    continue;
                }
                const HandFacts& r1 = hands[at(p.representative[k1])];
                const HandFacts& r2 = hands[at(p.representative[k2])];
                tallySituation(r1.valuePares, r2.valuePares, r1.valueJuego, r2.valueJuego, w,
                               t.paresCaseWeight, t.juegoCaseWeight);
                tallyRivalTantos(r1.valuePares, r2.valuePares, r1.valueJuego, r2.valueJuego,
                                 r1.tantosPares, r2.tantosPares, r1.tantosJuego, r2.tantosJuego, w,
                                 t.rivalTantosWeight);
                t.totalWeight += w;
            }
        }
        t.winsMayor = static_cast<Weight>(sums.winsMayor);
        t.winsPequena = static_cast<Weight>(sums.winsPequena);
        for (std::size_t i = 0; i < 4; ++i) {
            t.paresWins[i] = static_cast<Weight>(sums.paresWins[i]);
        }
        for (std::size_t i = 0; i < 16; ++i) {
            t.juegoWins[i] = static_cast<Weight>(sums.juegoWins[i]);
        }
        return t;
    }

    // Every deal of the eight rival cards: each partner hand's first rival hands that the deck can
    // deal (and rival 1's signs allow), with the second rival hands summed once per eight cards.
    template <bool kSigns, bool kMayorAndPequena = false>
    static void walkDeals(const Plan& p, const HalfWeights& weights,
                          const std::array<int, kHands>& slot,
                          const std::vector<Thresholds>& limits, const RivalHands& rivals,
                          const SecondOrders& orders, std::vector<ClassSums>& sums) {
        SecondHandSums second;
        struct Pending {
            std::uint16_t slot;
            std::uint16_t rival;
            std::uint32_t ways;
        };
        std::array<Pending, kMaxSplits> pending{};
        for (const typename Plan::EightCards& eight : p.eights) {
            if (!weights.lowDealable[eight.low] || !weights.highDealable[eight.high]) {
                continue;
            }
            std::size_t count = 0;
            for (std::uint32_t i = eight.firstSplit; i < eight.endSplit; ++i) {
                const Split sp = p.splits[i];
                const int s = slot[sp.partner];
                if (s < 0 || (kSigns && !rivals.first(sp.rival))) {
                    continue;
                }
                const std::uint32_t ways1 = static_cast<std::uint32_t>(
                    weights.lowRow(p.lowBig[sp.partner])[p.low[sp.rival]] *
                    weights.highRow(p.highBig[sp.partner])[p.high[sp.rival]]);
                if (ways1 != 0) {
                    pending[count++] = {static_cast<std::uint16_t>(s), sp.rival, ways1};
                }
            }
            if (count == 0) {
                continue;
            }
            const HalfWays* lowRow = weights.lowRow(eight.low);
            const HalfWays* highRow = weights.highRow(eight.high);
            if constexpr (kMayorAndPequena) {
                halfRunning(p, lowRow, highRow, second);
            } else {
                sumSecondHands<kSigns>(p, lowRow, highRow, orders, second);
            }
            for (std::size_t i = 0; i < count; ++i) {
                const Pending& q = pending[i];
                addSplit<kSigns, kMayorAndPequena>(p, orders, q.rival, q.ways, limits[q.slot],
                                                   second, lowRow, highRow, sums[q.slot]);
            }
        }
    }

    template <bool kMayorAndPequena = false>
    static std::vector<PartnerClassTallies> tally(const Hand& myCards, int seat, Position position,
                                                  const PartnerHands& partners,
                                                  const RivalHands& rivals) {
        Hand mine = myCards;
        std::sort(mine.begin(), mine.end());  // the lance numbers read a hand in order
        const Plan& p = plan();
        const HandTableOf<R>& hands = handTable<R>();
        const int mano = manoFlag(position);

        Baraja deck(R);
        deck.removeHand(Jugador(mine));
        HalfWeights weights;
        fillHalf(p, deck.counts(), DeckHalves<R>::kLow, weights.low, weights.lowDealable);
        fillHalf(p, deck.counts(), DeckHalves<R>::kHigh, weights.high, weights.highDealable);

        const HandFacts myFacts = handFacts(mine);
        std::vector<PartnerClassTallies> result(at(partners.count));
        std::array<int, kHands> slot{};
        slot.fill(-1);
        std::vector<Thresholds> limits(at(partners.count));
        for (std::size_t i = 0; i < result.size(); ++i) {
            const PartnerHand& partner = partners.hands[i];
            const HandFacts& theirs = hands[at(partner.hand)];
            result[i].partner = partner;
            result[i].ours = seat == 1 ? ourTeamNumbers(myFacts, theirs, mano)
                                       : ourTeamNumbers(theirs, myFacts, mano);
            limits[i] = thresholds(p, result[i].ours);
            slot[at(partner.hand)] = static_cast<int>(i);
        }

        const SecondOrders orders = secondOrders(p, rivals);
        std::vector<ClassSums> sums(result.size());
        // Without rival signs the walk skips every test of them: as fast as before they existed.
        if constexpr (kMayorAndPequena) {
            walkDeals<false, true>(p, weights, slot, limits, rivals, orders, sums);
            for (std::size_t i = 0; i < result.size(); ++i) {
                result[i].tallies.totalWeight = sums[i].byKinds[0][0];
                result[i].tallies.winsMayor = sums[i].winsMayor;
                result[i].tallies.winsPequena = sums[i].winsPequena;
            }
            return result;
        }
        if (rivals.filtered) {
            walkDeals<true>(p, weights, slot, limits, rivals, orders, sums);
        } else {
            walkDeals<false>(p, weights, slot, limits, rivals, orders, sums);
        }

        for (std::size_t i = 0; i < result.size(); ++i) {
            result[i].tallies = talliesOf(p, sums[i]);
        }
        return result;
    }
};

#define MUS39_PASS_CHECKS(R)                                                                      \
    static_assert(PartnerPass<R>::kMostSecondHandSum == 20'475);                                  \
    static_assert(PartnerPass<R>::kMostSecondHandSum <=                                           \
                  std::numeric_limits<std::uint32_t>::max());                                     \
    /* A first rival hand's ways times a sum over second hands: added into the partner's sums. */ \
    static_assert(std::int64_t{PartnerPass<R>::mostWaysOfAHand()} *                               \
                      PartnerPass<R>::kMostSecondHandSum <=                                       \
                  std::numeric_limits<std::uint32_t>::max());                                     \
    static_assert(PartnerPass<R>::mostWaysOfAHand() <=                                            \
                  std::numeric_limits<PartnerPass<R>::HalfWays>::max());                          \
    static_assert(PartnerPass<R>::kPartnerHandWeight == 736'281'000);                             \
    static_assert(PartnerPass<R>::kPartnerHandWeight <= std::numeric_limits<std::uint32_t>::max());
MUS39_PASS_CHECKS(Reyes::kEight)
MUS39_PASS_CHECKS(Reyes::kFour)
#undef MUS39_PASS_CHECKS
static_assert(PartnerPass<Reyes::kEight>::mostWaysOfAHand() == 1'024);
static_assert(PartnerPass<Reyes::kFour>::mostWaysOfAHand() == 256);

}  // namespace

std::vector<PartnerClassTallies> tallyPartnerClasses(const Hand& myCards, int seat,
                                                     Position position,
                                                     const PartnerHands& partners) {
    return tallyPartnerClasses(myCards, seat, position, partners, anyRivalHands(partners.reyes));
}

std::vector<PartnerClassTallies> tallyPartnerMayorAndPequena(const Hand& myCards, int seat,
                                                             Position position,
                                                             const PartnerHands& partners) {
    const RivalHands& rivals = anyRivalHands(partners.reyes);
    return partners.reyes == Reyes::kFour
               ? PartnerPass<Reyes::kFour>::tally<true>(myCards, seat, position, partners, rivals)
               : PartnerPass<Reyes::kEight>::tally<true>(myCards, seat, position, partners, rivals);
}

std::vector<PartnerClassTallies> tallyPartnerClasses(const Hand& myCards, int seat,
                                                     Position position,
                                                     const PartnerHands& partners,
                                                     const RivalHands& rivals) {
    if (rivals.reyes != partners.reyes) {
        throw std::invalid_argument("the rival hands are of another deck than the partner's");
    }
    return partners.reyes == Reyes::kFour
               ? PartnerPass<Reyes::kFour>::tally(myCards, seat, position, partners, rivals)
               : PartnerPass<Reyes::kEight>::tally(myCards, seat, position, partners, rivals);
}

}  // namespace mus39
