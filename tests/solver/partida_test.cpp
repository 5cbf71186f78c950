#include <gtest/gtest.h>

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
    EXPECT_EQ(p.getRivalTeam().getJugador1().hand(), (Hand{12, 12, 12, 12}));
    EXPECT_EQ(p.getRivalTeam().getJugador2().hand(), (Hand{12, 12, 12, 12}));
    EXPECT_EQ(p.getOwnTeam().getJugador1().hand(), (Hand{1, 4, 5, 6}));
    // Mayor and Pequeña over the total weight, rounded once.
    EXPECT_EQ(p.getProbMayor(), static_cast<double>(439'313'903.0L / 736'281'000.0L));
    EXPECT_EQ(p.getProbPequena(), static_cast<double>(442'417'850.0L / 736'281'000.0L));
    EXPECT_EQ(Partida(request(39, 1)).getEnteredTantos(), 39);
}

// Each vector accessor holds situation p (or 4p + j) at its own index: a share of that
// situation's own tallies.
TEST(Partida, AccessorsReadEachSituationInPlace) {
    const Partida p(Equipo(Jugador(1, 1, 12, 12), Jugador(4, 7, 10, 10), 12, 0));
    const RivalDealTallies& t = p.getTallies();
    const DecisionValues& d = p.getDecisionValues();
    ASSERT_EQ(p.getProbPares().size(), 4u);
    ASSERT_EQ(p.getProbJuegoWait().size(), 16u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(p.getProbPares()[i], shareOf(t.paresWins[i], t.paresCaseWeight[i])) << i;
        EXPECT_EQ(p.getProbParesWait()[i], shareOf(d.paresWaitWins[i], t.paresCaseWeight[i])) << i;
    }
    for (std::size_t c = 0; c < 16; ++c) {
        EXPECT_EQ(p.getProbJuego()[c], shareOf(t.juegoWins[c], t.juegoCaseWeight[c])) << c;
        EXPECT_EQ(p.getProbJuegoWait()[c], shareOf(d.juegoWaitWins[c], t.juegoCaseWeight[c])) << c;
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
        EXPECT_STREQ(e.what(),
                     "card 2 of player 2 is 9, which is not a card value; accepted values "
                     "are 1, 4, 5, 6, 7, 10, 11 and 12");
    }
}

TEST(Partida, ImpossibleCardSetsAreAnalysed) {
    const Partida p(Equipo(Jugador(4, 4, 4, 4), Jugador(4, 5, 6, 7), 10, 1));
    EXPECT_EQ(p.getTallies().totalWeight, 971'890'920);
    EXPECT_EQ(p.getDeck().getCounts()[3], -1);
}

}  // namespace
}  // namespace mus39
