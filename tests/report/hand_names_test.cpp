// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include <gtest/gtest.h>

#include <stdexcept>

#include "report/words/hand_names.h"

namespace mus39 {
namespace {

// Cards may come in any order; equal ones are gathered into one group and the groups follow card
// value in the order asked, so {7, 1, 10, 4} high first reads jack, 7, 4, ace. A lone card takes
// an article in English and none in Spanish.
TEST(HandNames, Hands) {
    const struct {
        Hand hand;
        NameOrder order;
        const char* en;
        const char* es;
    } cases[] = {
        {{11, 12, 12, 12},
         NameOrder::kHighFirst,
         "three kings and a knight",
         "tres reyes y caballo"},
        {{12, 12, 12, 12}, NameOrder::kHighFirst, "four kings", "cuatro reyes"},
        {{1, 1, 12, 12}, NameOrder::kHighFirst, "two kings and two aces", "dos reyes y dos ases"},
        {{7, 1, 10, 4},
         NameOrder::kHighFirst,
         "a jack, a 7, a 4 and an ace",
         "sota, siete, cuatro y as"},
        {{1, 1, 1, 4}, NameOrder::kLowFirst, "three aces and a 4", "tres ases y cuatro"},
        {{6, 6, 5, 5}, NameOrder::kLowFirst, "two 5s and two 6s", "dos cincos y dos seises"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(handName(c.hand, c.order, Language::kEnglish), c.en);
        EXPECT_EQ(handName(c.hand, c.order, Language::kSpanish), c.es);
    }
}

// In these rows a pair is the card times 10, medias the card times 1000, and duples the higher
// pair times 10000 plus the lower: kings and knights give 120 * 10000 + 110 = 1200110. Equal
// pairs, as in 1200120, name the card once.
TEST(HandNames, ParesAndJuego) {
    const struct {
        int value;
        const char* en;
        const char* es;
    } pares[] = {
        {10, "pair of aces", "par de ases"},
        {120, "pair of kings", "par de reyes"},
        {7000, "medias of 7s", "medias de sietes"},
        {1200110, "duples, kings and knights", "duples de reyes y caballos"},
        {500040, "duples, 5s and 4s", "duples de cincos y cuatros"},
        {1200120, "duples of kings", "duples de reyes"},
    };
    for (const auto& c : pares) {
        EXPECT_EQ(paresName(c.value, Language::kEnglish), c.en) << c.value;
        EXPECT_EQ(paresName(c.value, Language::kSpanish), c.es) << c.value;
    }
    // Points times 10 is the value except where rank departs from points: 31 beats 32, which beats
    // 40, so they take 420, 410 and 400. The 31 of three 7s and a jack stands above them at 10000.
    // From 300 down the name is punto.
    const struct {
        int value;
        const char* en;
        const char* es;
    } juego[] = {
        {10000, "31 of three 7s and a jack", "31 de tres sietes y sota"},
        {420, "31", "31"},
        {410, "32", "32"},
        {400, "40", "40"},
        {330, "33", "33"},
        {300, "punto 30", "punto 30"},
        {40, "punto 4", "punto 4"},
    };
    for (const auto& c : juego) {
        EXPECT_EQ(juegoName(c.value, Language::kEnglish), c.en) << c.value;
        EXPECT_EQ(juegoName(c.value, Language::kSpanish), c.es) << c.value;
    }
    // Zero matches none of the forms above, so it must throw rather than give an empty name.
    EXPECT_THROW(paresName(0, Language::kSpanish), std::invalid_argument);
    // A 2 and a 3 are cards of the 4-reyes deck; an 8 is no card of either.
    EXPECT_EQ(handName({1, 2, 3, 4}, NameOrder::kHighFirst, Language::kEnglish),
              "a 4, a 3, a 2 and an ace");
    // Twos and threes keep their own names and places here, though in play they may count as aces
    // and kings.
    EXPECT_EQ(handName({2, 2, 3, 12}, NameOrder::kLowFirst, Language::kSpanish),
              "dos doses, tres y rey");
    EXPECT_THROW(handName({1, 8, 3, 4}, NameOrder::kHighFirst, Language::kEnglish),
                 std::invalid_argument);
}

}  // namespace
}  // namespace mus39
