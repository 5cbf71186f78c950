// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The atlas's cases against the own-hand analysis, as the atlas's tests check them under any rules.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <variant>
#include <vector>

#include "atlas/atlas.h"
#include "atlas/run.h"
#include "cards/hand_table.h"
#include "solver/engine/team_analysis.h"
#include "support/hands.h"
#include "support/values.h"

namespace mus39::testing {

namespace atlas_cases {
inline std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}
}  // namespace atlas_cases

// The byte of the plane of openings that docs/atlas.md gives a case: the best openings, and the
// shade of the margin plus one (under 1, 1 to 3, 3 to 10, 10 or more points; 0 for no margin).
inline std::uint8_t openingByte(const AtlasCase& c) {
    const double points = 100 * c.margin;
    const int shade = std::isnan(c.margin) ? -1
                      : points >= 10       ? 3
                      : points >= 3        ? 2
                      : points >= 1        ? 1
                                           : 0;
    return static_cast<std::uint8_t>(c.best | (shade + 1) << 3);
}

// The plan code of a column holds what its two values and the team's block say.
inline void expectPlanMatches(PlanCode code, double bet, double wait, BetBlock block) {
    if (std::isnan(bet) || std::isnan(wait)) {
        EXPECT_EQ(code, PlanCode::kUnreached);
        return;
    }
    switch (block) {
        case BetBlock::kNoPares:
            EXPECT_EQ(code, PlanCode::kWaitNoPares);
            return;
        case BetBlock::kRivalsNoPares:
            EXPECT_EQ(code, PlanCode::kWaitRivalsNoPares);
            return;
        case BetBlock::kNoJuego:
            EXPECT_EQ(code, PlanCode::kWaitNoJuego);
            return;
        case BetBlock::kRivalsNoJuego:
            EXPECT_EQ(code, PlanCode::kWaitRivalsNoJuego);
            return;
        case BetBlock::kNone:
            break;
    }
    EXPECT_EQ(code, bet > wait ? PlanCode::kBet : bet < wait ? PlanCode::kWait : PlanCode::kEither);
}

// Each case of a run against the own-hand analysis of the same hand, seat and position under the
// same rules, computed on its own, score by score: a case's score is the players' count, which the
// analysis reads as the standard score of the match.
inline void expectCasesOfTheOwnHandAnalysis(const std::vector<AtlasGroup>& groups,
                                            const AtlasRun& run) {
    ASSERT_FALSE(run.stopped);
    std::size_t first = 0;
    for (const AtlasGroup& group : groups) {
        const Rules& rules = group.rules;
        const Hand& hand = allHands(rules.reyes)[atlas_cases::at(group.hand)].cards;
        const auto analysis = std::get<TeamAnalysis>(
            ownHandAnalysis(hand, group.seat, group.position, {}, {}, rules));
        const int scores = maxRivalScore(rules) + 1;
        ASSERT_LE(first + atlas_cases::at(scores), run.cases.size());
        for (int score = 0; score < scores; ++score) {
            SCOPED_TRACE(::testing::Message()
                         << "hand " << testing::handText(hand) << " seat " << group.seat << " "
                         << positionName(group.position) << " score " << score << " reyes "
                         << reyesCount(rules.reyes) << " to " << matchPoints(rules.to));
            const AtlasCase& c = run.cases[first + atlas_cases::at(score)];
            ASSERT_EQ(c.group, group);
            ASSERT_EQ(c.score, score);
            const int standard = standardScore(rules, score);
            const TeamValues v = teamValuesAt(analysis, standard);
            const Offer offer = offeredDecisions(standard);
            std::vector<double> offered;
            for (const Opening o : kOpenings) {
                const double direct = v.opening[atlas_cases::at(static_cast<int>(o))];
                EXPECT_TRUE(same(c.opening[atlas_cases::at(static_cast<int>(o))],
                                 offer.offers(o) ? direct : NAN));
                if (offer.offers(o)) {
                    offered.push_back(direct);
                }
            }
            const double top = *std::max_element(offered.begin(), offered.end());
            for (const Opening o : kOpenings) {
                EXPECT_EQ(c.isBest(o), offer.offers(o) &&
                                           v.opening[atlas_cases::at(static_cast<int>(o))] == top);
            }
            std::sort(offered.begin(), offered.end(), std::greater<>());
            EXPECT_TRUE(same(c.margin, offered.size() > 1 ? offered[0] - offered[1] : NAN));

            ASSERT_EQ(c.hasPlan, offer.paresAndJuego);
            if (!c.hasPlan) {
                continue;
            }
            for (std::size_t pp = 0; pp < 2; ++pp) {
                for (int p = 0; p < 4; ++p) {
                    expectPlanMatches(c.pares[pp][atlas_cases::at(p)],
                                      v.pares[pp].bet[atlas_cases::at(p)],
                                      v.pares[pp].wait[atlas_cases::at(p)],
                                      paresBetBlock({v.pares[pp].ourPares, false}, p));
                }
            }
            for (std::size_t d = 0; d < kDeclarations; ++d) {
                for (int s = 0; s < 16; ++s) {
                    expectPlanMatches(
                        c.juego[d][atlas_cases::at(s)], v.juego[d].bet[atlas_cases::at(s)],
                        v.juego[d].wait[atlas_cases::at(s)], juegoBetBlock(v.juego[d].ours, s));
                }
            }
        }
        first += atlas_cases::at(scores);
    }
    EXPECT_EQ(first, run.cases.size());
}

}  // namespace mus39::testing
