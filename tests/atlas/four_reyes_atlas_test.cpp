// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The atlas of the 4-reyes deck, whose analyses are three to six times an 8-reyes one's (and forty
// times that sanitized, so these run in optimised builds only): its cases against the own-hand
// analysis, and the Chuleta's data shipped in data/atlas (made by `make atlas-data`) against the
// analysis of today's build on a fixed sample of its cases, two hands of each table from different
// groups of the sheet, the deck's first and last, twos and threes among them. The whole file is
// computed again and compared by the check_atlas_data target.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "atlas/atlas.h"
#include "atlas/run.h"
#include "cards/hand_table.h"
#include "report/sheet/sheet_file.h"
#include "support/atlas_cases.h"
#include "support/files.h"
#include "support/hands.h"

namespace mus39 {
namespace {

constexpr Rules kFourReyes{Reyes::kFour, MatchTo::k40};

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

int handOf(const Hand& hand) {
    const std::span<const HandFacts> hands = allHands(Reyes::kFour);
    return static_cast<int>(std::find_if(hands.begin(), hands.end(),
                                         [&](const HandFacts& h) { return h.cards == hand; }) -
                            hands.begin());
}

// The atlas's cases with 4 reyes, a match to 35 among them, against the own-hand analysis of each
// hand, seat and position computed on its own: a hand with a 2 and a 3, the deck's last hand.
TEST(FourReyesAtlas, CasesEqualTheOwnHandAnalysis) {
    const std::vector<AtlasGroup> groups{
        {handOf({1, 2, 3, 12}), 1, Position::kMano, kFourReyes},
        {DeckFacts<Reyes::kFour>::kHandCount - 1, 2, Position::kPostre, kFourReyes},
        {handOf({3, 3, 7, 10}), 2, Position::kMano, {Reyes::kFour, MatchTo::k35}},
    };
    const AtlasRun run = runAtlas(groups, {.jobs = 2});
    ASSERT_EQ(run.cases.size(), 40u + 40u + 35u);
    testing::expectCasesOfTheOwnHandAnalysis(groups, run);
}

TEST(FourReyesAtlas, ShippedFileHoldsTheAnalysisOnASample) {
    const std::optional<SheetData> data = readSheetFile(testing::readFile(MUS39_FOUR_REYES_ATLAS));
    ASSERT_TRUE(data) << MUS39_FOUR_REYES_ATLAS << " is not the page's atlas";
    EXPECT_EQ(data->rules, kFourReyes);
    ASSERT_EQ(data->scores, 40);
    ASSERT_EQ(data->hands.size(), 715u);
    ASSERT_EQ(data->margins.size(), 4u * 715u * 40u);
    const std::span<const HandFacts> hands = allHands(Reyes::kFour);
    for (std::size_t row = 0; row < 715; ++row) {
        ASSERT_EQ(data->hands[row], hands[at(sheetOrder(Reyes::kFour)[row])].cards) << row;
    }

    const struct {
        Hand hand;
        Position position;
        int seat;
    } sample[] = {
        {{1, 2, 3, 12}, Position::kMano, 1},   {{12, 12, 12, 12}, Position::kMano, 1},
        {{3, 11, 12, 12}, Position::kMano, 2}, {{4, 5, 6, 7}, Position::kMano, 2},
        {{2, 2, 7, 10}, Position::kPostre, 1}, {{1, 10, 11, 12}, Position::kPostre, 1},
        {{1, 1, 4, 5}, Position::kPostre, 2},  {{1, 1, 1, 1}, Position::kPostre, 2},
    };
    for (const auto& s : sample) {
        SCOPED_TRACE(testing::handText(s.hand));
        const auto row = std::find(data->hands.begin(), data->hands.end(), s.hand);
        ASSERT_NE(row, data->hands.end());
        const auto hand = std::find_if(hands.begin(), hands.end(),
                                       [&](const HandFacts& h) { return h.cards == s.hand; });
        const AtlasGroup group{static_cast<int>(hand - hands.begin()), s.seat, s.position,
                               kFourReyes};
        const std::vector<AtlasCase> cases = atlasGroupCases(group);
        ASSERT_EQ(cases.size(), 40u);
        for (const AtlasCase& c : cases) {
            SCOPED_TRACE(c.score);
            const std::size_t i =
                data->caseIndex(sheetTable(s.position, s.seat),
                                static_cast<int>(row - data->hands.begin()), c.score);
            // As docs/atlas.md writes a case: its opening byte, and the margin in hundredths of a
            // point.
            EXPECT_EQ(data->openings[i], testing::openingByte(c));
            EXPECT_EQ(data->margins[i],
                      std::isnan(c.margin) ? kSheetNoMargin : std::lround(c.margin * 10000.0));
        }
    }
}

}  // namespace
}  // namespace mus39
