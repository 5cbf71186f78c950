// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// Analyses every pair of our hands that one deck can deal, in the positions asked for, and
// checks for every rival score 0 to 39 what must hold of any analysis:
//   - the case weights add up to the total weight, 736,281,000;
//   - each Pares situation's four Juego slices add up to it, each slice's rival-tantos rows to
//     the slice, and rival tantos lie in 2..10 (3..10 once a rival holds pares);
//   - no win tally exceeds the weight it is drawn from, and NONO never counts as a Pares win;
//   - every probability lies in [0, 1], and is "no value" exactly where no deal reaches;
//   - the solver's exact integer arithmetic gives, bit for bit, the values of the
//   extended-precision
//     (x87 long double) computation that defines them, kept in tests/reference.
// Prints how many requests were checked and the time taken; exits 1 on the first failures.
//
//   exhaustive_check [mano|postre|both]

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numeric>
#include <string>
#include <variant>
#include <vector>

#include "cards/hand_table.h"
#include "cards/typed_input.h"
#include "reference/reference_analysis.h"
#include "solver/analysis.h"

namespace {

using namespace mus39;

int failures = 0;

void fail(const Hand& a, const Hand& b, int mano, int score, const std::string& what) {
    if (++failures <= 20) {
        std::fprintf(stderr, "FAIL %d%d%d%d+%d%d%d%d %s score %d: %s\n", a[0], a[1], a[2], a[3],
                     b[0], b[1], b[2], b[3], mano == 1 ? "mano" : "postre", score, what.c_str());
    }
}

bool share(double v, bool reached) {
    return reached ? (v >= 0.0 && v <= 1.0) : std::isnan(v);
}

bool sameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

template <std::size_t N>
bool sameBits(const std::array<double, N>& a, const std::array<double, N>& b) {
    return std::memcmp(a.data(), b.data(), sizeof a) == 0;
}

// Every value of the solver against the long double computation of the same tallies.
bool sameAsExtended(const DecisionValues& d, const DecisionValues& e) {
    return d.juegoWaitWins == e.juegoWaitWins && d.paresWaitWins == e.paresWaitWins &&
           sameBits(d.esperarWeight, e.esperarWeight) && sameBits(d.probMayor, e.probMayor) &&
           sameBits(d.probPequena, e.probPequena) && sameBits(d.probEsperar, e.probEsperar) &&
           sameBits(d.probPares, e.probPares) && sameBits(d.probParesWait, e.probParesWait) &&
           sameBits(d.probJuego, e.probJuego) && sameBits(d.probJuegoWait, e.probJuegoWait);
}

void check(const Hand& a, const Hand& b, int mano, const HandsAnalysis& analysis) {
    const RivalDealTallies& t = analysis.tallies;
    const auto sum = [](const auto& xs) {
        return std::accumulate(xs.begin(), xs.end(), Weight{0});
    };
    const auto expect = [&](bool ok, const char* what) {
        if (!ok) {
            fail(a, b, mano, -1, what);
        }
    };
    expect(t.totalWeight == 736'281'000, "total weight");
    expect(sum(t.paresCaseWeight) == t.totalWeight, "pares cases add up");
    expect(sum(t.juegoCaseWeight) == t.totalWeight, "juego cases add up");
    expect(t.winsMayor >= 0 && t.winsMayor <= t.totalWeight, "Mayor wins");
    expect(t.winsPequena >= 0 && t.winsPequena <= t.totalWeight, "Pequeña wins");
    expect(t.paresWins[0] == 0, "no Pares win in NONO");
    for (std::size_t p = 0; p < 4; ++p) {
        expect(t.paresWins[p] >= 0 && t.paresWins[p] <= t.paresCaseWeight[p], "Pares wins");
        Weight slices = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            const std::size_t c = 4 * p + j;
            slices += t.juegoCaseWeight[c];
            expect(t.juegoWins[c] >= 0 && t.juegoWins[c] <= t.juegoCaseWeight[c], "Juego wins");
            Weight rows = 0;
            for (std::size_t tantos = 0; tantos <= kMaxRivalTantos; ++tantos) {
                const Weight w = t.rivalTantosWeight[p][tantos][j];
                rows += w;
                expect(w >= 0 && (w == 0 || tantos >= (p == 0 ? 2u : 3u)), "rival tantos range");
            }
            expect(rows == t.juegoCaseWeight[c], "rival tantos rows add up");
        }
        expect(slices == t.paresCaseWeight[p], "juego slices add up");
    }

    for (const DecisionValues& d : sweepScores(analysis)) {
        if (!sameAsExtended(d, reference::decideFromRules(t, a, b, mano == 1, d.score))) {
            fail(a, b, mano, d.score, "differs from the extended-precision computation");
        }
        const auto expectShare = [&](double v, bool reached, const char* what) {
            if (!share(v, reached)) {
                fail(a, b, mano, d.score, what);
            }
        };
        expectShare(d.probMayor, true, "probMayor");
        expectShare(d.probPequena, true, "probPequena");
        expectShare(d.probEsperar, true, "probEsperar");
        for (std::size_t p = 0; p < 4; ++p) {
            expectShare(d.probPares[p], t.paresCaseWeight[p] != 0, "probPares");
            expectShare(d.probParesWait[p], t.paresCaseWeight[p] != 0, "probParesWait");
        }
        for (std::size_t c = 0; c < 16; ++c) {
            expectShare(d.probJuego[c], t.juegoCaseWeight[c] != 0, "probJuego");
            expectShare(d.probJuegoWait[c], t.juegoCaseWeight[c] != 0, "probJuegoWait");
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string which = argc > 1 ? argv[1] : "both";
    std::vector<int> positions;
    if (positionNamed(which) == Position::kMano || which == "both") {
        positions.push_back(1);
    }
    if (positionNamed(which) == Position::kPostre || which == "both") {
        positions.push_back(0);
    }
    if (positions.empty()) {
        std::fprintf(stderr, "exhaustive_check: '%s' is not a position; use mano, postre or both\n",
                     which.c_str());
        return 2;
    }

    const auto start = std::chrono::steady_clock::now();
    long pairs = 0;
    long requests = 0;
    for (const HandFacts& first : allHands()) {
        for (const HandFacts& second : allHands()) {
            if (checkDeck({first.cards, second.cards})) {
                continue;  // one deck cannot deal these eight cards
            }
            ++pairs;
            for (const int mano : positions) {
                check(first.cards, second.cards, mano,
                      analyseHands(Equipo(Jugador(first.cards), Jugador(second.cards), 0, mano)));
                requests += 40;
            }
        }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf(
        "checked %ld card pairs x %zu position(s) x 40 scores = %ld requests in %.1f s; %d "
        "failure(s)\n",
        pairs, positions.size(), requests, seconds, failures);
    return failures == 0 ? 0 : 1;
}
