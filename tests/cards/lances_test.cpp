// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include <gtest/gtest.h>

#include "cards/equipo.h"
#include "cards/jugador.h"
#include "cards/lances.h"

namespace mus39 {
namespace {

struct HandNumbers {
    Hand hand;
    std::int64_t keyMayor;
    std::int64_t keyPequena;
    int valuePares;
    int tantosPares;
    int valueJuego;
    int tantosJuego;
};

class LanceWorkedExamples : public ::testing::TestWithParam<HandNumbers> {};

TEST_P(LanceWorkedExamples, EveryNumberOfTheHand) {
    const HandNumbers& e = GetParam();
    const Jugador j(e.hand);
    EXPECT_EQ(j.keyMayor(), e.keyMayor);
    EXPECT_EQ(j.keyPequena(), e.keyPequena);
    EXPECT_EQ(j.valuePares(), e.valuePares);
    EXPECT_EQ(j.tantosPares(), e.tantosPares);
    EXPECT_EQ(j.valueJuego(), e.valueJuego);
    EXPECT_EQ(j.tantosJuego(), e.tantosJuego);
}

INSTANTIATE_TEST_SUITE_P(
    Lances, LanceWorkedExamples,
    ::testing::Values(HandNumbers{{1, 4, 7, 12}, 1000010010010, 1001001000010, 0, 0, 220, 0},
                      HandNumbers{{1, 1, 12, 12}, 2000000000020, 2000000000020, 1200010, 3, 220, 0},
                      HandNumbers{{11, 12, 12, 12}, 3100000000000, 130, 12000, 2, 400, 2},
                      HandNumbers{{1, 1, 1, 4}, 10030, 3001000000000, 1000, 2, 70, 0},
                      HandNumbers{{5, 5, 5, 5}, 400000, 400000000, 500050, 3, 200, 0},
                      HandNumbers{{7, 7, 7, 10}, 10030000000, 3001000, 7000, 2, 10000, 3},
                      HandNumbers{{4, 7, 10, 10}, 20010010000, 1001002000, 100, 1, 420, 3},
                      HandNumbers{{4, 10, 11, 12}, 1110000010000, 1000001110, 0, 0, 340, 2},
                      HandNumbers{{6, 6, 7, 12}, 1000012000000, 21000010, 60, 1, 290, 0},
                      HandNumbers{{12, 12, 12, 12}, 4000000000000, 40, 1200120, 3, 400, 2},
                      HandNumbers{{1, 1, 1, 1}, 40, 4000000000000, 100010, 3, 40, 0},
                      // Juego edges: 31 by figures, 30 without juego, 32 just below 31.
                      HandNumbers{{1, 10, 10, 10}, 30000000010, 1000000003000, 10000, 2, 420, 3},
                      HandNumbers{{5, 5, 10, 10}, 20000200000, 200002000, 1000050, 3, 300, 0},
                      HandNumbers{{1, 10, 11, 12}, 1110000000010, 1000000001110, 0, 0, 420, 3},
                      HandNumbers{{6, 6, 10, 10}, 20002000000, 20002000, 1000060, 3, 410, 2},
                      HandNumbers{{1, 1, 4, 5}, 110020, 2001100000000, 10, 1, 110, 0}));

TEST(Lances, OrderOfHandsOnEachLance) {
    // Four 5s are duples of 5s over 5s: just above 5s over 4s.
    EXPECT_EQ(Jugador(4, 4, 5, 5).valuePares(), 500040);
    EXPECT_GT(Jugador(5, 5, 5, 5).valuePares(), Jugador(4, 4, 5, 5).valuePares());
    // Juego: 7-7-7-10, then 31, 32, 40, 37, 33; 30 is the best hand without juego.
    const Hand best[] = {{7, 7, 7, 10},   {1, 10, 10, 10}, {6, 6, 10, 10}, {10, 10, 10, 10},
                         {7, 10, 10, 10}, {6, 7, 10, 10},  {5, 5, 10, 10}};
    for (std::size_t i = 1; i < std::size(best); ++i) {
        EXPECT_GT(Jugador(best[i - 1]).valueJuego(), Jugador(best[i]).valueJuego()) << i;
    }
    EXPECT_TRUE(holdsJuego(Jugador(6, 7, 10, 10).valueJuego()));
    EXPECT_FALSE(holdsJuego(Jugador(5, 5, 10, 10).valueJuego()));
}

TEST(Lances, StoredOrder) {
    // Keys depend on the counts only; the special juego only on 7, 7, 7, 10 as stored.
    EXPECT_EQ(Jugador(12, 1, 7, 4).keyMayor(), Jugador(1, 4, 7, 12).keyMayor());
    EXPECT_EQ(Jugador(12, 1, 7, 4).keyPequena(), Jugador(1, 4, 7, 12).keyPequena());
    EXPECT_EQ(Jugador(10, 7, 7, 7).valueJuego(), 420);
    EXPECT_EQ(Jugador(10, 7, 7, 7).tantosJuego(), 3);
    EXPECT_EQ(Jugador(7, 7, 7, 10).valueJuego(), 10000);
    // Patterns read neighbours: 5, 4, 5, 4 shows no pares; 10, 7, 7, 7 shows medias of 7s.
    EXPECT_EQ(Jugador(5, 4, 5, 4).valuePares(), 0);
    EXPECT_EQ(Jugador(10, 7, 7, 7).valuePares(), 7000);
    // a, a, b, a matches no pattern: no pares, no tantos.
    EXPECT_EQ(Jugador(4, 4, 5, 4).valuePares(), 0);
    EXPECT_EQ(Jugador(4, 4, 5, 4).tantosPares(), 0);
}

TEST(Lances, CardPoints) {
    const int expected[][2] = {{1, 1}, {4, 4},   {5, 5},   {6, 6},
                               {7, 7}, {10, 10}, {11, 10}, {12, 10}};
    for (const auto& [value, points] : expected) {
        EXPECT_EQ(cardPoints(value), points) << value;
    }
}

struct TeamCase {
    Hand first;
    Hand second;
    int mano;
    std::int64_t keyMayor;
    std::int64_t keyPequena;
    int valuePares;
    int valueJuego;
};

TEST(Lances, TeamNumbersCarryTheSeatBonus) {
    const TeamCase cases[] = {
        {{1, 4, 7, 12}, {1, 1, 12, 12}, 1, 2000000000022, 2000000000022, 1200012, 224},
        {{1, 4, 7, 12}, {1, 1, 12, 12}, 0, 2000000000021, 2000000000021, 1200011, 223},
        {{4, 7, 10, 10}, {7, 7, 7, 10}, 1, 20010010004, 1001002004, 7002, 10002},
        {{4, 7, 10, 10}, {7, 7, 7, 10}, 0, 20010010003, 1001002003, 7001, 10001},
        // No pares: the team value is the bonus of the first player.
        {{1, 4, 5, 6}, {7, 10, 11, 12}, 1, 1110010000002, 1001110000004, 4, 372},
        {{1, 4, 5, 6}, {7, 10, 11, 12}, 0, 1110010000001, 1001110000003, 3, 371},
        // Equal hands within the team: the first player's bonus; any mano flag but 1 is postre.
        {{4, 5, 6, 7}, {4, 5, 6, 7}, 1, 11110004, 1111000004, 4, 224},
        {{4, 5, 6, 7}, {4, 5, 6, 7}, 7, 11110003, 1111000003, 3, 223},
    };
    for (const TeamCase& c : cases) {
        const Equipo team(Jugador(c.first), Jugador(c.second), 0, c.mano);
        EXPECT_EQ(team.teamKeyMayor(), c.keyMayor);
        EXPECT_EQ(team.teamKeyPequena(), c.keyPequena);
        EXPECT_EQ(team.teamValuePares(), c.valuePares);
        EXPECT_EQ(team.teamValueJuego(), c.valueJuego);
    }
}

TEST(Lances, EqualHandsGoToTheEarlierSeat) {
    // The mano team's best Mayor sits in its second seat (bonus 2); the postre team's first
    // player holds the same values (bonus 3): the postre team wins.
    const Equipo mano(Jugador(1, 1, 4, 5), Jugador(10, 11, 12, 12), 0, 1);
    const Equipo postre(Jugador(10, 11, 12, 12), Jugador(1, 1, 4, 5), 0, 0);
    EXPECT_GT(postre.teamKeyMayor(), mano.teamKeyMayor());
    EXPECT_EQ(seatBonus(1, 1), 4);
    EXPECT_EQ(seatBonus(0, 1), 3);
    EXPECT_EQ(seatBonus(1, 2), 2);
    EXPECT_EQ(seatBonus(0, 2), 1);
}

TEST(Lances, LancesHeld) {
    const int cases[][5] = {
        {0, 1200010, 220, 220, 1}, {0, 0, 420, 220, 1}, {100, 0, 330, 0, 2},
        {0, 0, 300, 300, 0},       {10, 0, 110, 40, 1}, {0, 10, 0, 310, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lancesHeld(c[0], c[1], c[2], c[3]), c[4]);
    }
}

// Ties return the second argument. Plain numbers cannot show which one came back, so the check
// uses a number that carries a tag its comparison ignores.
struct Tagged {
    int value;
    char tag;
    bool operator>(const Tagged& other) const { return value > other.value; }
};

TEST(Lances, LargerReturnsTheSecondOnTies) {
    EXPECT_EQ(larger(Tagged{3, 'a'}, Tagged{3, 'b'}).tag, 'b');
    EXPECT_EQ(larger(Tagged{5, 'a'}, Tagged{3, 'b'}).tag, 'a');
    EXPECT_EQ(larger(Tagged{3, 'a'}, Tagged{5, 'b'}).tag, 'b');
    // Keys need all 64 bits: 4 x 10^12 and its neighbour differ only above 2^32.
    EXPECT_EQ(larger(std::int64_t{4'000'000'000'003}, std::int64_t{4'000'000'000'001}),
              std::int64_t{4'000'000'000'003});
}

// The one comparison every lance uses: our team number against the rival's, each the better of
// two seats. Equal hands across the teams go to the earlier seat in all four lances.
TEST(Lances, TeamNumbersAndWhoWins) {
    const std::int64_t kings = keyMayor({12, 12, 12, 12});
    EXPECT_EQ(teamNumber(kings, std::int64_t{40}, 1), kings + 4);
    EXPECT_EQ(teamNumber(std::int64_t{40}, kings, 0), kings + 1);
    EXPECT_EQ(opponentMano(1), 0);
    EXPECT_EQ(opponentMano(0), 1);
    EXPECT_EQ(opponentMano(7), 1);  // any flag but 1 is postre, whose rivals are mano
    const struct {
        int ourMano;
        int ourPlayer;
        int rivalPlayer;
        bool weWin;
    } seats[] = {
        {1, 1, 1, true},  {1, 1, 2, true}, {1, 2, 1, false}, {1, 2, 2, true},
        {0, 1, 1, false}, {0, 1, 2, true}, {0, 2, 1, false}, {0, 2, 2, false},
    };
    for (const auto& s : seats) {
        for (const int hand : {70, 1200120, 10000}) {
            const int ours = fromSeat(hand, s.ourMano, s.ourPlayer);
            const int theirs = fromSeat(hand, opponentMano(s.ourMano), s.rivalPlayer);
            EXPECT_EQ(beats(ours, theirs), s.weWin)
                << "mano " << s.ourMano << " our seat " << s.ourPlayer << " rival seat "
                << s.rivalPlayer;
            EXPECT_NE(beats(ours, theirs), beats(theirs, ours));  // never a tie
        }
    }
}

}  // namespace
}  // namespace mus39
