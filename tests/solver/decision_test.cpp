// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "reference/reference_analysis.h"
#include "requests.h"
#include "solver/analysis.h"
#include "solver/decision.h"
#include "solver/exact_share.h"
#include "solver/partida.h"

namespace mus39 {
namespace {

using testing::team;
using testing::variedHands;

bool ourTeamHoldsPares(const OurTeamNumbers& n) {
    return n.valuePares1 >= 10 || n.valuePares2 >= 10;
}

TEST(DecisionValues, HighScoresLeaveNothingToWaitForAtJuego) {
    for (const auto& hands : variedHands()) {
        const HandsAnalysis a = analyseHands(team(hands, 1));
        for (int score = 36 - a.ours.lancesHeld; score <= 39; ++score) {
            const DecisionValues d = decide(a.tallies, a.ours, a.matchWinTable, score);
            for (std::size_t c = 0; c < 16; ++c) {
                EXPECT_EQ(d.juegoWaitWins[c], 0) << score;
                if (a.tallies.juegoCaseWeight[c] != 0) {
                    EXPECT_EQ(d.probJuegoWait[c], 0.0);
                }
            }
        }
    }
}

TEST(DecisionValues, ScoreThirtySevenWithPares) {
    const HandsAnalysis a =
        analyseHands(Equipo(Jugador(1, 1, 12, 12), Jugador(4, 7, 10, 10), 0, 1));
    const DecisionValues d = decide(a.tallies, a.ours, a.matchWinTable, 37);
    // Waiting at Pares is worth nothing where a rival holds pares: the Esperar value is that of
    // betting Pares there, and no less.
    EXPECT_EQ(d.probParesWait[1], 0.0);
    EXPECT_EQ(d.probParesWait[2], 0.0);
    EXPECT_EQ(d.probParesWait[3], 0.0);
    // The rest against the plain analysis written from the rules, with juego (our 31) and
    // without (1, 1, 4, 5 and 4, 5, 6, 7 hold pares but no juego).
    for (const auto& [p1, p2, mano] : {std::tuple{Hand{1, 1, 12, 12}, Hand{4, 7, 10, 10}, true},
                                       std::tuple{Hand{1, 1, 4, 5}, Hand{4, 5, 6, 7}, false}}) {
        const HandsAnalysis h =
            analyseHands(OurCards(p1, p2, mano ? Position::kMano : Position::kPostre));
        const DecisionValues got = decide(h.tallies, h.ours, h.matchWinTable, 37);
        const DecisionValues expected = reference::decideFromRules(
            reference::dealEveryRivalHand(p1, p2, mano), p1, p2, mano, 37);
        EXPECT_EQ(got.paresWaitWins, expected.paresWaitWins);
        EXPECT_EQ(got.esperarWeight, expected.esperarWeight);
        EXPECT_EQ(got.probEsperar, expected.probEsperar);
    }
}

TEST(DecisionValues, ParesAndNotThirtySevenWaitsForSureInNono) {
    for (const auto& hands : variedHands()) {
        for (const int mano : {1, 0}) {
            const HandsAnalysis a = analyseHands(team(hands, mano));
            if (!ourTeamHoldsPares(a.ours) || a.tallies.paresCaseWeight[0] == 0) {
                continue;
            }
            for (const int score : {0, 20, 36, 38, 39}) {
                EXPECT_EQ(decide(a.tallies, a.ours, a.matchWinTable, score).probParesWait[0], 1.0);
            }
        }
    }
}

TEST(DecisionValues, NoParesMeansNoParesWins) {
    const HandsAnalysis a = analyseHands(Equipo(Jugador(1, 4, 5, 6), Jugador(7, 10, 11, 12), 0, 1));
    const DecisionValues d = decide(a.tallies, a.ours, a.matchWinTable, 20);
    for (const double p : d.probPares) {
        EXPECT_EQ(p, 0.0);
    }
    // With nothing to bet at Pares, Esperar is worth what waiting there is worth, situation by
    // situation: the likelihood-weighted mean of the four Pares waits.
    double mean = 0.0;
    for (std::size_t p = 0; p < 4; ++p) {
        mean += shareOf(a.tallies.paresCaseWeight[p], a.tallies.totalWeight) * d.probParesWait[p];
    }
    EXPECT_NEAR(d.probEsperar, mean, 1e-15);
    EXPECT_GT(d.probEsperar, d.probMayor);  // and these hands are far better off waiting
}

TEST(DecisionValues, TruncationAfterEveryAddition) {
    // Two rows of weight 1, each adding less than 1: both are lost, though together they pass 1.
    RivalTantosWeight cells{};
    cells[0][2][0] = 1;
    cells[0][3][0] = 1;
    std::array<Weight, 16> waits{};
    computeJuegoWait(0, 0, cells, waits, matchWinTable(1));
    EXPECT_EQ(waits[0], 0);

    // Whole parts survive each step: 3 x 0.9834 truncates to 2, then 2 + 0.98 to 2.
    cells[0][2][0] = 3;
    computeJuegoWait(0, 4, cells, waits, matchWinTable(1));  // entries 8 and 9
    EXPECT_EQ(waits[0], 2);
}

// The waiting value reads the table at N + 2 + s + t. Worked out by hand for weight 1,000,000 at
// rival tantos t = 4, postre, N = 10: s = 0 reads entry 16 (0.968312919), s = 1 entry 17
// (0.965281248), s = 2 entry 18 (0.961980283); truncated, 968,312, 965,281 and 961,980. An index
// one off either way reads 0.971011817 or 0.958495557 instead.
TEST(DecisionValues, JuegoWaitReadsTheEntryOfEachRow) {
    RivalTantosWeight cells{};
    cells[1][4][3] = 1'000'000;
    const struct {
        int s;
        Weight expected;
    } cases[] = {{0, 968'312}, {1, 965'281}, {2, 961'980}};
    for (const auto& c : cases) {
        std::array<Weight, 16> waits{};
        computeJuegoWait(c.s, 10, cells, waits, matchWinTable(0));
        EXPECT_EQ(waits[7], c.expected) << "s = " << c.s;
        EXPECT_EQ(waits[6], 0);  // nothing leaks into a neighbouring situation
    }
    // N = 33, s = 2, t = 4 reaches 40 tantos: the rival has won, the deal is worth 0.
    std::array<Weight, 16> waits{};
    computeJuegoWait(2, 33, cells, waits, matchWinTable(0));
    EXPECT_EQ(waits[7], 0);
}

// Holding juego, the Juego-NONO deals of a Pares situation count in full while N + P + t stays
// at 39 or below. Row t carries weight 2^t, so the sum names the rows counted.
TEST(DecisionValues, SafeNonoDealsStopAtFortyMinusScoreMinusPares) {
    const struct {
        int score;
        bool pares;
        Weight expected;
    } cases[] = {
        {0, true, 2044},    // rows 2..10
        {29, true, 1020},   // rows 2..9: 29 + 1 + 9 = 39
        {30, true, 508},    // rows 2..8: 30 + 1 + 8 = 39
        {30, false, 1020},  // rows 2..9: 30 + 0 + 9 = 39
        {36, true, 4},      // row 2 only
        {37, false, 4},     // row 2: 37 + 0 + 2 = 39 (without pares 37 is no special case)
        {38, false, 0},     // none: 38 + 2 is 40
    };
    RivalTantosWeight cells{};
    for (std::size_t t = 2; t <= 10; ++t) {
        cells[2][t][0] = Weight{1} << t;
    }
    const std::array<Weight, 16> none{};
    for (const auto& c : cases) {
        std::array<Weight, 4> paresWaits{};
        computeParesWait(420, 220, c.pares ? 100 : 0, 0, none, cells, none, {}, paresWaits, none,
                         c.score);
        EXPECT_EQ(paresWaits[2], c.expected) << "N = " << c.score << " P = " << c.pares;
    }
}

// N = 37 with pares: waiting at Pares means the rival needs 3 tantos and any pares of theirs is
// 1 more; only the NONO situation is worth waiting for. Written out with small tallies.
TEST(DecisionValues, ThirtySevenWithParesWorkedByHand) {
    std::array<Weight, 16> juegoCase{};
    std::array<Weight, 16> juegoWins{};
    for (std::size_t c = 0; c < 16; ++c) {
        juegoCase[c] = 100 + static_cast<Weight>(c);
        juegoWins[c] = 10 + static_cast<Weight>(c);
    }
    const std::array<Weight, 4> paresCase{400, 500, 600, 700};
    const std::array<Weight, 16> juegoWaits{};
    const RivalTantosWeight cells{};
    const auto paresWait = [&](int valueJuego1, int score) {
        std::array<Weight, 4> waits{1, 1, 1, 1};
        computeParesWait(valueJuego1, 0, 100, 0, juegoWaits, cells, juegoWins, paresCase, waits,
                         juegoCase, score);
        return waits;
    };
    // With juego: all of Juego NONO (100) plus the juego wins of NOSI, SINO, SISI (11 + 12 + 13).
    EXPECT_EQ(paresWait(420, 37), (std::array<Weight, 4>{136, 0, 0, 0}));
    // Without juego: the punto won in NONO (10) plus every deal where a rival holds juego.
    EXPECT_EQ(paresWait(220, 37), (std::array<Weight, 4>{10 + 101 + 102 + 103, 0, 0, 0}));
    // At 36 the ordinary rule holds: with pares, NONO counts in full.
    EXPECT_EQ(paresWait(220, 36)[0], 400);
}

TEST(DecisionValues, EsperarTakesTheBetterOfParesAndWaitingWorkedByHand) {
    const std::array<Weight, 4> paresWins{0, 50, 20, 70};
    const std::array<Weight, 4> paresWaits{9, 40, 30, 70};
    // With pares: 9 + max(50, 40) + max(20, 30) + 70.
    EXPECT_EQ(computeEsperar(100, 0, paresWins, paresWaits), 159.0);
    // Without pares there is no bet: the four waits.
    EXPECT_EQ(computeEsperar(0, 0, paresWins, paresWaits), 149.0);
}

TEST(DecisionValues, PuntoBetInNonoJuegoKeepsTheOtherWaits) {
    // J = 0, a Pares situation other than NONO: the better of bet and wait in Juego NONO, then
    // the waits of the other three Juego situations whatever their bets.
    RivalTantosWeight cells{};
    std::array<Weight, 16> juegoWins{};
    std::array<Weight, 16> juegoWaits{};
    std::array<Weight, 16> juegoCase{};
    std::array<Weight, 4> paresCase{10, 10, 10, 10};
    juegoWins[4] = 9;
    juegoWaits[4] = 5;
    juegoWins[5] = 100;  // a bet that would win is not taken where a rival holds juego
    juegoWaits[5] = 3;
    juegoWaits[6] = 2;
    juegoWaits[7] = 1;
    std::array<Weight, 4> paresWaits{};
    computeParesWait(220, 220, 0, 0, juegoWaits, cells, juegoWins, paresCase, paresWaits, juegoCase,
                     20);
    EXPECT_EQ(paresWaits[1], 9 + 3 + 2 + 1);
}

TEST(DecisionValues, EmptySituationsHaveNoValue) {
    const Partida p(Equipo(Jugador(10, 10, 10, 10), Jugador(11, 11, 11, 11), 5, 1));
    const std::vector<double> juego = p.getProbJuego();
    const std::vector<double> wait = p.getProbJuegoWait();
    for (int c = 0; c < 16; ++c) {
        const bool empty = c == 1 || c == 2 || c == 3 || c == 6 || c == 7 || c == 9 || c == 11;
        EXPECT_EQ(p.hasJuegoSituation(c), !empty);
        EXPECT_EQ(std::isnan(juego[static_cast<std::size_t>(c)]), empty);
        EXPECT_EQ(std::isnan(wait[static_cast<std::size_t>(c)]), empty);
    }
    for (int q = 0; q < 4; ++q) {
        EXPECT_TRUE(p.hasParesSituation(q));
    }
    EXPECT_FALSE(std::isnan(p.getProbEsperar()));
}

TEST(DecisionValues, EveryProbabilityIsAShareOrHasNoValue) {
    for (const auto& hands : variedHands()) {
        for (const int mano : {1, 0}) {
            const HandsAnalysis a = analyseHands(team(hands, mano));
            for (const DecisionValues& d : sweepScores(a)) {
                const auto check = [&](double v, bool reached) {
                    if (!reached) {
                        EXPECT_TRUE(std::isnan(v));
                    } else {
                        EXPECT_GE(v, 0.0);
                        EXPECT_LE(v, 1.0);
                    }
                };
                check(d.probMayor, true);
                check(d.probPequena, true);
                check(d.probEsperar, true);
                for (std::size_t p = 0; p < 4; ++p) {
                    check(d.probPares[p], a.tallies.paresCaseWeight[p] != 0);
                    check(d.probParesWait[p], a.tallies.paresCaseWeight[p] != 0);
                }
                for (std::size_t c = 0; c < 16; ++c) {
                    check(d.probJuego[c], a.tallies.juegoCaseWeight[c] != 0);
                    check(d.probJuegoWait[c], a.tallies.juegoCaseWeight[c] != 0);
                }
            }
        }
    }
}

TEST(DecisionValues, SweepEqualsOneAnalysisPerScore) {
    const Equipo base(Jugador(1, 1, 12, 12), Jugador(4, 7, 10, 10), 0, 0);
    const auto sweep = sweepScores(analyseHands(base));
    for (const int score : {0, 1, 20, 33, 37, 38, 39}) {
        const Partida p(Equipo(base.getJugador1(), base.getJugador2(), score, 0));
        const DecisionValues& d = sweep[static_cast<std::size_t>(score)];
        EXPECT_EQ(d.probEsperar, p.getProbEsperar());
        EXPECT_EQ(std::vector<double>(d.probParesWait.begin(), d.probParesWait.end()),
                  p.getProbParesWait());
        EXPECT_EQ(std::vector<double>(d.probJuegoWait.begin(), d.probJuegoWait.end()),
                  p.getProbJuegoWait());
    }
}

TEST(DecisionValues, RefusesScoresOutsideTheTable) {
    const HandsAnalysis a = analyseHands(Equipo(Jugador(1, 4, 5, 6), Jugador(7, 10, 11, 12), 0, 1));
    for (const int score : {-1, -4, 40, 42, 1000}) {
        EXPECT_THROW(decide(a.tallies, a.ours, a.matchWinTable, score), std::invalid_argument);
    }
}

}  // namespace
}  // namespace mus39
