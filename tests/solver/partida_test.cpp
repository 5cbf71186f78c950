// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include <gtest/gtest.h>

#include "cards/combinaciones.h"
#include "per_deal_loop.h"
#include "solver/exact_share.h"
#include "solver/partida.h"

namespace mus39 {
namespace {

Equipo request(int tantos, int mano) {
    return Equipo(Jugador(1, 4, 5, 6), Jugador(7, 10, 11, 12), tantos, mano);
}

TEST(Partida, MatchWinTableByPosition) {
    const struct {
        int mano;
        float first;
        float last;
    } cases[] = {{1, 0.991120696f, 0.498715341f},
                 {0, 0.991467893f, 0.501284659f},
                 {5, 0.991467893f, 0.501284659f}};
    for (const auto& c : cases) {
        const Partida p(request(0, c.mano));
        const MatchWinTable& t = p.getMatchWinTable();
        EXPECT_EQ(t[0], c.first);
        EXPECT_EQ(t[39], c.last);
        for (std::size_t i = 40; i < t.size(); ++i) {
            EXPECT_EQ(t[i], 0.0f);
        }
        for (std::size_t i = 1; i < 40; ++i) {
            EXPECT_LT(t[i], t[i - 1]);
        }
    }
    // At every score the postre column is the larger.
    const MatchWinTable mano = matchWinTable(1);
    const MatchWinTable postre = matchWinTable(0);
    for (std::size_t i = 0; i < 40; ++i) {
        EXPECT_GT(postre[i], mano[i]);
    }
}

TEST(Partida, RecordAfterTheAnalysis) {
    const Partida p(request(0, 1));
    EXPECT_EQ(p.getEnteredTantos(), 0);
    EXPECT_EQ(p.getTallies().totalWeight, 736'281'000);
    EXPECT_EQ(p.getDeck().getCounts(), (std::vector<int>{7, 0, 0, 3, 3, 3, 3, 0, 0, 3, 3, 7}));
    // The rival team is left on the hand the walk over rival hands visits last: 329 steps of the
    // enumeration from the first hand.
    Hand last = kFirstHand;
    for (int step = 0; step < kHandCount - 1; ++step) {
        Combinaciones::nextHand(last);
    }
    EXPECT_EQ(p.getRivalTeam().getJugador1().hand(), last);
    EXPECT_EQ(p.getRivalTeam().getJugador2().hand(), last);
    EXPECT_EQ(p.getOwnTeam().getJugador1().hand(), (Hand{1, 4, 5, 6}));
    // Mayor and Pequeña over the total weight, rounded once.
    EXPECT_EQ(p.getProbMayor(), static_cast<double>(439'313'903.0L / 736'281'000.0L));
    EXPECT_EQ(p.getProbPequena(), static_cast<double>(442'417'850.0L / 736'281'000.0L));
    EXPECT_EQ(Partida(request(39, 1)).getEnteredTantos(), 39);
}

// Each vector accessor holds situation p (or 4p + j) at its own index: the share of that
// situation's own tallies, as the deal-by-deal walk counts them and an extended-precision
// division rounds them.
TEST(Partida, AccessorsReadEachSituationInPlace) {
    const Equipo team(Jugador(1, 1, 12, 12), Jugador(4, 7, 10, 10), 12, 0);
    const Partida p(team);
    const RivalDealTallies t = testing::enumerateDealByDeal(team).tallies;
    const auto share = [](Weight n, Weight d) {
        return static_cast<double>(static_cast<long double>(n) / static_cast<long double>(d));
    };
    ASSERT_EQ(p.getProbPares().size(), 4u);
    ASSERT_EQ(p.getProbJuegoWait().size(), 16u);
    for (std::size_t i = 1; i < 4; ++i) {
        EXPECT_EQ(p.getProbPares()[i], share(t.paresWins[i], t.paresCaseWeight[i])) << i;
    }
    for (std::size_t c = 0; c < 16; ++c) {
        if (t.juegoCaseWeight[c] != 0) {
            EXPECT_EQ(p.getProbJuego()[c], share(t.juegoWins[c], t.juegoCaseWeight[c])) << c;
        }
    }
    // Situations differ from one another here, so a shuffled index cannot pass unseen.
    EXPECT_NE(p.getProbJuego()[5], p.getProbJuego()[6]);
    EXPECT_NE(p.getProbJuego()[6], p.getProbJuego()[10]);
    EXPECT_NE(p.getProbParesWait()[1], p.getProbParesWait()[3]);
}

TEST(Partida, RefusesWhatWouldReadOutsideItsTables) {
    for (const int score : {-1, 40, 41, 100, -100}) {
        EXPECT_THROW(Partida{request(score, 1)}, std::invalid_argument) << score;
    }
    const Hand illegal[] = {{0, 4, 5, 6}, {1, 2, 5, 6}, {1, 4, 5, 13}, {-1, 4, 5, 6}, {1, 4, 8, 9}};
    for (const Hand& h : illegal) {
        EXPECT_THROW(Partida(Equipo(Jugador(h), Jugador(1, 1, 1, 1), 0, 1)), std::invalid_argument);
        EXPECT_THROW(Partida(Equipo(Jugador(1, 1, 1, 1), Jugador(h), 0, 1)), std::invalid_argument);
    }
    try {
        Partida{Equipo(Jugador(1, 4, 5, 6), Jugador(7, 9, 11, 12), 0, 1)};
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "card 2 of player 2 is 9, not a card value");
    }
}

TEST(Partida, ImpossibleCardSetsAreAnalysed) {
    const Partida p(Equipo(Jugador(4, 4, 4, 4), Jugador(4, 5, 6, 7), 10, 1));
    EXPECT_EQ(p.getTallies().totalWeight, 971'890'920);
    EXPECT_EQ(p.getDeck().getCounts()[3], -1);
}

}  // namespace
}  // namespace mus39
