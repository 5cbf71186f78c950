// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// What the tests say of any tallies of rival deals, whatever the deck: the sum of two sets of
// deals' counted tallies, and the sums every enumeration keeps.

#include <gtest/gtest.h>

#include <numeric>

#include "solver/tallies.h"

namespace mus39::testing {

// Every tally counted deal by deal (the waiting weights take a larger-of and are no such sum).
inline RivalDealTallies plus(RivalDealTallies a, const RivalDealTallies& b) {
    a.totalWeight += b.totalWeight;
    a.winsMayor += b.winsMayor;
    a.winsPequena += b.winsPequena;
    for (std::size_t i = 0; i < 4; ++i) {
        a.paresCaseWeight[i] += b.paresCaseWeight[i];
        a.paresWins[i] += b.paresWins[i];
    }
    for (std::size_t i = 0; i < 16; ++i) {
        a.juegoCaseWeight[i] += b.juegoCaseWeight[i];
        a.juegoWins[i] += b.juegoWins[i];
    }
    for (std::size_t p = 0; p < 4; ++p) {
        for (std::size_t t = 0; t <= kMaxRivalTantos; ++t) {
            for (std::size_t j = 0; j < 4; ++j) {
                a.rivalTantosWeight[p][t][j] += b.rivalTantosWeight[p][t][j];
            }
        }
    }
    return a;
}

// Situations add up to every deal, each Pares situation to its Juego situations and its rows of
// rival tantos; no win exceeds its situation; nothing is bet in NONO.
inline void expectTalliesAddUp(const RivalDealTallies& t) {
    const auto sum = [](const auto& a) { return std::accumulate(a.begin(), a.end(), Weight{0}); };
    EXPECT_EQ(sum(t.paresCaseWeight), t.totalWeight);
    EXPECT_EQ(sum(t.juegoCaseWeight), t.totalWeight);
    EXPECT_LE(t.winsMayor, t.totalWeight);
    EXPECT_LE(t.winsPequena, t.totalWeight);
    EXPECT_EQ(t.paresWins[0], 0);
    for (std::size_t p = 0; p < 4; ++p) {
        Weight slice = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            const std::size_t c = 4 * p + j;
            slice += t.juegoCaseWeight[c];
            EXPECT_LE(t.juegoWins[c], t.juegoCaseWeight[c]);
            Weight rows = 0;
            for (std::size_t tantos = 0; tantos <= kMaxRivalTantos; ++tantos) {
                rows += t.rivalTantosWeight[p][tantos][j];
            }
            EXPECT_EQ(rows, t.juegoCaseWeight[c]);
        }
        EXPECT_EQ(slice, t.paresCaseWeight[p]);
        EXPECT_LE(t.paresWins[p], t.paresCaseWeight[p]);
    }
}

}  // namespace mus39::testing
