// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include <gtest/gtest.h>

#include <numeric>

#include "requests.h"
#include "solver/analysis.h"
#include "solver/exact_share.h"
#include "solver/explain.h"

namespace mus39 {
namespace {

using testing::cards;
using testing::variedHands;

template <typename Group>
Weight sum(const std::vector<Group>& groups) {
    return std::accumulate(groups.begin(), groups.end(), Weight{0},
                           [](Weight s, const Group& g) { return s + g.weight; });
}

bool holdsPares(const OurTeamNumbers& n) {
    return n.valuePares1 >= 10 || n.valuePares2 >= 10;
}
bool holdsJuego(const OurTeamNumbers& n) {
    return n.valueJuego1 >= 310 || n.valueJuego2 >= 310;
}

// Every deal a bet loses is in exactly one group: the lists add up to the lost weight.
TEST(Explain, GroupsAddUpToTheLostWeight) {
    for (const auto& hands : variedHands()) {
        for (const int mano : {1, 0}) {
            const HandsAnalysis a = analyseHands(cards(hands, mano));
            const RivalDealTallies& t = a.tallies;
            const BeatenBy b = whatBeatsUs(a);
            SCOPED_TRACE(::testing::Message()
                         << hands.player1[0] << hands.player1[1] << hands.player1[2]
                         << hands.player1[3] << " mano " << mano);
            EXPECT_EQ(sum(b.mayor), t.totalWeight - t.winsMayor);
            EXPECT_EQ(sum(b.pequena), t.totalWeight - t.winsPequena);
            EXPECT_TRUE(b.pares[0].empty());
            for (std::size_t p = 1; p < 4; ++p) {
                EXPECT_EQ(sum(b.pares[p]), t.paresCaseWeight[p] - t.paresWins[p]) << p;
                if (!holdsPares(a.ours)) {
                    EXPECT_EQ(sum(b.pares[p]), t.paresCaseWeight[p]) << p;  // every deal
                }
            }
            for (std::size_t c = 0; c < 16; ++c) {
                EXPECT_EQ(sum(b.juego[c]), t.juegoCaseWeight[c] - t.juegoWins[c]) << c;
                if (!holdsJuego(a.ours) && c % 4 != 0) {
                    EXPECT_EQ(sum(b.juego[c]), t.juegoCaseWeight[c]) << c;  // a rival holds juego
                }
            }
            // Heaviest first, ties by hand ascending.
            for (std::size_t i = 1; i < b.mayor.size(); ++i) {
                EXPECT_TRUE(b.mayor[i - 1].weight > b.mayor[i].weight ||
                            (b.mayor[i - 1].weight == b.mayor[i].weight &&
                             b.mayor[i - 1].hand < b.mayor[i].hand));
            }
        }
    }
}

TEST(Explain, WhatBeatsUsWorkedByHand) {
    // Eight kings: no rival hand beats us at Mayor, in either position; eight aces, at Pequeña.
    for (const int mano : {1, 0}) {
        EXPECT_TRUE(whatBeatsUs(analyseHands(cards({{12, 12, 12, 12}, {12, 12, 12, 12}}, mano)))
                        .mayor.empty());
        EXPECT_TRUE(
            whatBeatsUs(analyseHands(cards({{1, 1, 1, 1}, {1, 1, 1, 1}}, mano))).pequena.empty());
    }
    // Postre with 12, 12, 12, 11 (seat bonus 3): five kings and three knights are left. Four kings
    // beat us from either rival seat: 5 x C(28, 4) deals each, 204,750. Three kings and a knight
    // beat us only from the first rival seat (4 against 3): 10 x 3 x C(28, 4) = 614,250.
    const BeatenBy b = whatBeatsUs(analyseHands(cards({{12, 12, 12, 11}, {4, 5, 6, 7}}, 0)));
    ASSERT_EQ(b.mayor.size(), 2u);
    EXPECT_EQ(b.mayor[0].hand, (Hand{11, 12, 12, 12}));
    EXPECT_EQ(b.mayor[0].weight, 614'250);
    EXPECT_EQ(b.mayor[1].hand, (Hand{12, 12, 12, 12}));
    EXPECT_EQ(b.mayor[1].weight, 204'750);
    // Mano (bonus 4): only four kings beat us.
    const BeatenBy mano = whatBeatsUs(analyseHands(cards({{12, 12, 12, 11}, {4, 5, 6, 7}}, 1)));
    ASSERT_EQ(mano.mayor.size(), 1u);
    EXPECT_EQ(mano.mayor[0].hand, (Hand{12, 12, 12, 12}));
}

// The ranking, the best and the margin agree with the values the faces show.
TEST(Explain, MarginsAndBestAgreeWithTheValues) {
    const HandsAnalysis a = analyseHands(cards({{1, 1, 12, 12}, {4, 7, 10, 10}}, 1));
    for (const int score : {0, 20, 37, 38, 39}) {
        const DecisionValues d = decideAt(a, score);
        const Explanation e = explain(a, d);
        const std::vector<Opening> offered = offeredDecisions(score).openings();
        EXPECT_EQ(e.opening.best, bestOpenings(d)) << score;
        ASSERT_EQ(e.opening.order.size(), offered.size()) << score;
        for (std::size_t i = 1; i < e.opening.order.size(); ++i) {
            EXPECT_GE(openingValue(d, e.opening.order[i - 1]), openingValue(d, e.opening.order[i]));
        }
        if (offered.size() == 1) {
            EXPECT_FALSE(e.opening.margin.has_value()) << score;
        } else {
            ASSERT_TRUE(e.opening.margin.has_value()) << score;
            EXPECT_EQ(*e.opening.margin,
                      openingValue(d, e.opening.order[0]) - openingValue(d, e.opening.order[1]));
        }
    }
    // Each Pares entry is its own situation's, worked out from the command's figures for these
    // hands at 20: wait in NONO (nothing to bet: the rivals hold no pares) and SISI, bet in NOSI
    // and SINO, where our duples win more than waiting is worth.
    const DecisionValues d = decideAt(a, 20);
    const Explanation e = explain(a, d);
    const std::vector<Choice> wait{Choice::kWait};
    const std::vector<Choice> bet{Choice::kBet};
    EXPECT_EQ(e.pares[0].ranking.best, wait);
    EXPECT_EQ(e.pares[0].betBlock, BetBlock::kRivalsNoPares);
    EXPECT_FALSE(e.pares[0].ranking.margin.has_value());  // one choice: no margin
    EXPECT_EQ(e.pares[1].ranking.best, bet);
    EXPECT_EQ(e.pares[2].ranking.best, bet);
    EXPECT_EQ(e.pares[3].ranking.best, wait);
    EXPECT_EQ(e.pares[1].ranking.margin, d.probPares[1] - d.probParesWait[1]);
    EXPECT_EQ(e.pares[3].ranking.margin, d.probParesWait[3] - d.probPares[3]);
    EXPECT_EQ(e.pares[1].weight, a.tallies.paresCaseWeight[1]);
    EXPECT_EQ(e.juego[1].ranking.best, bet);  // NONO/NOSI: our 31 against one rival juego
    EXPECT_NE(e.pares[1].ranking.margin, e.juego[1].ranking.margin);
    EXPECT_NE(e.pares[1].likelihood, e.juego[1].likelihood);
    // At 38 Mayor and Pequeña are worth the same here: both best, a margin of 0.
    const Explanation tie = explain(a, decideAt(a, 38));
    EXPECT_EQ(tie.opening.best, (std::vector<Opening>{Opening::kMayor, Opening::kPequena}));
    EXPECT_EQ(tie.opening.margin, 0.0);
    // A situation no deal reaches has no value, so no best and no margin.
    const HandsAnalysis empty = analyseHands(cards({{10, 10, 10, 10}, {11, 11, 11, 11}}, 1));
    const Explanation none = explain(empty, decideAt(empty, 5));
    EXPECT_TRUE(none.juego[1].ranking.best.empty());
    EXPECT_FALSE(none.juego[1].ranking.margin.has_value());
    EXPECT_EQ(none.juego[1].likelihood, 0.0);
}

// The margin is the best value's lead over the next one, not over the last: with three different
// values (Esperar, then Pequeña, then Mayor) the two differ.
TEST(Explain, OpeningMarginIsOverTheNextDecision) {
    const HandsAnalysis a = analyseHands(cards({{1, 4, 5, 6}, {7, 10, 11, 12}}, 1));
    const DecisionValues d = decideAt(a, 20);
    const Explanation e = explainDecisions(a, d);
    ASSERT_EQ(e.opening.order,
              (std::vector<Opening>{Opening::kEsperar, Opening::kPequena, Opening::kMayor}));
    EXPECT_EQ(e.opening.margin, d.probEsperar - d.probPequena);
    EXPECT_NE(e.opening.margin, d.probEsperar - d.probMayor);
}

// A bet the team cannot make is never best and has no margin: waiting is the only choice.
TEST(Explain, BetsTheTeamCannotMake) {
    // No pares; juego of 37.
    const HandsAnalysis a = analyseHands(cards({{1, 4, 5, 6}, {7, 10, 11, 12}}, 1));
    const Explanation e = explainDecisions(a, decideAt(a, 20));
    for (const SituationExplanation& s : e.pares) {
        EXPECT_EQ(s.betBlock, BetBlock::kNoPares);
        EXPECT_EQ(s.ranking.best, std::vector<Choice>{Choice::kWait});
        EXPECT_EQ(s.ranking.order, std::vector<Choice>{Choice::kWait});
        EXPECT_FALSE(s.ranking.margin.has_value());
    }
    EXPECT_EQ(e.juego[4].betBlock, BetBlock::kRivalsNoJuego);
    EXPECT_EQ(e.juego[5].betBlock, BetBlock::kNone);
    EXPECT_EQ(e.juego[4].lance, JuegoLance::kJuego);
    // Each Juego situation's share of its Pares situation.
    EXPECT_EQ(e.juego[6].withinPares,
              shareOf(a.tallies.juegoCaseWeight[6], a.tallies.paresCaseWeight[1]));
}

TEST(Explain, LikelihoodOfEachSituation) {
    const HandsAnalysis a = analyseHands(cards({{1, 4, 5, 6}, {7, 10, 11, 12}}, 1));
    const Explanation e = explain(a, decideAt(a, 20));
    // 132,873,750 of 736,281,000 deals leave neither rival with pares.
    EXPECT_EQ(e.pares[0].weight, 132'873'750);
    EXPECT_DOUBLE_EQ(e.pares[0].likelihood, 132'873'750.0 / 736'281'000.0);
    double total = 0.0;
    for (const SituationExplanation& s : e.juego) {
        total += s.likelihood;
    }
    EXPECT_NEAR(total, 1.0, 1e-12);
}

TEST(Explain, BestRangesOverTheScores) {
    const HandsAnalysis a = analyseHands(cards({{1, 1, 12, 12}, {4, 7, 10, 10}}, 1));
    const std::vector<BestRange> ranges = bestRanges(sweepScores(a));
    ASSERT_EQ(ranges.size(), 3u);
    EXPECT_EQ(ranges[0].from, 0);
    EXPECT_EQ(ranges[0].to, 37);
    EXPECT_EQ(ranges[0].best, std::vector<Opening>{Opening::kEsperar});
    EXPECT_EQ(ranges[1].from, 38);
    EXPECT_EQ(ranges[1].to, 38);
    EXPECT_EQ(ranges[1].best, (std::vector<Opening>{Opening::kMayor, Opening::kPequena}));
    EXPECT_EQ(ranges[2].from, 39);
    EXPECT_EQ(ranges[2].best, std::vector<Opening>{Opening::kMayor});
}

}  // namespace
}  // namespace mus39
