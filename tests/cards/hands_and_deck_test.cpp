// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <vector>

#include "cards/baraja.h"
#include "cards/combinaciones.h"
#include "cards/equipo.h"
#include "cards/hand_table.h"
#include "cards/jugador.h"

namespace mus39 {
namespace {

// A step raises the rightmost card that is not yet 12 to the next legal value and copies that
// value to every place on its right: 1, 4, 12, 12 becomes 1, 5, 5, 5. From 7 the next value is 10,
// and the last hand wraps to the first.
TEST(HandsAndDeck, NextHandSteps) {
    const struct {
        Hand from;
        Hand to;
    } cases[] = {
        {{1, 1, 1, 1}, {1, 1, 1, 4}},     {{1, 1, 1, 7}, {1, 1, 1, 10}},
        {{1, 1, 1, 12}, {1, 1, 4, 4}},    {{1, 4, 12, 12}, {1, 5, 5, 5}},
        {{1, 12, 12, 12}, {4, 4, 4, 4}},  {{7, 12, 12, 12}, {10, 10, 10, 10}},
        {{12, 12, 12, 12}, {1, 1, 1, 1}}, {{11, 11, 11, 12}, {11, 11, 12, 12}},
    };
    for (const auto& c : cases) {
        // nextHand changes its argument in place, so it works on a copy of the row.
        Hand h = c.from;
        Combinaciones::nextHand(h);
        EXPECT_EQ(h, c.to);
    }
}

TEST(HandsAndDeck, FullWalkVisitsEveryHandOnceAndWraps) {
    Hand h = kFirstHand;
    std::set<Hand> seen{h};
    int calls = 0;
    while (h != kLastHand) {
        Combinaciones::nextHand(h);
        ++calls;
        EXPECT_TRUE(std::is_sorted(h.begin(), h.end()));
        EXPECT_TRUE(std::all_of(h.begin(), h.end(), isLegalValue));
        seen.insert(h);
        // Stops a walk that never meets kLastHand. It has to be an ASSERT, which leaves the test;
        // an EXPECT would report the failure and go on looping.
        ASSERT_LE(calls, 400);
    }
    // Sorted hands of four from eight values number C(11, 4) = 330, and going from the first to
    // the last takes one step fewer.
    EXPECT_EQ(calls, 329);
    EXPECT_EQ(seen.size(), 330u);  // sorted hands: distinct tuples are distinct multisets
    Combinaciones::nextHand(h);
    EXPECT_EQ(h, kFirstHand);
}

TEST(HandsAndDeck, HandTableFollowsTheWalk) {
    Hand h = kFirstHand;
    for (const HandFacts& facts : allHands()) {
        EXPECT_EQ(facts.cards, h);
        EXPECT_EQ(facts.keyMayor, Jugador(h).keyMayor());
        EXPECT_EQ(facts.valueJuego, Jugador(h).valueJuego());
        Combinaciones::nextHand(h);
    }
    // A table cut short would still match the walk row by row, so its end is checked separately.
    EXPECT_EQ(allHands().back().cards, kLastHand);
}

TEST(HandsAndDeck, CombinacionesStartsBothHandsAtTheFirstHand) {
    Combinaciones c;
    // Moves hand1 away from its starting value; otherwise a reset that did nothing would pass.
    c.hand1 = {4, 5, 6, 7};
    c.resetHand1();
    EXPECT_EQ(c.hand1, kFirstHand);
    EXPECT_EQ(Combinaciones().hand2, kFirstHand);
}

TEST(HandsAndDeck, JugadorKeepsOrderAndSetCardsTakesOnlyFour) {
    Jugador j(12, 1, 7, 4);
    EXPECT_EQ(j.getCards(), (std::vector<int>{12, 1, 7, 4}));
    EXPECT_EQ(Jugador().getCards(), (std::vector<int>{0, 0, 0, 0}));

    // Any size but four is refused, and a refused call must leave the previous hand whole, not
    // partly overwritten.
    const struct {
        std::vector<int> values;
        bool accepted;
    } cases[] = {{{1, 4, 5}, false}, {{1, 4, 5, 6, 7}, false}, {{}, false}, {{5, 5, 6, 6}, true}};
    for (const auto& c : cases) {
        Jugador h(12, 1, 7, 4);
        EXPECT_EQ(h.setCards(c.values), c.accepted);
        EXPECT_EQ(h.getCards(), c.accepted ? c.values : std::vector<int>({12, 1, 7, 4}));
    }
}

TEST(HandsAndDeck, CardCounts) {
    // Twelve counts, indexed by value minus one: the 1s at index 0 and the 12s at index 11.
    std::vector<int> expected(12, 0);
    expected[0] = 2;
    expected[11] = 2;
    EXPECT_EQ(Jugador(1, 1, 12, 12).cardCounts(), expected);
    std::vector<int> fives(12, 0);
    fives[4] = 4;
    EXPECT_EQ(Jugador(5, 5, 5, 5).cardCounts(), fives);
    // A value no deck holds is not counted anywhere.
    EXPECT_EQ(Jugador(0, 13, -1, 99).cardCounts(), std::vector<int>(12, 0));
}

// Each setter replaces its own player: the team's numbers follow the new hand in that seat.
TEST(HandsAndDeck, SettersReplaceTheirOwnPlayer) {
    Equipo team(Jugador(1, 4, 5, 6), Jugador(7, 10, 11, 12), 17, 1);
    EXPECT_EQ(team.getJugador1(), Jugador(1, 4, 5, 6));
    EXPECT_EQ(team.getJugador2(), Jugador(7, 10, 11, 12));
    EXPECT_EQ(team.getTantos(), 17);
    EXPECT_EQ(team.getMano(), 1);
    // No hand has a higher Mayor key, so the seat holding the kings decides the team's number and
    // its bonus shows which seat that is.
    const std::int64_t kings = Jugador(12, 12, 12, 12).keyMayor();
    team.setJugador1(Jugador(12, 12, 12, 12));
    EXPECT_EQ(team.teamKeyMayor(), kings + 4);  // the first seat's bonus
    // Takes the kings out of the first seat. Left there, they would keep the result at kings + 4
    // and hide what setJugador2 does.
    team.setJugador1(Jugador(1, 4, 5, 6));
    team.setJugador2(Jugador(12, 12, 12, 12));
    EXPECT_EQ(team.teamKeyMayor(), kings + 2);  // the second seat's
    EXPECT_EQ(team.getJugador1(), Jugador(1, 4, 5, 6));
}

TEST(HandsAndDeck, FullDeck) {
    const std::vector<int> counts = Baraja().getCounts();
    // Eight 1s, eight 12s and four each of six other values make 40; the zeros are the values 2,
    // 3, 8 and 9.
    EXPECT_EQ(counts, (std::vector<int>{8, 0, 0, 4, 4, 4, 4, 0, 0, 4, 4, 8}));
    EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), 0), 40);
}

