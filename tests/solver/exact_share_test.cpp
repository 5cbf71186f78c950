// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "solver/decision.h"
#include "solver/exact_share.h"

namespace mus39 {
namespace {

bool sameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The value as an x87 division rounds it: to 64 bits, then to 53. Only meaningful where long
// double is that 80-bit type, which is where the figures were first defined.
double extendedShare(Weight n, Weight d) {
    return static_cast<double>(static_cast<long double>(n) / static_cast<long double>(d));
}
constexpr bool kExtendedLongDouble = std::numeric_limits<long double>::digits == 64;

TEST(ExactShare, RoundsTwiceLikeAnExtendedDivision) {
    // Worked out with exact fractions: 28,645,347 / 720,055,599 rounds once to
    // 0.0397821321572697 but twice (64 bits, then 53) to the double above it.
    const double twice = shareOf(28'645'347, 720'055'599);
    EXPECT_EQ(twice, 0.03978213215726971);
    EXPECT_EQ(twice, std::nextafter(28'645'347.0 / 720'055'599.0, 1.0));
    // Here the two roundings agree with one; and the other way round.
    EXPECT_EQ(shareOf(30'236'374, 625'916'183), 0.04830738495221172);
    EXPECT_EQ(shareOf(1, 3), 1.0 / 3.0);
}

TEST(ExactShare, EdgesOfTheQuotient) {
    EXPECT_TRUE(std::isnan(shareOf(0, 0)));
    EXPECT_TRUE(std::isnan(shareOf(5, 0)));
    EXPECT_EQ(shareOf(0, 7), 0.0);
    EXPECT_FALSE(std::signbit(shareOf(0, 7)));
    EXPECT_EQ(shareOf(736'281'000, 736'281'000), 1.0);
    EXPECT_EQ(shareOf(1, 736'281'000), 1.0 / 736'281'000.0);
    EXPECT_EQ(shareOf(-1, 4), -0.25);
    EXPECT_EQ(shareOf(3, 2), 1.5);
    const Weight big = (Weight{1} << 62) + 1;
    EXPECT_EQ(shareOf(big, big), 1.0);
    EXPECT_THROW(shareOf(std::numeric_limits<Weight>::min(), 3), std::invalid_argument);
}

TEST(ExactShare, EqualsTheExtendedDivisionOnRandomWeights) {
    if (!kExtendedLongDouble) {
        GTEST_SKIP() << "long double is not the 80-bit extended type here";
    }
    std::mt19937_64 random(39);
    for (int i = 0; i < 200'000; ++i) {
        // Weights of every size up to 2^62, numerators at or below their denominators, as
        // every tally is; and some above.
        const int bits = 1 + static_cast<int>(random() % 62);
        const Weight d = 1 + static_cast<Weight>(random() >> (64 - bits));
        const Weight n = i % 10 == 0
                             ? static_cast<Weight>(random() >> 2)
                             : static_cast<Weight>(random() % static_cast<std::uint64_t>(d + 1));
        ASSERT_TRUE(sameBits(shareOf(n, d), extendedShare(n, d))) << n << " / " << d;
    }
    // Quotients at and beside powers of two, where the halfway point below is nearer.
    for (int j = 0; j < 40; ++j) {
        for (Weight d = 3; d < 1'000'000'000; d = d * 7 + 1) {
            for (const Weight delta : {-2, -1, 0, 1, 2}) {
                const Weight n = (d >> j) + delta;
                if (n >= 0) {
                    ASSERT_TRUE(sameBits(shareOf(n, d), extendedShare(n, d))) << n << " / " << d;
                }
            }
        }
    }
}

// Weights of a real request's size, where nearly every share takes the quick double division:
// the few that sit next to a halfway point must still come out as the extended division's.
TEST(ExactShare, EqualsTheExtendedDivisionOnRequestSizedWeights) {
    if (!kExtendedLongDouble) {
        GTEST_SKIP() << "long double is not the 80-bit extended type here";
    }
    std::mt19937_64 random(40);
    int twice = 0;
    for (int i = 0; i < 2'000'000; ++i) {
        const Weight d = 1 + static_cast<Weight>(random() % 736'281'000);
        const Weight n = static_cast<Weight>(random() % static_cast<std::uint64_t>(d + 1));
        const double share = shareOf(n, d);
        ASSERT_TRUE(sameBits(share, extendedShare(n, d))) << n << " / " << d;
        twice += static_cast<int>(share != static_cast<double>(n) / static_cast<double>(d));
    }
    EXPECT_GT(twice, 0);  // the double rounding did show, and was reproduced
}

TEST(ExactShare, TruncatedProductOfWeightAndEntry) {
    // 0.968312919 as a float is 16,245,595 / 2^24: 1,000,000 of it is 968,312.919...
    const std::uint64_t entry = scaledEntry(0.968312919f);
    EXPECT_EQ(entry, std::uint64_t{16'245'595} * 2);
    EXPECT_EQ(addTruncated(0, 1'000'000, entry), 968'312);
    EXPECT_EQ(addTruncated(7, 1'000'000, entry), 968'319);
    EXPECT_EQ(addTruncated(5, 0, entry), 5);
    EXPECT_EQ(addTruncated(5, 1, scaledEntry(0.0f)), 5);
    // The largest weight a request can carry, 8 of 8 cards gone: C(36, 4) x C(32, 4).
    const Weight largest = Weight{58'905} * 35'960;
    EXPECT_EQ(addTruncated(0, largest, scaledEntry(0.5f)), largest / 2);
    EXPECT_THROW(addTruncated(0, -1, entry), std::invalid_argument);
    // An entry below 2^-2 may carry bits past the 25th: refused, never truncated silently.
    EXPECT_THROW(scaledEntry(0.1f), std::invalid_argument);
    EXPECT_THROW(scaledEntry(-0.5f), std::invalid_argument);
}

// The general path for table entries below 0.25: what the fast path gives wherever an entry is
// exact, and the extended-precision addition everywhere else, its two roundings included.
TEST(ExactShare, AnyEntryIsTheExactPathWhereBothApply) {
    std::mt19937_64 random(25);
    for (int i = 0; i < 100'000; ++i) {
        const auto sum = static_cast<Weight>(random() >> (24 + random() % 30));
        const auto weight = static_cast<Weight>(random() >> (30 + random() % 30));
        // Multiples of 2^-25 from 0.25 up to 1.
        const float entry = std::ldexp(static_cast<float>((1u << 23) + random() % (3u << 23)), -25);
        ASSERT_TRUE(isExactEntry(entry));
        ASSERT_EQ(addTruncatedAnyEntry(sum, weight, entry),
                  addTruncated(sum, weight, scaledEntry(entry)))
            << sum << " " << weight << " " << entry;
    }
}

TEST(ExactShare, AnyEntryEqualsTheExtendedAddition) {
    if (!kExtendedLongDouble) {
        GTEST_SKIP() << "long double is not the 80-bit extended type here";
    }
    std::mt19937_64 random(37);
    for (int i = 0; i < 200'000; ++i) {
        // Sums and weights up to 2^44 and 2^38, entries of 24 significant bits down to 2^-36: a
        // sum that needs more than 64 bits rounds before it is truncated.
        const auto sum = static_cast<Weight>(random() >> (20 + random() % 40));
        const auto weight = static_cast<Weight>(random() >> (26 + random() % 36));
        const float entry = std::ldexp(static_cast<float>((1u << 23) | (random() >> 41)),
                                       -static_cast<int>(24 + random() % 36));
        const long double extended =
            static_cast<long double>(sum) +
            static_cast<long double>(weight) * static_cast<long double>(entry);
        ASSERT_EQ(addTruncatedAnyEntry(sum, weight, entry), static_cast<Weight>(extended))
            << sum << " " << weight << " " << entry;
    }
}

TEST(ExactShare, AnyEntryAtItsEdges) {
    EXPECT_EQ(addTruncatedAnyEntry(7, 1'000, 0.0f), 7);
    EXPECT_EQ(addTruncatedAnyEntry(7, 0, 0.1f), 7);
    EXPECT_EQ(addTruncatedAnyEntry(0, 10, 0.1f), 1);  // 1.0000000149..., truncated
    EXPECT_EQ(addTruncatedAnyEntry(0, 1, 1.0f), 1);
    EXPECT_EQ(addTruncatedAnyEntry(5, 3, std::ldexp(1.0f, -37)), 5);
    EXPECT_THROW(addTruncatedAnyEntry(0, 1, std::ldexp(1.0f, -38)), std::invalid_argument);
    EXPECT_THROW(addTruncatedAnyEntry(0, 1, -0.5f), std::invalid_argument);
    EXPECT_THROW(addTruncatedAnyEntry(0, 1, std::nanf("")), std::invalid_argument);
    EXPECT_THROW(addTruncatedAnyEntry(0, 1, 2.0f), std::invalid_argument);
    EXPECT_THROW(addTruncatedAnyEntry(0, -1, 0.5f), std::invalid_argument);
    EXPECT_THROW(addTruncatedAnyEntry(-1, 1, 0.5f), std::invalid_argument);
}

// A table with entries below 0.25 gives the waiting values of the general path, and one of exact
// entries those of the fast path: the two agree where both apply.
TEST(ExactShare, JuegoWaitingValuesOfAnyTable) {
    RivalTantosWeight tantos{};
    for (std::size_t p = 0; p < 4; ++p) {
        for (std::size_t t = 2; t <= kMaxRivalTantos; ++t) {
            for (std::size_t j = 0; j < 4; ++j) {
                tantos[p][t][j] = static_cast<Weight>(1'000'003 * (p + 1) + 7'919 * t + 13 * j);
            }
        }
    }
    MatchWinTable low{};
    MatchWinTable exact{};
    for (std::size_t s = 0; s < 40; ++s) {
        low[s] = 0.1f + 0.003f * static_cast<float>(s);
        exact[s] = 0.5f + 0.0078125f * static_cast<float>(s);
    }
    std::array<Weight, 16> fromLow{};
    computeJuegoWait(1, 20, tantos, fromLow, low);
    for (std::size_t c = 0; c < 16; ++c) {
        Weight expected = 0;
        for (int i = 1; i <= kMaxRivalTantos; ++i) {
            const float entry = low[static_cast<std::size_t>(20 + i + 1 + 2)];
            expected = addTruncatedAnyEntry(
                expected, tantos[c / 4][static_cast<std::size_t>(i)][c % 4], entry);
        }
        EXPECT_EQ(fromLow[c], expected) << c;
    }
    std::array<Weight, 16> fromExact{};
    computeJuegoWait(1, 20, tantos, fromExact, exact);
    for (std::size_t c = 0; c < 16; ++c) {
        Weight expected = 0;
        for (int i = 1; i <= kMaxRivalTantos; ++i) {
            const float entry = exact[static_cast<std::size_t>(20 + i + 1 + 2)];
            expected = addTruncatedAnyEntry(
                expected, tantos[c / 4][static_cast<std::size_t>(i)][c % 4], entry);
        }
        EXPECT_EQ(fromExact[c], expected) << c;
    }
}

}  // namespace
}  // namespace mus39
