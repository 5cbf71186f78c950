#include <gtest/gtest.h>

#include <numeric>

#include "cards/baraja.h"
#include "cards/lances.h"
#include "per_deal_loop.h"
#include "requests.h"
#include "solver/enumeration.h"

namespace mus39 {
namespace {

using testing::enumerateDealByDeal;
using testing::team;
using testing::variedHands;

constexpr Weight kDealableTotal = 736'281'000;  // C(32, 4) x C(28, 4)

Equipo ours(Hand a, Hand b, int mano) {
    return Equipo(Jugador(a), Jugador(b), 0, mano);
}

TEST(RivalDeals, GroupedLoopEqualsTheDealByDealLoop) {
    for (const auto& hands : variedHands()) {
        for (const int mano : {1, 0}) {
            const Equipo t = team(hands, mano);
            const RivalDealTallies grouped = tallyRivalDeals(t);
            const RivalDealTallies plain = enumerateDealByDeal(t).tallies;
            EXPECT_EQ(grouped, plain)
                << "hands " << hands.player1[0] << hands.player1[1] << " mano " << mano;
        }
    }
}

TEST(RivalDeals, VisitsEveryOrderedPairOnce) {
    const auto r = enumerateDealByDeal(ours({1, 4, 5, 6}, {7, 10, 11, 12}, 1));
    EXPECT_EQ(r.dealsVisited, 108'900);
    EXPECT_EQ(r.firstHandsVisited, 330);
    EXPECT_EQ(r.positivePairs, 90'613);
    EXPECT_EQ(r.rivalTeamAfter.getJugador1().hand(), (Hand{12, 12, 12, 12}));
    EXPECT_EQ(r.rivalTeamAfter.getJugador2().hand(), (Hand{12, 12, 12, 12}));
    EXPECT_EQ(r.deckAfter.getCounts(), (std::vector<int>{7, 0, 0, 3, 3, 3, 3, 0, 0, 3, 3, 7}));

    const auto aces = enumerateDealByDeal(ours({1, 1, 1, 1}, {1, 1, 1, 1}, 0));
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
        EXPECT_EQ(tallyRivalDeals(team(hands, 1)).totalWeight, expected);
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
            const RivalDealTallies t = tallyRivalDeals(team(hands, mano));
            const auto sum = [](const auto& a) {
                return std::accumulate(a.begin(), a.end(), Weight{0});
            };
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
                    // Rival tantos are at least 2, and at least 3 once a rival holds pares.
                    EXPECT_EQ(t.rivalTantosWeight[p][0][j], 0);
                    EXPECT_EQ(t.rivalTantosWeight[p][1][j], 0);
                    if (p != 0) {
                        EXPECT_EQ(t.rivalTantosWeight[p][2][j], 0);
                    }
                }
                EXPECT_EQ(slice, t.paresCaseWeight[p]);
                EXPECT_LE(t.paresWins[p], t.paresCaseWeight[p]);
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

TEST(RivalDeals, MayorSeatBonusesDecideEqualHands) {
    Weight wins = 0;
    // Rival keys carry 3 and 1 when we are mano, 4 and 2 when we are postre.
    const std::int64_t key = Jugador(10, 11, 12, 12).keyMayor();
    tallyMayor(larger(key + 3, std::int64_t{40} + 1), 1, wins, key + 4);
    EXPECT_EQ(wins, 1);
    tallyMayor(larger(key + 4, std::int64_t{40} + 2), 1, wins, key + 3);
    EXPECT_EQ(wins, 1);
    // Equal Pequeña hands in the second seats: 2 beats 1, 1 loses to 2.
    const std::int64_t low = Jugador(1, 1, 4, 5).keyPequena();
    wins = 0;
    tallyPequena(larger(std::int64_t{40} + 3, low + 1), 1, wins, low + 2);
    EXPECT_EQ(wins, 1);
    tallyPequena(larger(std::int64_t{40} + 4, low + 2), 1, wins, low + 1);
    EXPECT_EQ(wins, 1);
    tallyPequena(larger(std::int64_t{40} + 4, low + 2), 0, wins, low + 100);
    EXPECT_EQ(wins, 1);  // a deal of weight 0 changes nothing
}

}  // namespace
}  // namespace mus39