TEST(HandsAndDeck, RemoveAndRestore) {
    Baraja deck;
    deck.removeHand(Jugador(1, 1, 12, 12));
    EXPECT_EQ(deck.getCounts()[0], 6);
    EXPECT_EQ(deck.getCounts()[11], 6);
    deck.restoreHand(Jugador(1, 1, 12, 12));
    EXPECT_EQ(deck.getCounts(), Baraja().getCounts());
}

TEST(HandsAndDeck, RemovingMoreThanTheDeckHoldsGoesNegative) {
    Baraja deck;
    deck.removeHand(Jugador(1, 1, 1, 1));
    deck.removeHand(Jugador(1, 1, 1, 1));
    deck.removeHand(Jugador(1, 4, 5, 6));
    // 8 - 4 - 4 - 1 = -1. The count is not clamped at 0, which is why restoring the last hand
    // brings it back to exactly 0; a clamped count would end at 1.
    EXPECT_EQ(deck.getCounts()[0], -1);
    deck.restoreHand(Jugador(1, 4, 5, 6));
    EXPECT_EQ(deck.getCounts()[0], 0);
}

TEST(HandsAndDeck, ValuesOutsideTheDeckTouchNoCount) {
    Baraja deck;
    deck.removeHand(Jugador(0, -5, 13, 1000));
    EXPECT_EQ(deck.getCounts(), Baraja().getCounts());
    // A vector shorter than twelve is filled up with zeros.
    Baraja fromCounts(std::vector<int>{1, 2});
    EXPECT_EQ(fromCounts.getCounts(), (std::vector<int>{1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace mus39
