// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include <gtest/gtest.h>

#include "cards/baraja.h"
#include "cards/dealing.h"
#include "cards/hand_table.h"

namespace mus39 {
namespace {

// Each set of four cards belongs to exactly one sorted hand, so over a deck of n cards this sum
// must equal C(n, 4). A missing, repeated or misweighted row of the table breaks the equality.
int sumOverAllHands(const Counts& deck) {
    int sum = 0;
    for (const HandFacts& h : allHands()) {
        sum += waysToDeal(h.cards, deck);
    }
    return sum;
}

TEST(DealingWeights, FactorialAndBinomial) {
    // A negative argument gives 0 instead of failing. 12! is the largest factorial a 32-bit int
    // holds, as 13! is 6,227,020,800.
    EXPECT_EQ(factorial(-1), 0);
    EXPECT_EQ(factorial(0), 1);
    EXPECT_EQ(factorial(1), 1);
    EXPECT_EQ(factorial(8), 40320);
    EXPECT_EQ(factorial(12), 479001600);
    EXPECT_EQ(binomial(3, 4), 0);
    EXPECT_EQ(binomial(-1, 2), 0);
    EXPECT_EQ(binomial(8, 2), 28);
    EXPECT_EQ(binomial(8, 4), 70);
    EXPECT_EQ(binomial(4, 4), 1);
}

TEST(DealingWeights, FullDeck) {
    // A weight multiplies, for each value in the hand, the ways to choose its copies: 1, 1, 4, 5
    // gives C(8, 2) * 4 * 4 = 28 * 16 = 448, and 4, 5, 5, 6 gives 4 * C(4, 2) * 4 = 96.
    const struct {
        Hand hand;
        int ways;
    } cases[] = {
        {{1, 1, 1, 1}, 70},     {{4, 4, 4, 4}, 1},   {{1, 1, 1, 12}, 448}, {{1, 12, 12, 12}, 448},
        {{1, 1, 12, 12}, 784},  {{1, 1, 4, 5}, 448}, {{4, 5, 5, 6}, 96},   {{4, 5, 6, 7}, 256},
        {{1, 4, 10, 12}, 1024}, {{4, 4, 5, 5}, 36},  {{4, 5, 6, 6}, 96},
    };
    const Baraja full;
    for (const auto& c : cases) {
        EXPECT_EQ(waysToDeal(Jugador(c.hand), full), c.ways);
    }
    int largest = 0;
    for (const HandFacts& h : allHands()) {
        largest = std::max(largest, waysToDeal(h.cards, full.counts()));
    }
    // Reached with four different values that include both 1 and 12, the two with eight cards: 8 *
    // 4 * 4 * 8.
    EXPECT_EQ(largest, 1024);
}

TEST(DealingWeights, AllHandsAddUpToTheFourCardSets) {
    Baraja deck;
    EXPECT_EQ(sumOverAllHands(deck.counts()), 91390);  // C(40, 4)
    deck.removeHand(Jugador(1, 4, 5, 6));
    deck.removeHand(Jugador(7, 10, 11, 12));
    EXPECT_EQ(sumOverAllHands(deck.counts()), 35960);  // C(32, 4)
    // The earlier removals left seven 1s and seven 12s, so no count goes negative here; the C(n,
    // 4) equality needs that.
    deck.removeHand(Jugador(1, 1, 12, 12));
    EXPECT_EQ(sumOverAllHands(deck.counts()), 20475);  // C(28, 4)
}

TEST(DealingWeights, DepletedDecks) {
    // One 7 left.
    Counts oneSeven = Baraja().counts();
    // Counts are indexed by value minus one, so the 7s sit at index 6.
    oneSeven[6] = 1;
    EXPECT_EQ(waysToDeal({7, 7, 10, 11}, oneSeven), 0);
    EXPECT_EQ(waysToDeal({7, 7, 7, 7}, oneSeven), 0);
    EXPECT_EQ(waysToDeal({4, 5, 6, 7}, oneSeven), 4 * 4 * 4 * 1);
    // No 10 left.
    Counts noTens = Baraja().counts();
    noTens[9] = 0;
    for (const HandFacts& h : allHands()) {
        const bool hasTen =
            h.cards[0] == 10 || h.cards[1] == 10 || h.cards[2] == 10 || h.cards[3] == 10;
        if (hasTen) {
            EXPECT_EQ(waysToDeal(h.cards, noTens), 0);
        } else {
            EXPECT_GT(waysToDeal(h.cards, noTens), 0);
        }
    }
    // Our players hold five 6s: any hand with a 6, once or more, weighs 0; the others are
    // untouched.
    Baraja minusOneSix;
    minusOneSix.removeHand(Jugador(6, 6, 6, 6));
    minusOneSix.removeHand(Jugador(1, 4, 5, 6));
    EXPECT_EQ(minusOneSix.counts()[5], -1);
    for (const Hand& h : {Hand{6, 10, 11, 12}, Hand{6, 6, 7, 7}, Hand{1, 6, 6, 6}, Hand{6, 6, 6, 6},
                          Hand{1, 1, 6, 12}, Hand{4, 5, 6, 7}}) {
        EXPECT_EQ(waysToDeal(h, minusOneSix.counts()), 0);
    }
    EXPECT_EQ(waysToDeal({7, 10, 11, 12}, minusOneSix.counts()), 4 * 4 * 4 * 8);
}

TEST(DealingWeights, OutOfOrderHands) {
    // a, a, b, a matches no row of the table: it weighs 0 instead of reading nonsense.
    EXPECT_EQ(waysToDeal({4, 4, 5, 4}, Baraja().counts()), 0);
    // Values no deck holds have no cards.
    EXPECT_EQ(waysToDeal({0, 4, 5, 6}, Baraja().counts()), 0);
    // 13 would index one past the last count, and the 0 above one before the first.
    EXPECT_EQ(waysToDeal({4, 5, 6, 13}, Baraja().counts()), 0);
}

}  // namespace
}  // namespace mus39
