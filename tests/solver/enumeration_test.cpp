// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include <gtest/gtest.h>

#include <numeric>

#include "cards/baraja.h"
#include "cards/lances.h"
#include "per_deal_loop.h"
#include "requests.h"
#include "solver/analysis.h"
#include "solver/enumeration.h"
#include "solver/partida.h"
#include "support/sampled.h"
#include "support/tallies.h"

namespace mus39 {
namespace {

using testing::cards;
using testing::enumerateDealByDeal;
using testing::sortedTeam;
using testing::team;
using testing::variedHands;

constexpr Weight kDealableTotal = 736'281'000;  // C(32, 4) x C(28, 4)

OurCards ours(Hand a, Hand b, int mano) {
    return OurCards(a, b, positionOf(mano));
}

TEST(RivalDeals, GroupedLoopEqualsTheDealByDealLoop) {
    for (const auto& hands : sampled(variedHands())) {
        for (const int mano : {1, 0}) {
            const OurCards c = cards(hands, mano);
            const RivalDealTallies grouped = tallyRivalDeals(c);
            const RivalDealTallies plain = enumerateDealByDeal(sortedTeam(c)).tallies;
            EXPECT_EQ(grouped, plain)
                << "hands " << hands.player1[0] << hands.player1[1] << " mano " << mano;
        }
    }
}

// Hands given out of order are analysed as the hands they are: 10, 7, 7, 7 keeps the special
// juego of 7, 7, 7, 10 and 5, 4, 5, 4 its duples. Every entry point must agree with the plain
// loop over the sorted hands.
TEST(RivalDeals, UnsortedHandsGiveTheTalliesOfTheSortedHands) {
    const struct {
        Hand player1;
        Hand player2;
    } cases[] = {
        {{10, 7, 7, 7}, {1, 4, 5, 6}},    // 7-7-7-10, as entered: an ordinary 31
        {{5, 4, 5, 4}, {12, 1, 12, 1}},   // two duples that neighbours alone miss
        {{4, 4, 5, 4}, {11, 12, 10, 6}},  // medias of 4s, a shape no pattern matches unsorted
        {{12, 7, 12, 7}, {10, 7, 1, 1}},  // duples and a pair split apart
    };
    for (const auto& c : cases) {
        for (const int mano : {1, 0}) {
            const OurCards sorted = ours(c.player1, c.player2, mano);
            const RivalDealTallies expected = enumerateDealByDeal(sortedTeam(sorted)).tallies;
            const Equipo unsorted(Jugador(c.player1), Jugador(c.player2), 20, mano);
            EXPECT_EQ(tallyRivalDeals(sorted), expected);
            EXPECT_EQ(analyseHands(unsorted).tallies, expected);
            EXPECT_EQ(Partida(unsorted).getTallies(), expected);
            EXPECT_EQ(Partida(unsorted).getOwnTeam().getJugador1().hand(),
                      c.player1);  // as entered
        }
    }
    // Read as entered, the special juego is lost: as postre, a plain 31 loses the Juego to a
    // first rival's 31 (423 against 424), which 7, 7, 7, 10 beats.
    const RivalDealTallies asEntered =
        enumerateDealByDeal(Equipo(Jugador(10, 7, 7, 7), Jugador(1, 4, 5, 6), 0, 0)).tallies;
    EXPECT_LT(asEntered.juegoWins[10],
              tallyRivalDeals(ours({10, 7, 7, 7}, {1, 4, 5, 6}, 0)).juegoWins[10]);
}

TEST(RivalDeals, VisitsEveryOrderedPairOnce) {
    const auto r = enumerateDealByDeal(sortedTeam(ours({1, 4, 5, 6}, {7, 10, 11, 12}, 1)));
    EXPECT_EQ(r.dealsVisited, 108'900);
    EXPECT_EQ(r.firstHandsVisited, 330);
    EXPECT_EQ(r.positivePairs, 90'613);
    EXPECT_EQ(r.rivalTeamAfter.getJugador1().hand(), (Hand{12, 12, 12, 12}));
    EXPECT_EQ(r.rivalTeamAfter.getJugador2().hand(), (Hand{12, 12, 12, 12}));
    EXPECT_EQ(r.deckAfter.getCounts(), (std::vector<int>{7, 0, 0, 3, 3, 3, 3, 0, 0, 3, 3, 7}));

    const auto aces = enumerateDealByDeal(sortedTeam(ours({1, 1, 1, 1}, {1, 1, 1, 1}, 0)));
    EXPECT_EQ(aces.positivePairs, 41'370);
    EXPECT_EQ(aces.tallies.totalWeight, kDealableTotal);
}

TEST(RivalDeals, TotalWeight) {
    for (const auto& hands : variedHands()) {
        Weight expected = kDealableTotal;
        if (hands.player1 == Hand{4, 4, 4, 4}) {
            // Five 4s leave 33 dealable cards: C(33, 4) x C(29, 4); eight 4s leave 36.
            expected =
                hands.player2 == Hand{4, 4, 4, 4} ? Weight{58'905} * 35'960 : Weight{971'890'920};
        }
        EXPECT_EQ(tallyRivalDeals(cards(hands, 1)).totalWeight, expected);
    }
}

TEST(RivalDeals, MayorAndPequenaFigures) {
    const struct {
        int mano;
        Weight mayor;
        Weight pequena;
    } cases[] = {{1, 439'313'903, 442'417'850}, {0, 436'219'028, 439'313'903}};
    for (const auto& c : cases) {
        const RivalDealTallies t = tallyRivalDeals(ours({1, 4, 5, 6}, {7, 10, 11, 12}, c.mano));
        EXPECT_EQ(t.winsMayor, c.mayor);
        EXPECT_EQ(t.winsPequena, c.pequena);
        EXPECT_EQ(t.paresCaseWeight,
                  (std::array<Weight, 4>{132'873'750, 182'236'500, 182'236'500, 238'934'250}));
    }
}

TEST(RivalDeals, FourKingsWinMayorWhenMano) {
    const RivalDealTallies mano = tallyRivalDeals(ours({12, 12, 12, 12}, {1, 4, 5, 6}, 1));
    EXPECT_EQ(mano.winsMayor, mano.totalWeight);
    // Postre: only the deals where rival player 1 holds the other four kings (3 against 4) are
    // lost: C(4, 4) x C(28, 4) of them.
    const RivalDealTallies postre = tallyRivalDeals(ours({12, 12, 12, 12}, {1, 4, 5, 6}, 0));
    EXPECT_EQ(postre.totalWeight - postre.winsMayor, Weight{20'475});
}

TEST(RivalDeals, SituationFigures) {
    const RivalDealTallies t = tallyRivalDeals(ours({1, 1, 12, 12}, {4, 7, 10, 10}, 1));
    EXPECT_EQ(t.paresCaseWeight,
              (std::array<Weight, 4>{150'883'776, 182'694'924, 182'694'924, 220'007'376}));
    EXPECT_EQ(t.paresWins, (std::array<Weight, 4>{0, 179'058'624, 179'058'624, 211'356'666}));
    // A rival 31 in the last seat scores 421 against our 422; in the second seat, 423.
    EXPECT_EQ(t.juegoCaseWeight[1], 23'901'408);
    EXPECT_EQ(t.juegoWins[1], 23'901'408);
    EXPECT_EQ(t.juegoCaseWeight[2], 23'901'408);
    EXPECT_EQ(t.juegoWins[2], 13'270'752);
}

TEST(RivalDeals, TensAndElevensLeaveSevenSituationsEmpty) {
    const RivalDealTallies t = tallyRivalDeals(ours({10, 10, 10, 10}, {11, 11, 11, 11}, 1));
    for (int c = 0; c < 16; ++c) {
        const bool empty = c == 1 || c == 2 || c == 3 || c == 6 || c == 7 || c == 9 || c == 11;
        EXPECT_EQ(t.juegoCaseWeight[static_cast<std::size_t>(c)] == 0, empty) << c;
    }
}

TEST(RivalDeals, Invariants) {
    for (const auto& hands : variedHands()) {
        for (const int mano : {1, 0}) {
            const RivalDealTallies t = tallyRivalDeals(cards(hands, mano));
            testing::expectTalliesAddUp(t);
            // Rival tantos are at least 2, and at least 3 once a rival holds pares.
            for (std::size_t p = 0; p < 4; ++p) {
                for (std::size_t j = 0; j < 4; ++j) {
                    EXPECT_EQ(t.rivalTantosWeight[p][0][j], 0);
                    EXPECT_EQ(t.rivalTantosWeight[p][1][j], 0);
                    if (p != 0) {
                        EXPECT_EQ(t.rivalTantosWeight[p][2][j], 0);
                    }
                }
            }
        }
    }
}

TEST(RivalDeals, RivalTantosCells) {
    const struct {
        Hand rival1;
        Hand rival2;
        int p;
        int t;
        int j;
    } cases[] = {
        {{1, 4, 5, 6}, {4, 5, 6, 7}, 0, 2, 0},           // nothing: the punto's 2
        {{5, 6, 10, 10}, {4, 5, 6, 7}, 2, 4, 2},         // a pair and 31 for rival 1
        {{4, 5, 6, 7}, {5, 5, 5, 6}, 1, 4, 0},           // medias for rival 2, no juego
        {{10, 10, 11, 11}, {10, 10, 11, 11}, 3, 10, 3},  // duples and 40 each
        {{7, 7, 7, 10}, {4, 5, 6, 7}, 2, 5, 2},          // medias and the best juego
    };
    for (const auto& c : cases) {
        RivalTantosWeight cells{};
        const Jugador r1(c.rival1);
        const Jugador r2(c.rival2);
        tallyRivalTantos(r1.valuePares(), r2.valuePares(), r1.valueJuego(), r2.valueJuego(),
                         r1.tantosPares(), r2.tantosPares(), r1.tantosJuego(), r2.tantosJuego(), 5,
                         cells);
        EXPECT_EQ(cells[static_cast<std::size_t>(c.p)][static_cast<std::size_t>(c.t)]
                       [static_cast<std::size_t>(c.j)],
                  5);
    }
}

TEST(RivalDeals, LanceWinsBySituation) {
    const struct {
        Hand rival1;
        Hand rival2;
        int p;
        int j;
    } cases[] = {
        {{5, 6, 10, 10}, {4, 5, 6, 7}, 2, 2},  // rival 1 holds pares and juego: c = 10
        {{4, 5, 6, 7}, {5, 6, 10, 10}, 1, 1},  // rival 2 holds both: c = 5
    };
    for (const auto& c : cases) {
        std::array<Weight, 4> paresCase{};
        std::array<Weight, 16> juegoCase{};
        const Jugador r1(c.rival1);
        const Jugador r2(c.rival2);
        tallySituation(r1.valuePares(), r2.valuePares(), r1.valueJuego(), r2.valueJuego(), 3,
                       paresCase, juegoCase);
        EXPECT_EQ(paresCase[static_cast<std::size_t>(c.p)], 3);
        EXPECT_EQ(juegoCase[static_cast<std::size_t>(4 * c.p + c.j)], 3);
    }
    // NONO never counts as a Pares win, whatever our team holds.
    std::array<Weight, 4> paresWins{};
    std::array<Weight, 16> juegoWins{};
    tallyLanceWins(0, 0, 220, 220, 7, 1200124, 10004, paresWins, juegoWins, 1);
    EXPECT_EQ(paresWins, (std::array<Weight, 4>{}));
    EXPECT_EQ(juegoWins[0], 7);
    // Equal best juego in both first seats: the mano team's first player wins.
    tallyLanceWins(0, 0, 420, 220, 1, 0, 424, paresWins, juegoWins, 1);
    EXPECT_EQ(juegoWins[2], 1);
    tallyLanceWins(0, 0, 420, 220, 1, 0, 423, paresWins, juegoWins, 0);
    EXPECT_EQ(juegoWins[2], 1);
}

// Equal best hands in two seats: the earlier seat wins, through the whole enumeration. Our four
// aces sit in our second seat; the rivals can hold the other four only as one whole hand.
TEST(RivalDeals, EqualHandsGoToTheEarlierSeat) {
    // Mano: our 2 loses to the first rival's 3 and beats the second rival's 1. The first rival
    // holds the four aces in C(4, 4) x C(28, 4) = 20,475 deals.
    const RivalDealTallies mano = tallyRivalDeals(ours({12, 12, 12, 12}, {1, 1, 1, 1}, 1));
    EXPECT_EQ(mano.totalWeight - mano.winsPequena, Weight{20'475});
    // Postre: our 1 loses to either rival (4 and 2): 2 x 20,475.
    const RivalDealTallies postre = tallyRivalDeals(ours({12, 12, 12, 12}, {1, 1, 1, 1}, 0));
    EXPECT_EQ(postre.totalWeight - postre.winsPequena, Weight{40'950});
    // The same cards in the other seats: our 1, 1, 1, 1 first is 4 (mano) or 3 (postre).
    const RivalDealTallies first = tallyRivalDeals(ours({1, 1, 1, 1}, {12, 12, 12, 12}, 1));
    EXPECT_EQ(first.winsPequena, first.totalWeight);
    const RivalDealTallies firstPostre = tallyRivalDeals(ours({1, 1, 1, 1}, {12, 12, 12, 12}, 0));
    EXPECT_EQ(firstPostre.totalWeight - firstPostre.winsPequena, Weight{20'475});
}

}  // namespace
}  // namespace mus39
