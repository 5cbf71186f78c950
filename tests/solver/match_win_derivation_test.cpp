// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The match-win table as the analysis's fixed point: every 8-reyes deal of our eight cards once,
// then entries at a few scores; every 4-reyes deal for the openings at 38 and 39 alone. The
// built-in and the shipped tables hold there, where no entry is read; an entry reads only the
// entries above it; the entries are the same bits on any number of threads. About 27 s of
// processor time, 14 s on two cores. The whole derived 8-reyes table is a long check
// (match_win_tables_test.cpp), the whole 4-reyes one the target check_match_win_tables.
#include <gtest/gtest.h>

#include <thread>
#include <utility>
#include <vector>

#include "cards/dealing.h"
#include "cards/hand_table.h"
#include "solver/match_win_table.h"
#include "solver/own_hand/match_win_derivation.h"
#include "support/every_deal.h"

namespace mus39 {
namespace {

using testing::analysed;
using testing::everyDeal;

TEST(MatchWinDerivation, EveryDealOfOurEightCardsOnce) {
    EXPECT_EQ(everyDeal().reyes(), Reyes::kEight);
    EXPECT_EQ(everyDeal().dealCount(), 104'820);  // the pairs of hands one deck can deal
    EXPECT_EQ(everyDeal().totalWeight(), std::int64_t{91'390} * 58'905);  // C(40,4) x C(36,4)
}

// At 39 only Mayor is offered and at 38 Mayor and Pequeña: no entry of the table is read, and
// the built-in table is what the analysis gives there.
TEST(MatchWinDerivation, TheBuiltInTableHoldsAt38And39) {
    const MatchWinColumns& builtIn = builtInMatchWinColumns();
    for (const int score : {38, 39}) {
        for (const Position column : {Position::kMano, Position::kPostre}) {
            EXPECT_EQ(derivedEntry(everyDeal(), builtIn, column, score, 2),
                      builtIn.of(column)[static_cast<std::size_t>(score)])
                << positionName(column) << " " << score;
            // Reading no entry, they come the same out of an empty table.
            EXPECT_EQ(derivedEntry(everyDeal(), MatchWinColumns{}, column, score, 2),
                      builtIn.of(column)[static_cast<std::size_t>(score)]);
        }
    }
}

// An entry reads only the entries above it: from 3 above by the rule, from 4 above in fact, as
// the rivals always hold at least 2 tantos (the punto). Changing the others, or the other column,
// changes nothing; changing the first one read does.
TEST(MatchWinDerivation, AnEntryReadsOnlyTheEntriesAboveIt) {
    MatchWinColumns table = builtInMatchWinColumns();
    const float before = derivedEntry(everyDeal(), table, Position::kPostre, 30, 2);
    for (std::size_t k = 0; k <= 33; ++k) {
        table.mano[k] = 0.5f;
    }
    table.postre = {};
    EXPECT_EQ(derivedEntry(everyDeal(), table, Position::kPostre, 30, 2), before);
    table.mano[34] = 0.5f;
    EXPECT_LT(derivedEntry(everyDeal(), table, Position::kPostre, 30, 2), before);
}

// Entries below 0.25 are no whole multiples of 2^-25: the waiting values take them through the
// general path, and the map still gives an entry between 0 and 1.
TEST(MatchWinDerivation, ATableOfSmallEntries) {
    MatchWinColumns small;
    for (std::size_t k = 0; k < 40; ++k) {
        small.mano[k] = 0.01f * static_cast<float>(k + 1);
        small.postre[k] = 0.0123f * static_cast<float>(k + 1);
    }
    const float entry = derivedEntry(everyDeal(), small, Position::kMano, 10, 2);
    EXPECT_GT(entry, 0.0f);
    EXPECT_LT(entry, derivedEntry(everyDeal(), builtInMatchWinColumns(), Position::kMano, 10, 2));
}

// The mean is exact: one thread, two or as many as the machine has give the same bits.
TEST(MatchWinDerivation, TheSameBitsOnAnyNumberOfThreads) {
    const MatchWinColumns& builtIn = builtInMatchWinColumns();
    const int cores = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    for (const int score : {0, 25, 31}) {
        const float one = derivedEntry(everyDeal(), builtIn, Position::kMano, score, 1);
        EXPECT_EQ(derivedEntry(everyDeal(), builtIn, Position::kMano, score, 3), one) << score;
        EXPECT_EQ(derivedEntry(everyDeal(), builtIn, Position::kMano, score, cores), one) << score;
    }
    EXPECT_THROW(derivedEntry(everyDeal(), builtIn, Position::kMano, 40, 1), std::invalid_argument);
    EXPECT_THROW(derivedEntry(everyDeal(), builtIn, Position::kMano, -1, 1), std::invalid_argument);
}

// Deals analysed for the openings at 38 and 39 alone give those entries as every deal's analysis
// does, and refuse the others.
TEST(MatchWinDerivation, DealsFor38And39Alone) {
    const EveryDeal top = analyseEveryDeal(Reyes::kEight, 2, {}, DealScores::kOnly38And39);
    EXPECT_EQ(top.scores(), DealScores::kOnly38And39);
    EXPECT_EQ(top.dealCount(), everyDeal().dealCount());
    EXPECT_EQ(top.totalWeight(), everyDeal().totalWeight());
    for (const int score : {38, 39}) {
        for (const Position column : {Position::kMano, Position::kPostre}) {
            EXPECT_EQ(derivedEntry(top, MatchWinColumns{}, column, score, 2),
                      derivedEntry(everyDeal(), MatchWinColumns{}, column, score, 2));
        }
    }
    EXPECT_THROW(derivedEntry(top, builtInMatchWinColumns(), Position::kMano, 37, 2),
                 std::invalid_argument);
}

// The shipped 4-reyes table at 38 and 39, from every 4-reyes deal analysed for those alone
// (about 30 s of processor time; the whole table is the target check_match_win_tables).
TEST(MatchWinDerivation, TheFourReyesTableHoldsAt38And39) {
    const EveryDeal four = analyseEveryDeal(Reyes::kFour, 0, {}, DealScores::kOnly38And39);
    EXPECT_EQ(four.dealCount(), 497'925);
    EXPECT_EQ(four.totalWeight(), std::int64_t{91'390} * 58'905);
    const MatchWinColumns& shipped = fourReyesMatchWinColumns();
    for (const int score : {38, 39}) {
        for (const Position column : {Position::kMano, Position::kPostre}) {
            EXPECT_EQ(derivedEntry(four, MatchWinColumns{}, column, score),
                      shipped.of(column)[static_cast<std::size_t>(score)])
                << positionName(column) << " " << score;
        }
    }
}

// The progress comes on the calling thread, rising, ending at the total.
TEST(MatchWinDerivation, ProgressRisesToTheTotal) {
    const std::vector<std::pair<int, int>>& calls = analysed().progress;
    ASSERT_FALSE(calls.empty());
    EXPECT_TRUE(analysed().onCaller);
    EXPECT_EQ(calls.back(), (std::pair{660, 660}));  // 330 first hands in each position
    for (std::size_t i = 1; i < calls.size(); ++i) {
        EXPECT_GT(calls[i].first, calls[i - 1].first);
        EXPECT_EQ(calls[i].second, 660);
    }
}

}  // namespace
}  // namespace mus39
