// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <utility>
#include <variant>

#include "cards/hand_table.h"
#include "cards/partner_hands.h"
#include "cards/partner_signs.h"
#include "cards/sign_text.h"
#include "support/plain_signs.h"

namespace mus39 {
namespace {

Sign sign(SignKind kind, int count = 0) {
    return {kind, count};
}

// Every text form reads back to the same value, and the canonical form reads as the value again.
TEST(PartnerSigns, TextRoundTrip) {
    const struct {
        const char* text;
        SignTest test;
        const char* canonical;
    } cases[] = {
        {"reyes=0", {sign(SignKind::kReyes, 0), true}, "reyes=0"},
        {"reyes=4", {sign(SignKind::kReyes, 4), true}, "reyes=4"},
        {" Ases=2 ", {sign(SignKind::kAses, 2), true}, "ases=2"},
        {"pares", {sign(SignKind::kPares), true}, "pares"},
        {"MEDIAS", {sign(SignKind::kMedias), true}, "medias"},
        {"duples", {sign(SignKind::kDuples), true}, "duples"},
        {"juego", {sign(SignKind::kJuego), true}, "juego"},
        {"31", {sign(SignKind::k31), true}, "31"},
        {"ciego", {sign(SignKind::kCiego), true}, "ciego"},
        {"no-juego", {sign(SignKind::kJuego), false}, "no-juego"},
        {"No-Reyes=2", {sign(SignKind::kReyes, 2), false}, "no-reyes=2"},
        {"no-31", {sign(SignKind::k31), false}, "no-31"},
    };
    for (const auto& c : cases) {
        const auto parsed = parseSignTest(c.text);
        ASSERT_TRUE(std::holds_alternative<SignTest>(parsed)) << c.text;
        EXPECT_EQ(std::get<SignTest>(parsed), c.test) << c.text;
        EXPECT_EQ(signTestText(c.test), c.canonical);
        EXPECT_EQ(std::get<SignTest>(parseSignTest(c.canonical)), c.test);
        if (c.test.required) {
            EXPECT_EQ(std::get<Sign>(parseSign(c.text)), c.test.sign) << c.text;
        }
    }
}

TEST(PartnerSigns, ParseErrorsNameWhatIsWrong) {
    const struct {
        const char* text;
        bool excludedForm;  // parsed as a sign test, where "no-" is accepted
        RefusalKind kind;
        const char* given;
        int count;
    } cases[] = {
        {"", false, RefusalKind::kSignEmpty, "", 0},
        {"  ", true, RefusalKind::kSignEmpty, "", 0},
        {"rey", false, RefusalKind::kSignUnknown, "rey", 0},
        {"reyes", false, RefusalKind::kSignMissingCount, "reyes", 0},
        {"ases=", false, RefusalKind::kSignCountNotNumber, "ases=", 0},
        {"reyes=x", false, RefusalKind::kSignCountNotNumber, "reyes=x", 0},
        {"reyes=-1", false, RefusalKind::kSignCountNotNumber, "reyes=-1", 0},
        {"reyes=5", false, RefusalKind::kSignCountOutOfRange, "reyes=5", 5},
        {"no-ases=12", true, RefusalKind::kSignCountOutOfRange, "no-ases=12", 12},
        {"juego=1", false, RefusalKind::kSignUnexpectedCount, "juego=1", 0},
        {"no-juego", false, RefusalKind::kSignExcludedHere, "no-juego", 0},
        {"no-no-juego", true, RefusalKind::kSignUnknown, "no-no-juego", 0},
        {"no-", true, RefusalKind::kSignEmpty, "", 0},
    };
    for (const auto& c : cases) {
        const Refusal got = c.excludedForm ? std::get<Refusal>(parseSignTest(c.text))
                                           : std::get<Refusal>(parseSign(c.text));
        EXPECT_EQ(got.kind, c.kind) << c.text;
        EXPECT_EQ(got.count, c.count) << c.text;
        if (c.kind != RefusalKind::kSignEmpty) {
            EXPECT_EQ(got.text, c.given) << c.text;
        }
    }
}

// Worked by hand: which of the signs without a count each hand shows, and its reyes and ases.
TEST(PartnerSigns, WhatEachHandShows) {
    using K = SignKind;
    const struct {
        Hand hand;
        std::vector<Sign> holds;  // of pares, medias, duples, juego, 31, 30, 29, ciego
        int reyes;
        int ases;
    } cases[] = {
        {{7, 7, 7, 10}, {sign(K::kPares), sign(K::kMedias), sign(K::kJuego), sign(K::k31)}, 0, 0},
        {{10, 7, 7, 7}, {sign(K::kPares), sign(K::kMedias), sign(K::kJuego), sign(K::k31)}, 0, 0},
        {{5, 5, 5, 5}, {sign(K::kPares), sign(K::kDuples)}, 0, 0},
        {{12, 1, 12, 1}, {sign(K::kPares), sign(K::kDuples)}, 2, 2},
        {{1, 4, 5, 6}, {sign(K::kCiego)}, 0, 1},
        {{1, 10, 11, 12}, {sign(K::kJuego), sign(K::k31)}, 1, 1},
        {{5, 5, 10, 10}, {sign(K::kPares), sign(K::kDuples), sign(K::k30)}, 0, 0},
        {{10, 11, 12, 12}, {sign(K::kPares), sign(K::kJuego)}, 2, 0},
        {{12, 12, 12, 12}, {sign(K::kPares), sign(K::kDuples), sign(K::kJuego)}, 4, 0},
        {{1, 1, 1, 4}, {sign(K::kPares), sign(K::kMedias)}, 0, 3},
        {{12, 7, 1, 11}, {sign(K::kCiego)}, 1, 1},                // 28 points: no sign of it
        {{6, 4, 10, 10}, {sign(K::kPares), sign(K::k30)}, 0, 0},  // 30 with a pair
        {{7, 12, 6, 7}, {sign(K::kPares), sign(K::k30)}, 1, 0},   // 30: 7 + 7 + 6 + 10
        {{4, 5, 10, 10}, {sign(K::kPares), sign(K::k29)}, 0, 0},  // 29 with a pair
        {{12, 4, 5, 10}, {sign(K::kCiego), sign(K::k29)}, 1, 0},  // 29 without pares
        {{12, 1, 10, 10}, {sign(K::kPares), sign(K::k31), sign(K::kJuego)}, 1, 1},  // 31
        {{7, 7, 7, 7}, {sign(K::kPares), sign(K::kDuples)}, 0, 0},                  // 28: no juego
        {{7, 10, 11, 6}, {sign(K::kJuego)}, 0, 0},                                  // 33
        {{1, 1, 1, 1}, {sign(K::kPares), sign(K::kDuples)}, 0, 4},
    };
    const std::vector<Sign> tested{sign(K::kPares), sign(K::kMedias), sign(K::kDuples),
                                   sign(K::kJuego), sign(K::k31),     sign(K::k30),
                                   sign(K::k29),    sign(K::kCiego)};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        for (const Sign& s : tested) {
            const bool expected = std::find(c.holds.begin(), c.holds.end(), s) != c.holds.end();
            EXPECT_EQ(holdsSign(c.hand, s), expected) << i << " " << signText(s);
            EXPECT_EQ(passes(c.hand, {s, true}), expected) << i << " " << signText(s);
            EXPECT_EQ(passes(c.hand, {s, false}), !expected) << i << " no-" << signText(s);
        }
        for (int k = 0; k <= kMaxSignCount; ++k) {
            EXPECT_EQ(holdsSign(c.hand, sign(K::kReyes, k)), k == c.reyes) << i;
            EXPECT_EQ(holdsSign(c.hand, sign(K::kAses, k)), k == c.ases) << i;
        }
    }
}

// Every hand, in the order the table keeps it and reversed, against the signs written out from
// its cards (support/plain_signs.h); a list of tests holds exactly when each of them does.
TEST(PartnerSigns, EveryHandShowsWhatItsCardsShow) {
    const std::vector<Sign> signs = testing::everySign();
    for (const HandFacts& h : allHands()) {
        const Hand reversed{h.cards[3], h.cards[2], h.cards[1], h.cards[0]};
        for (const Sign& s : signs) {
            const bool expected = testing::plainHolds(h.cards, s);
            EXPECT_EQ(holdsSign(h.cards, s), expected) << signText(s);
            EXPECT_EQ(holdsSign(reversed, s), expected) << signText(s);
            EXPECT_TRUE(passes(reversed, {s, expected})) << signText(s);
            EXPECT_FALSE(passes(reversed, {s, !expected})) << signText(s);
        }
        // Everything true of the hand passes; the same with any one test turned round does not.
        PartnerSigns known;
        for (const Sign& s : signs) {
            known.push_back({s, testing::plainHolds(h.cards, s)});
        }
        EXPECT_TRUE(passesAll(reversed, known));
        for (SignTest& t : known) {
            t.required = !t.required;
            EXPECT_FALSE(passesAll(reversed, known)) << signTestText(t);
            t.required = !t.required;
        }
    }
    EXPECT_TRUE(passesAll({1, 4, 5, 6}, {}));
}

// A partner hand either shows a sign or does not: for each sign, the hands kept with it and those
// kept with its negation are apart (each shows the sign or not by its cards) and together weigh
// C(36, 4) = 58,905, the ways to deal four of the 36 cards I do not hold; a kept hand keeps the
// weight it has without signs. Two signs split the hands of the first the same way.
TEST(PartnerHands, ASignSplitsThePartnerHandsInTwo) {
    const Hand hands[] = {{1, 4, 5, 6}, {1, 1, 1, 1},  {12, 12, 12, 12},
                          {4, 4, 4, 4}, {7, 7, 7, 10}, {5, 6, 10, 12}};
    const auto weight = [](const Hand& mine, const PartnerSigns& s) {
        return partnerHands(mine, s).totalWeight();
    };
    for (const Hand& mine : hands) {
        const PartnerHands all = partnerHands(mine, {});
        EXPECT_EQ(all.totalWeight(), 58'905);
        std::array<int, kHandCount> weightOf{};
        for (int i = 0; i < all.count; ++i) {
            const PartnerHand& p = all.hands[static_cast<std::size_t>(i)];
            EXPECT_GT(p.weight, 0);
            weightOf[static_cast<std::size_t>(p.hand)] = p.weight;
        }
        for (const Sign& s : testing::everySign()) {
            std::int64_t total = 0;
            int count = 0;
            for (const bool required : {true, false}) {
                const PartnerHands kept = partnerHands(mine, {{s, required}});
                total += kept.totalWeight();
                count += kept.count;
                for (int i = 0; i < kept.count; ++i) {
                    const PartnerHand& p = kept.hands[static_cast<std::size_t>(i)];
                    const Hand& cards = allHands()[static_cast<std::size_t>(p.hand)].cards;
                    EXPECT_EQ(testing::plainHolds(cards, s), required) << signText(s);
                    EXPECT_EQ(p.weight, weightOf[static_cast<std::size_t>(p.hand)]);
                }
            }
            EXPECT_EQ(total, 58'905) << signText(s);
            EXPECT_EQ(count, all.count) << signText(s);
        }
        for (const auto& [first, second] :
             {std::pair{sign(SignKind::kPares), sign(SignKind::kJuego)},
              std::pair{sign(SignKind::kDuples), sign(SignKind::kAses, 2)},
              std::pair{sign(SignKind::kReyes, 1), sign(SignKind::k30)}}) {
            EXPECT_EQ(weight(mine, {{first, true}, {second, true}}) +
                          weight(mine, {{first, true}, {second, false}}),
                      weight(mine, {{first, true}}))
                << signText(first) << " " << signText(second);
        }
    }
}

TEST(PartnerHands, SignsAtTheirEdges) {
    const auto only = [](const Hand& mine, const PartnerSigns& s) {
        const PartnerHands kept = partnerHands(mine, s);
        return kept.count == 1 ? kept.hands[0] : PartnerHand{-1, 0};
    };
    // Holding four aces, the partner can still hold the other four, in one way only.
    const PartnerHand aces = only({1, 1, 1, 1}, {{sign(SignKind::kAses, 4), true}});
    EXPECT_EQ(allHands()[static_cast<std::size_t>(aces.hand)].cards, (Hand{1, 1, 1, 1}));
    EXPECT_EQ(aces.weight, 1);
    EXPECT_EQ(only({1, 4, 5, 6}, {{sign(SignKind::kAses, 4), true}}).weight, 35);  // C(7, 4)
    EXPECT_EQ(only({12, 12, 12, 12}, {{sign(SignKind::kReyes, 4), true}}).weight, 1);
    EXPECT_EQ(only({1, 4, 5, 6}, {{sign(SignKind::kReyes, 4), true}}).weight, 70);  // C(8, 4)

    // No reyes: every hand without a 12, C(28, 4) ways from the 28 other cards.
    EXPECT_EQ(partnerHands({1, 4, 5, 6}, {{sign(SignKind::kReyes, 0), true}}).totalWeight(),
              20'475);
    // Contradictions keep nothing.
    const std::vector<PartnerSigns> none{
        {{sign(SignKind::kPares), true}, {sign(SignKind::kCiego), true}},
        {{sign(SignKind::k31), true}, {sign(SignKind::kJuego), false}},
        {{sign(SignKind::kMedias), true}, {sign(SignKind::kDuples), true}},
        {{sign(SignKind::kReyes, 2), true}, {sign(SignKind::kReyes, 3), true}},
        {{sign(SignKind::kPares), true}, {sign(SignKind::kPares), false}},
    };
    for (const PartnerSigns& s : none) {
        EXPECT_EQ(partnerHands({1, 4, 5, 6}, s).count, 0) << signTestText(s[0]);
    }
}

}  // namespace
}  // namespace mus39
