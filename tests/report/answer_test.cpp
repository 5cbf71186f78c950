// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include <gtest/gtest.h>

#include "report/answer/answer.h"
#include "solver/choices.h"
#include "support/requests.h"

namespace mus39 {
namespace {

// What the team can bet after waiting, worked out by hand from each team's cards: Pares only with
// pares against a rival's; Juego only with juego against a rival's, or at the Punto when nobody
// holds juego. The rival's score changes none of it, 37 included.
TEST(Availability, WorkedByHand) {
    using B = BetBlock;
    const struct {
        Hand p1;
        Hand p2;
        B pares[4];
        B juegoNone;  // j = 0: no rival holds juego
        B juegoSome;  // j = 1..3
        JuegoLance lanceNone;
    } cases[] = {
        // No pares; juego of 37.
        {{1, 4, 5, 6},
         {7, 10, 11, 12},
         {B::kNoPares, B::kNoPares, B::kNoPares, B::kNoPares},
         B::kRivalsNoJuego,
         B::kNone,
         JuegoLance::kJuego},
        // Neither pares nor juego: the Punto where no rival holds juego.
        {{4, 5, 6, 7},
         {4, 5, 6, 7},
         {B::kNoPares, B::kNoPares, B::kNoPares, B::kNoPares},
         B::kNone,
         B::kNoJuego,
         JuegoLance::kPunto},
        // Duples and 31.
        {{1, 1, 12, 12},
         {4, 7, 10, 10},
         {B::kRivalsNoPares, B::kNone, B::kNone, B::kNone},
         B::kRivalsNoJuego,
         B::kNone,
         JuegoLance::kJuego},
        // A pair of aces, no juego.
        {{1, 1, 4, 5},
         {4, 5, 6, 7},
         {B::kRivalsNoPares, B::kNone, B::kNone, B::kNone},
         B::kNone,
         B::kNoJuego,
         JuegoLance::kPunto},
    };
    for (const auto& c : cases) {
        const Engine engine = testing::engineOf(testing::bothHands(c.p1, c.p2, 0, Position::kMano));
        for (const int score : {0, 20, 37}) {
            const Answer a = answerAt(engine, score);
            SCOPED_TRACE(::testing::Message()
                         << c.p1[0] << c.p1[1] << c.p1[2] << c.p1[3] << " " << score);
            for (int p = 0; p < 4; ++p) {
                EXPECT_EQ(a.pares.front().situations[static_cast<std::size_t>(p)].betBlock,
                          c.pares[p])
                    << p;
            }
            for (int k = 0; k < 16; ++k) {
                const bool none = k % 4 == 0;
                const SituationExplanation& s =
                    a.juego.front().situations[static_cast<std::size_t>(k)];
                EXPECT_EQ(s.betBlock, none ? c.juegoNone : c.juegoSome) << k;
                EXPECT_EQ(s.lance, none ? c.lanceNone : JuegoLance::kJuego) << k;
            }
        }
    }
}

// The rule itself, on the team's facts alone.
TEST(Availability, Rule) {
    const TeamHolds none{false, false};
    const TeamHolds both{true, true};
    EXPECT_EQ(paresBetBlock(none, 0), BetBlock::kNoPares);  // no pares before no rival pares
    EXPECT_EQ(paresBetBlock(both, 0), BetBlock::kRivalsNoPares);
    EXPECT_EQ(paresBetBlock(both, 3), BetBlock::kNone);
    EXPECT_EQ(juegoBetBlock(none, 8), BetBlock::kNone);  // SINO/NONO: the Punto
    EXPECT_EQ(juegoLance(none, 8), JuegoLance::kPunto);
    EXPECT_EQ(juegoBetBlock(none, 9), BetBlock::kNoJuego);
    EXPECT_EQ(juegoBetBlock(both, 12), BetBlock::kRivalsNoJuego);
    EXPECT_EQ(juegoLance(both, 12), JuegoLance::kJuego);
    EXPECT_EQ(juegoBetBlock(both, 15), BetBlock::kNone);
    // Waiting is then the only choice, whatever the values.
    EXPECT_EQ(bestOfColumn(0.9, 0.1, false).bet, false);
    EXPECT_EQ(bestOfColumn(0.9, 0.1, false).wait, true);
    EXPECT_EQ(bestOfColumn(0.0, 0.0, true).bet, true);  // a tie between two real choices
}

}  // namespace
}  // namespace mus39
