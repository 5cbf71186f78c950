// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include <gtest/gtest.h>

#include "report/answer/answer.h"
#include "report/text/progress_text.h"
#include "report/text/text.h"
#include "report/text/tips.h"
#include "report/trainer/trainer_json.h"
#include "support/requests.h"

namespace mus39 {
namespace {

// The window's tooltips say why a bet cannot be made instead of ranking it.
TEST(Tips, ReasonWhereTheTeamCannotBet) {
    const Answer answer = testing::answerTo(
        testing::bothHands({1, 4, 5, 6}, {7, 10, 11, 12}, 20, Position::kMano), Holdings::kInclude);
    const NumberStyle es{Language::kSpanish, ','};
    EXPECT_EQ(paresTip(answer, 1, Choice::kBet, es),
              "Situación NOSI: 24,8 % de los repartos\nNo se puede apostar: sin pares");
    EXPECT_EQ(paresTip(answer, 1, Choice::kWait, es),
              "Situación NOSI: 24,8 % de los repartos\nEsperar es la única opción: sin pares");
    const std::string bet = juegoTip(answer, 5, Choice::kBet, es);
    EXPECT_NE(bet.find("Le ganan:"), std::string::npos) << bet;
    EXPECT_EQ(juegoTip(answer, 4, Choice::kBet, es).find("Le ganan"), std::string::npos);
}

// The cost shown and the verdict never disagree: near a threshold the figure takes the decimals
// it needs to fall on the verdict's side of it.
TEST(Trainer, CostFigureAgreesWithTheVerdict) {
    const NumberStyle es{Language::kSpanish, ','};
    const struct {
        double cost;
        const char* shown;
    } cases[] = {
        {2.0016, "2,002"},  {1.9996, "2,0"}, {0.523, "0,52"}, {0.5, "0,5"},
        {0.5004, "0,5004"}, {5.04, "5,04"},  {26.0, "26,0"},  {0.0, "0,0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(costFigure(c.cost, es), c.shown) << c.cost;
    }
}

// A long run's progress names its command and what it counts, in the user's language.
TEST(Progress, WhatEachRunCounts) {
    const Progress atlas{Counted::kAtlasCases, 10560, 52800, 10.0};
    EXPECT_EQ(progressLine(atlas, Language::kEnglish),
              "atlas: 10560 of 52800 cases (20%), 1056 cases/s, 0:40 left");
    EXPECT_EQ(progressLine(atlas, Language::kSpanish),
              "atlas: 10560 de 52800 casos (20 %), 1056 casos/s, quedan 0:40");
    EXPECT_EQ(progressLine({Counted::kTableHands, 330, 660, 2.0}, Language::kEnglish),
              "table: 330 of 660 hands (50%), 165 hands/s, 0:02 left");
    EXPECT_EQ(progressLine({Counted::kTableEntries, 0, 80, 0.0}, Language::kSpanish),
              "table: 0 de 80 entradas (0 %), 0 entradas/s, quedan ?");
    EXPECT_EQ(
        progressBar({Counted::kTableEntries, 40, 80, 2.0}, 10, Language::kSpanish),
        "[\u2588\u2588\u2588\u2588\u2588\u2591\u2591\u2591\u2591\u2591]  50 %  20 entradas/s  "
        "quedan 0:02");
    EXPECT_EQ(atlasDoneLine(52800, 8.44, "atlas.sqlite", Language::kEnglish),
              "atlas: 52800 cases in 8.4 s; written to 'atlas.sqlite'");
}

}  // namespace
}  // namespace mus39
