// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The whole derived 8-reyes table (long): the map's fixed point (the map applied once gives it
// back), as the backward induction makes every derived table; every deal analysed once on every
// core. The shipped 4-reyes table against its derivation is the target check_match_win_tables
// (tools/CMakeLists.txt): too long for the tests' run.
#include <gtest/gtest.h>

#include "solver/match_win_table.h"
#include "solver/own_hand/match_win_derivation.h"

namespace mus39 {
namespace {

void expectSameTable(const MatchWinColumns& got, const MatchWinColumns& expected) {
    for (std::size_t k = 0; k < got.mano.size(); ++k) {
        EXPECT_EQ(got.mano[k], expected.mano[k]) << "mano " << k;
        EXPECT_EQ(got.postre[k], expected.postre[k]) << "postre " << k;
    }
}

TEST(MatchWinTables, TheEightReyesDerivedTableIsTheMapsFixedPoint) {
    const EveryDeal deals = analyseEveryDeal(Reyes::kEight);
    const MatchWinColumns derived = derivedTable(deals);
    expectSameTable(appliedOnce(deals, derived), derived);
    // The built-in table agrees with it from 33 up, where it is the fixed point.
    const MatchWinColumns& builtIn = builtInMatchWinColumns();
    for (std::size_t k = 33; k < 40; ++k) {
        EXPECT_EQ(derived.mano[k], builtIn.mano[k]) << k;
        EXPECT_EQ(derived.postre[k], builtIn.postre[k]) << k;
    }
    // The mano wins ties: a team mano now is likelier to win than a team postre at every score.
    for (std::size_t k = 0; k < 40; ++k) {
        EXPECT_GT(derived.postre[k], derived.mano[k]) << k;
    }
}

}  // namespace
}  // namespace mus39
