// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <variant>
#include <vector>

#include "cards/typed_input.h"
#include "reference_analysis.h"
#include "solver/partida.h"
#include "support/sampled.h"

namespace mus39 {
namespace {

// Runs the solver and the plain reference analysis on the same hands and requires identical
// results, down to the bits of each double. A table of hand pairs is expanded into one request per
// pair and seat order, and each request becomes one parameterized test. The test deals out the
// rival hands once through the reference, then walks the rival's score from 0 to 39, building a
// Partida at each score and comparing its decision values with those the reference derives from
// its own tallies. The solver gets the hands sorted and the reference gets them as entered, so the
// order of entry must not change a figure.
struct Cards {
    Hand player1;  // as entered
    Hand player2;
    const char* covers;
    // Rows that leave this out play with 8 reyes; the rows with twos and threes have to name
    // kFour.
    Reyes reyes = Reyes::kEight;
};

// Hands chosen to reach every kind of lance and every rule of the decision values.
const Cards kCards[] = {
    {{1, 4, 5, 6}, {7, 10, 11, 12}, "no pares, juego of 37"},
    {{1, 1, 12, 12}, {4, 7, 10, 10}, "duples and 31"},
    {{1, 1, 1, 1}, {1, 1, 1, 1}, "every ace and two"},
    {{7, 7, 7, 10}, {1, 4, 5, 6}, "three 7s and a 10"},
    {{10, 10, 10, 10}, {11, 11, 11, 11}, "seven empty situations"},
    {{4, 5, 6, 7}, {4, 5, 6, 7}, "no pares, no juego"},
    {{12, 12, 12, 12}, {1, 4, 5, 6}, "four kings"},
    {{5, 5, 6, 6}, {10, 11, 12, 12}, "duples, pares and 40"},
    {{12, 1, 5, 4}, {10, 7, 7, 7}, "entered out of order"},
    {{1, 10, 10, 10}, {4, 4, 5, 5}, "medias with 31, duples"},
    {{5, 6, 10, 10}, {1, 1, 4, 4}, "a pair with 31"},
    {{6, 6, 10, 10}, {7, 7, 11, 11}, "32 and 34 with duples"},
    {{10, 11, 12, 12}, {10, 11, 12, 12}, "40 twice"},
    {{7, 10, 10, 10}, {1, 1, 1, 4}, "37 with medias, medias of aces"},
    {{6, 7, 10, 10}, {5, 5, 5, 5}, "33, four 5s"},
    {{4, 4, 4, 5}, {6, 6, 6, 7}, "medias twice, no juego"},
    {{1, 4, 7, 12}, {1, 1, 12, 12}, "mixed, duples"},
    {{11, 12, 12, 12}, {4, 10, 11, 12}, "medias of kings, 34"},
    {{6, 6, 7, 12}, {1, 1, 4, 5}, "pairs, no juego"},
    {{1, 1, 4, 5}, {1, 1, 4, 5}, "the smallest pares twice"},
    {{12, 12, 11, 11}, {12, 12, 11, 11}, "every king and 11, out of order"},
    {{7, 7, 7, 7}, {10, 10, 10, 10}, "four 7s, four 10s"},
    {{4, 4, 4, 4}, {12, 12, 12, 12}, "four 4s, four kings"},
    {{1, 5, 10, 12}, {4, 6, 11, 12}, "no pares, 26 and 31"},
    {{5, 5, 10, 10}, {6, 6, 6, 12}, "30 points with duples"},
    {{7, 7, 10, 4}, {1, 12, 12, 12}, "out of order, medias of kings"},
    {{10, 7, 7, 7}, {5, 4, 6, 1}, "three 7s and a 10 out of order"},
    {{1, 1, 1, 12}, {1, 12, 12, 12}, "medias of aces and of kings"},
    {{4, 5, 6, 7}, {10, 11, 12, 1}, "31 without pares"},
    {{11, 11, 11, 11}, {12, 12, 12, 1}, "four 11s"},
    {{6, 6, 6, 6}, {7, 7, 7, 10}, "four 6s and the best juego"},
    {{5, 6, 7, 10}, {4, 4, 10, 10}, "28 points, duples with 28"},
    // With 4 reyes: twos and threes are cards of their own, count 2 and 3 for Juego, and the
    // deck holds four aces and four reyes.
    {{1, 2, 12, 12}, {3, 7, 10, 11}, "4 reyes: a pair of reyes, 31 with a 3", Reyes::kFour},
    {{2, 2, 3, 3}, {2, 2, 3, 3}, "4 reyes: every two and three", Reyes::kFour},
    {{7, 7, 7, 10}, {1, 2, 3, 4}, "4 reyes: three 7s and a 10, the best Pequeña", Reyes::kFour},
    {{1, 1, 1, 1}, {12, 12, 12, 12}, "4 reyes: every as and every rey", Reyes::kFour},
    {{10, 11, 12, 3}, {2, 10, 10, 11}, "4 reyes: 33 with a 3, 33 with a 2", Reyes::kFour},
    {{3, 3, 3, 12}, {11, 11, 2, 1}, "4 reyes: medias of threes out of order", Reyes::kFour},
};

struct Request {
    Cards cards;
    bool mano;
};

// Keeps the two requests of a pair adjacent, mano first: the test names below divide the index by
// two and rely on it.
std::vector<Request> requests() {
    std::vector<Request> all;
    for (const Cards& c : sampled(kCards)) {
        all.push_back({c, true});
        all.push_back({c, false});
    }
    return all;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Request.
void PrintTo(const Request& r, std::ostream* os) {
    *os << r.cards.covers << (r.mano ? ", mano" : ", postre");
}

class SolverAgainstTheRules : public ::testing::TestWithParam<Request> {};

// The reference yields NaN for a share whose case has no weight. There the solver only has to give
// a NaN too, whatever its bits; elsewhere the bytes must match, so even 0.0 and -0.0 differ.
void expectSame(double solver, double reference, const char* what, int index) {
    if (std::isnan(reference)) {
        EXPECT_TRUE(std::isnan(solver)) << what << "[" << index << "]";
    } else {
        EXPECT_EQ(std::memcmp(&solver, &reference, sizeof solver), 0)
            << what << "[" << index << "] " << solver << " vs " << reference;
    }
}

TEST_P(SolverAgainstTheRules, EveryTallyAndEveryValueBitForBit) {
    const Request& r = GetParam();
    const Rules rules{.reyes = r.cards.reyes};
    // A pair the deck cannot hold would empty the reference: with five of a value that has four
    // cards, the count left is -1, choose(-1, 0) gives 0 and every deal weighs nothing.
    ASSERT_FALSE(checkDeck({r.cards.player1, r.cards.player2}, rules.reyes)) << r.cards.covers;
    struct {
        Hand player1;
        Hand player2;
    } const sorted{sortedHand(r.cards.player1), sortedHand(r.cards.player2)};

    // Dealt once per request, since no tally depends on the score: 8 values make 330 hands and so
    // 108,900 rival deals, 10 values make 715 hands and 511,225 deals.
    const RivalDealTallies reference =
        reference::dealEveryRivalHand(r.cards.player1, r.cards.player2, r.mano, rules.reyes);
    // The full range also reaches the reference's separate branch for a score of 37 when our team
    // holds pares.
    for (int score = 0; score <= 39; ++score) {
        const Partida p(
            Equipo(Jugador(sorted.player1), Jugador(sorted.player2), score, r.mano ? 1 : 0), rules);
        // One comparison is enough for the tallies, and the ASSERT stops here on a mismatch
        // instead of repeating it through the values of forty scores.
        if (score == 0) {
            ASSERT_EQ(p.getTallies(), reference) << r.cards.covers;
        }
        const DecisionValues expected = reference::decideFromRules(
            reference, r.cards.player1, r.cards.player2, r.mano, score, rules.reyes);
        const DecisionValues& got = p.getDecisionValues();
        // expectSame reports only a field and an index, so the trace adds the hands, the seat and
        // the score to its failures.
        SCOPED_TRACE(testing::Message()
                     << r.cards.covers << (r.mano ? ", mano" : ", postre") << ", score " << score);
        // The waiting weights come before the shares divided from them, so a failure here tells a
        // wrong weight from a wrong quotient.
        EXPECT_EQ(got.juegoWaitWins, expected.juegoWaitWins);
        EXPECT_EQ(got.paresWaitWins, expected.paresWaitWins);
        expectSame(got.esperarWeight, expected.esperarWeight, "esperarWeight", 0);
        expectSame(p.getProbMayor(), expected.probMayor, "probMayor", 0);
        expectSame(p.getProbPequena(), expected.probPequena, "probPequena", 0);
        expectSame(p.getProbEsperar(), expected.probEsperar, "probEsperar", 0);
        // The index is 2 if rival 1 holds pares plus 1 if rival 2 does; 0 means neither.
        for (int i = 0; i < 4; ++i) {
            expectSame(p.getProbPares()[static_cast<std::size_t>(i)],
                       expected.probPares[static_cast<std::size_t>(i)], "probPares", i);
            expectSame(p.getProbParesWait()[static_cast<std::size_t>(i)],
                       expected.probParesWait[static_cast<std::size_t>(i)], "probParesWait", i);
        }
        // The index is four times the pares case plus the juego case: only rival 2 with pares (1)
        // and only rival 1 with juego (2) give 4 * 1 + 2 = 6.
        for (int i = 0; i < 16; ++i) {
            expectSame(p.getProbJuego()[static_cast<std::size_t>(i)],
                       expected.probJuego[static_cast<std::size_t>(i)], "probJuego", i);
            expectSame(p.getProbJuegoWait()[static_cast<std::size_t>(i)],
                       expected.probJuegoWait[static_cast<std::size_t>(i)], "probJuegoWait", i);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Differential, SolverAgainstTheRules, ::testing::ValuesIn(requests()),
                         [](const ::testing::TestParamInfo<Request>& param) {
                             // Test names take no blanks or commas, which rules out the covers
                             // text; indices 6 and 7 become 3_mano and 3_postre.
                             return std::to_string(param.index / 2) +
                                    (param.param.mano ? "_mano" : "_postre");
                         });

}  // namespace
}  // namespace mus39
