// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The 4-reyes deck: ten values of four cards each, 715 hands, and every lance, every tantos and
// every sign of its hands against a plain restatement from the cards (the order of the ranks,
// the shape of the pares, the points), never the lance numbers themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <optional>
#include <ostream>
#include <set>
#include <tuple>
#include <variant>

#include "cards/baraja.h"
#include "cards/combinaciones.h"
#include "cards/dealing.h"
#include "cards/hand_table.h"
#include "cards/lances.h"
#include "cards/partner_hands.h"
#include "cards/partner_signs.h"
#include "cards/sign_text.h"
#include "cards/typed_input.h"
#include "solver/request.h"
#include "support/plain_signs.h"

namespace mus39 {
namespace {

constexpr Reyes kFour = Reyes::kFour;
constexpr Rules kFourReyes{.reyes = Reyes::kFour};

// The ranks from the lowest up, as Mayor counts them the other way.
constexpr std::array<int, 10> kRanks{1, 2, 3, 4, 5, 6, 7, 10, 11, 12};

using Plain = std::array<int, 4>;

Plain descending(const Hand& h) {
    Plain v = h;
    std::sort(v.rbegin(), v.rend());
    return v;
}

// Pares as a player ranks it: duples (two pairs, four of a kind as a pair over itself) over
// medias over a pair, then by the values.
std::tuple<int, int, int> plainPares(const Hand& h) {
    std::array<int, 13> count{};
    for (const int v : h) {
        ++count[static_cast<std::size_t>(v)];
    }
    std::vector<int> pairs;
    int three = 0;
    for (int v = 12; v >= 1; --v) {
        const int c = count[static_cast<std::size_t>(v)];
        if (c == 4) {
            return {3, v, v};
        }
        if (c == 3) {
            three = v;
        }
        if (c == 2) {
            pairs.push_back(v);
        }
    }
    if (pairs.size() == 2) {
        return {3, pairs[0], pairs[1]};
    }
    if (three != 0) {
        return {2, three, 0};
    }
    if (pairs.size() == 1) {
        return {1, pairs[0], 0};
    }
    return {0, 0, 0};
}

// Juego as a player ranks it: three 7s and a sota above all, then 31, 32, 40 down to 33; below
// 31 points there is no juego and the punto counts, more points better.
int plainJuegoRank(const Hand& h) {
    Hand sorted = h;
    std::sort(sorted.begin(), sorted.end());
    if (sorted == Hand{7, 7, 7, 10}) {
        return 1000;
    }
    const int points = testing::plainPoints(h);
    if (points == 31) {
        return 999;
    }
    if (points == 32) {
        return 998;
    }
    if (points > 32) {
        return 900 + points;
    }
    return points;
}

template <typename T>
int compare(const T& a, const T& b) {
    return a < b ? -1 : b < a ? 1 : 0;
}

int sign(std::int64_t x) {
    return x < 0 ? -1 : x > 0 ? 1 : 0;
}

TEST(FourReyesDeck, TenValuesOfFourCards) {
    const Counts counts = Baraja(kFour).counts();
    for (int v = 1; v <= 12; ++v) {
        const bool held = std::find(kRanks.begin(), kRanks.end(), v) != kRanks.end();
        EXPECT_EQ(counts[static_cast<std::size_t>(v - 1)], held ? 4 : 0) << v;
        EXPECT_EQ(isDeckValue(v, kFour), held) << v;
        EXPECT_EQ(deckCount(v, kFour), held ? 4 : 0) << v;
    }
    EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), 0), 40);
    // The 8-reyes deck is the one the plain constructor gives.
    EXPECT_EQ(Baraja(Reyes::kEight).counts(), Baraja().counts());
    EXPECT_FALSE(isDeckValue(0, kFour));
    EXPECT_FALSE(isDeckValue(13, kFour));
}

TEST(FourReyesDeck, The715HandsInWalkOrder) {
    const auto hands = allHands(kFour);
    ASSERT_EQ(hands.size(), 715u);  // C(13, 4)
    EXPECT_EQ(handCount(kFour), 715);
    EXPECT_EQ(allHands(Reyes::kEight).size(), 330u);
    std::set<Hand> seen;
    Hand walk = kFirstHand;
    for (const HandFacts& h : hands) {
        EXPECT_EQ(h.cards, walk);
        EXPECT_TRUE(std::is_sorted(h.cards.begin(), h.cards.end()));
        EXPECT_TRUE(std::all_of(h.cards.begin(), h.cards.end(),
                                [](int v) { return isDeckValue(v, kFour); }));
        EXPECT_TRUE(seen.insert(h.cards).second);
        Combinaciones::nextHand(walk, kFour);
    }
    EXPECT_EQ(hands.front().cards, kFirstHand);
    EXPECT_EQ(hands.back().cards, kLastHand);
    EXPECT_EQ(walk, kFirstHand);  // one step past the last hand wraps
}

