// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "solver/choices.h"

namespace mus39 {
namespace {

using O = Opening;

// The offer shrinks near the end of the game: everything up to 37, no Esperar and no Pares or
// Juego decisions at 38, and Mayor alone at 39. Both sides of the change at 38 are tested.
TEST(Choices, WhatEachScoreOffers) {
    const struct {
        int score;
        std::vector<Opening> openings;
        bool paresAndJuego;
    } cases[] = {
        {0, {O::kMayor, O::kEsperar, O::kPequena}, true},
        {37, {O::kMayor, O::kEsperar, O::kPequena}, true},
        {38, {O::kMayor, O::kPequena}, false},
        {39, {O::kMayor}, false},
    };
    for (const auto& c : cases) {
        const Offer offer = offeredDecisions(c.score);
        EXPECT_EQ(offer.openings(), c.openings) << c.score;
        EXPECT_EQ(offer.paresAndJuego, c.paresAndJuego) << c.score;
    }
}

// Fills in just the score and the three opening values. Mind the argument order: mayor, esperar,
// pequena.
DecisionValues values(int score, double mayor, double esperar, double pequena) {
    DecisionValues d;
    d.score = score;
    d.probMayor = mayor;
    d.probEsperar = esperar;
    d.probPequena = pequena;
    return d;
}

// Results are compared as vectors, so order counts: ties come out as Mayor, Esperar, Pequeña. At
// 38 the 0.9 of Esperar is passed over and 0.7 wins; at 39 Mayor wins with 0.5, the lowest of the
// three.
TEST(Choices, BestOpeningsAreEveryTiedOfferedDecision) {
    const struct {
        DecisionValues values;
        std::vector<Opening> best;
    } cases[] = {
        {values(20, 0.5, 0.9, 0.7), {O::kEsperar}},
        {values(20, 0.7, 0.6, 0.7), {O::kMayor, O::kPequena}},  // a tie: both best
        {values(20, 0.4, 0.4, 0.4), {O::kMayor, O::kEsperar, O::kPequena}},
        // Esperar is worth most but not offered at 38, nor Pequeña at 39.
        {values(38, 0.5, 0.9, 0.7), {O::kPequena}},
        {values(39, 0.5, 0.9, 0.7), {O::kMayor}},
        // A value that does not exist is never best.
        {values(20, 0.5, std::nan(""), 0.3), {O::kMayor}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(bestOpenings(c.values), c.best)
            << c.values.score << " " << c.values.probMayor << " " << c.values.probEsperar;
    }
}

// A tie marks both choices as best. A situation with no value, NaN on both sides, marks neither,
// so two false flags are a valid result that callers must expect.
TEST(Choices, BestOfAColumn) {
    const struct {
        double bet;
        double wait;
        bool betBest;
        bool waitBest;
    } cases[] = {
        {0.6, 0.4, true, false},
        {0.4, 0.6, false, true},
        {0.5, 0.5, true, true},
        {std::nan(""), std::nan(""), false, false},
    };
    for (const auto& c : cases) {
        const ColumnBest best = bestOfColumn(c.bet, c.wait);
        EXPECT_EQ(best.bet, c.betBest) << c.bet << " " << c.wait;
        EXPECT_EQ(best.wait, c.waitBest) << c.bet << " " << c.wait;
    }
}

}  // namespace
}  // namespace mus39