// Every four cards of the 40 are one hand's: the weights of the 715 add up to C(40, 4), and once
// a hand is out, those of the 36 left to C(36, 4).
TEST(FourReyesDeck, WeightsAddUpToTheFourCardSets) {
    const Counts full = Baraja(kFour).counts();
    std::int64_t total = 0;
    for (const HandFacts& h : allHands(kFour)) {
        const int ways = waysToDeal(h.cards, full);
        EXPECT_GT(ways, 0);
        EXPECT_LE(ways, 256);  // four values of four cards, one of each
        total += ways;
    }
    EXPECT_EQ(total, 91'390);
    for (const Hand& mine : {Hand{1, 1, 1, 1}, Hand{2, 3, 10, 12}, Hand{7, 7, 11, 11}}) {
        EXPECT_EQ(partnerHands(mine, {}, kFour).totalWeight(), 58'905) << mine[0];
    }
    EXPECT_EQ(waysToDeal({2, 2, 2, 2}, full), 1);
    EXPECT_EQ(waysToDeal({1, 2, 3, 12}, full), 256);
    EXPECT_EQ(waysToDeal({12, 12, 12, 12}, full), 1);  // 8 reyes would deal it 70 ways
}

// Each lance orders every pair of hands as the plain rule does; ties only between equal hands
// for Mayor and Pequeña, and between hands of the same plain rank for Pares and Juego.
TEST(FourReyesDeck, LanceOrderOfEveryPairOfHands) {
    const auto hands = allHands(kFour);
    for (const HandFacts& a : hands) {
        const Plain aDown = descending(a.cards);
        const auto aPares = plainPares(a.cards);
        const int aJuego = plainJuegoRank(a.cards);
        for (const HandFacts& b : hands) {
            const int mayor = compare(aDown, descending(b.cards));
            ASSERT_EQ(sign(a.keyMayor - b.keyMayor), mayor) << a.cards[0] << b.cards[0];
            // Pequeña: the lowest cards first, lower better.
            const int pequena = -compare(a.cards, b.cards);
            ASSERT_EQ(sign(a.keyPequena - b.keyPequena), pequena);
            ASSERT_EQ(sign(a.valuePares - b.valuePares), compare(aPares, plainPares(b.cards)));
            ASSERT_EQ(sign(a.valueJuego - b.valueJuego), compare(aJuego, plainJuegoRank(b.cards)));
        }
    }
}

TEST(FourReyesDeck, TantosAndHoldingsOfEveryHand) {
    for (const HandFacts& h : allHands(kFour)) {
        const int shape = std::get<0>(plainPares(h.cards));
        EXPECT_EQ(holdsPares(h.valuePares), shape > 0);
        EXPECT_EQ(h.tantosPares, shape);
        const int points = testing::plainPoints(h.cards);
        EXPECT_EQ(holdsJuego(h.valueJuego), points >= 31);
        EXPECT_EQ(h.tantosJuego, points == 31 ? 3 : points > 31 ? 2 : 0);
    }
}

// A 2 and a 3 count as themselves: 3, 10, 10, 10 has 33 points and juego, where with 8 reyes
// (a 3 is a rey) the same cards make 40.
TEST(FourReyesDeck, TwosAndThreesCountTheirPoints) {
    EXPECT_EQ(valueJuego({3, 10, 10, 10}), 330);
    EXPECT_EQ(valueJuego({2, 3, 10, 10}), 250);
    EXPECT_EQ(valueJuego({1, 10, 10, 10}), 420);  // 31
    EXPECT_EQ(tantosJuego({2, 2, 2, 3}), 0);
    EXPECT_EQ(valuePares({2, 2, 3, 3}), (3 * 10000 + 2) * 10);
    EXPECT_GT(keyMayor({3, 3, 3, 3}), keyMayor({2, 2, 2, 2}));
    EXPECT_GT(keyMayor({1, 1, 1, 4}), keyMayor({3, 3, 3, 3}));  // a 4 beats every 3
    EXPECT_GT(keyPequena({1, 2, 2, 2}), keyPequena({2, 2, 2, 2}));
}

// The signs count the 12s as reyes and the 1s as ases: a 3 is no rey, a 2 no as.
TEST(FourReyesDeck, EveryHandShowsWhatItsCardsShow) {
    for (const HandFacts& h : allHands(kFour)) {
        for (const Sign& s : testing::everySign()) {
            ASSERT_EQ(holdsSign(h.cards, s), testing::plainHolds(h.cards, s))
                << signText(s) << " " << h.cards[0] << h.cards[1] << h.cards[2] << h.cards[3];
        }
    }
    EXPECT_TRUE(holdsSign({3, 3, 12, 12}, {SignKind::kReyes, 2}));
    EXPECT_TRUE(holdsSign({2, 2, 2, 1}, {SignKind::kAses, 1}));
}

// For each sign, the partner hands that show it and those that do not are the hands without
// it, weight for weight.
TEST(FourReyesDeck, ASignSplitsThePartnerHandsInTwo) {
    const Hand mine{1, 2, 3, 12};
    const PartnerHands all = partnerHands(mine, {}, kFour);
    EXPECT_EQ(all.reyes, kFour);
    for (const Sign& s : testing::everySign()) {
        const PartnerHands shown = partnerHands(mine, {{s, true}}, kFour);
        const PartnerHands notShown = partnerHands(mine, {{s, false}}, kFour);
        EXPECT_EQ(shown.count + notShown.count, all.count) << signText(s);
        EXPECT_EQ(shown.totalWeight() + notShown.totalWeight(), all.totalWeight()) << signText(s);
    }
}

struct Checked {
    Hand player1;
    Hand player2;
    int score;
    Rules rules;
    std::optional<RefusalKind> fault;  // none: accepted
};

void PrintTo(const Checked& r, std::ostream* os) {
    for (const auto* hand : {&r.player1, &r.player2}) {
        for (const int v : *hand) {
            *os << v << ' ';
        }
        *os << "/ ";
    }
    *os << "score " << r.score << ", " << reyesCount(r.rules.reyes) << " reyes to "
        << matchPoints(r.rules.to);
}

class FourReyesRequests : public ::testing::TestWithParam<Checked> {};

TEST_P(FourReyesRequests, CheckedForTheDeckAndTheMatch) {
    const Checked& c = GetParam();
    Request r;
    r.player1 = c.player1;
    r.player2 = c.player2;
    r.score = c.score;
    r.rules = c.rules;
    const std::optional<Refusal> refused = checkRequest(r);
    EXPECT_EQ(refused.has_value(), c.fault.has_value());
    if (refused && c.fault) {
        EXPECT_EQ(refused->kind, *c.fault);
    }
}

constexpr Rules kTo30{.to = MatchTo::k30};
constexpr Rules kFourTo35{.reyes = Reyes::kFour, .to = MatchTo::k35};

INSTANTIATE_TEST_SUITE_P(
    FourReyesDeck, FourReyesRequests,
    ::testing::Values(
        Checked{{1, 2, 3, 12}, {2, 3, 4, 5}, 0, kFourReyes, std::nullopt},
        Checked{{1, 2, 3, 12}, {2, 3, 4, 5}, 0, kStandardRules, RefusalKind::kIllegalValue},
        Checked{{2, 2, 2, 4}, {2, 3, 4, 5}, 0, kFourReyes, std::nullopt},
        Checked{{2, 2, 2, 4}, {2, 2, 4, 5}, 0, kFourReyes, RefusalKind::kTooManyOfValue},
        Checked{{1, 1, 1, 1}, {1, 4, 5, 6}, 0, kFourReyes, RefusalKind::kTooManyOfValue},
        Checked{{1, 1, 1, 1}, {1, 4, 5, 6}, 0, kStandardRules, std::nullopt},
        Checked{{1, 4, 8, 9}, {1, 4, 5, 6}, 0, kFourReyes, RefusalKind::kIllegalValue},
        Checked{{1, 4, 5, 6}, {1, 4, 5, 6}, 29, kTo30, std::nullopt},
        Checked{{1, 4, 5, 6}, {1, 4, 5, 6}, 30, kTo30, RefusalKind::kScoreOutOfRange},
        Checked{{1, 4, 5, 6}, {1, 4, 5, 6}, 34, kFourTo35, std::nullopt},
        Checked{{1, 4, 5, 6}, {1, 4, 5, 6}, 35, kFourTo35, RefusalKind::kScoreOutOfRange},
        Checked{{1, 4, 5, 6}, {1, 4, 5, 6}, 39, kStandardRules, std::nullopt},
        Checked{{1, 4, 5, 6}, {1, 4, 5, 6}, -1, kTo30, RefusalKind::kScoreOutOfRange}));

TEST(FourReyesDeck, ScoreRangesOfEachMatch) {
    EXPECT_EQ(playedScores(kStandardRules), (ScoreRange{0, 39}));
    EXPECT_EQ(standardScores(kStandardRules), (ScoreRange{0, 39}));
    EXPECT_EQ(playedScores(kTo30), (ScoreRange{0, 29}));
    EXPECT_EQ(standardScores(kTo30), (ScoreRange{10, 39}));
    EXPECT_EQ(playedScores(kFourTo35), (ScoreRange{0, 34}));
    EXPECT_EQ(standardScores(kFourTo35), (ScoreRange{5, 39}));
    EXPECT_EQ(std::get<int>(readScore(" 29 ", kTo30)), 29);
    EXPECT_EQ(std::get<Refusal>(readScore("30", kTo30)).kind, RefusalKind::kScoreOutOfRange);
}

}  // namespace
}  // namespace mus39
