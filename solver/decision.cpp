// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "solver/decision.h"

#include <stdexcept>
#include <string>

#include "cards/lances.h"
#include "cards/typed_input.h"
#include "solver/exact_share.h"

namespace mus39 {
namespace {

// Works the decision values backwards from tallies of rival deals: the Pares step reads the Juego
// waiting weights, and the opening step reads the Pares ones. Betting shares need no score, so
// betShares can run once and decideWaits can be repeated on its result for many scores. The chain
// adds and compares whole weights, and shareOf divides them by their situation's weight at the
// end. The functions that fill a caller's array add to it in places, so those arrays must start at
// zero.
auto at(auto& array, int i) -> decltype(array[0]) {
    return array[static_cast<std::size_t>(i)];
}

}  // namespace

// Deals with the same rival tantos i share one match-win entry, so the table is read once per i
// and applied to the 16 combined situations. With score 30, lancesHeld 1 and i = 4 the entry is 30
// + 4 + 1 + 2 = 37.
void computeJuegoWait(int lancesHeld, int score, const RivalTantosWeight& rivalTantosWeight,
                      std::array<Weight, 16>& juegoWaitWins, const MatchWinTable& matchWinTable) {
    for (int i = 1; i <= kMaxRivalTantos; ++i) {
        const int index = score + i + lancesHeld + 2;
        // Scores are checked before this runs; past the table's end the rival has long won.
        if (index < 0 || index >= kMatchWinTableSize) {
            continue;
        }
        const float value = at(matchWinTable, index);
        if (!isExactEntry(value)) {
            // A table that is not the built-in one (a derived table, or one applied to find it)
            // may hold entries below 0.25: the general path rounds as extended precision does.
            for (int c = 0; c < 16; ++c) {
                // c is 4p + j, so c = 6 reads p = 1 and j = 2.
                const Weight w = at(at(at(rivalTantosWeight, c / 4), i), c % 4);
                at(juegoWaitWins, c) = addTruncatedAnyEntry(at(juegoWaitWins, c), w, value);
            }
            continue;
        }
        const std::uint64_t entry = scaledEntry(value);
        if (entry == 0) {
            continue;  // the rival has reached 40: adds exactly 0
        }
        for (int c = 0; c < 16; ++c) {
            const Weight w = at(at(at(rivalTantosWeight, c / 4), i), c % 4);
            if (w != 0) {
                // Truncation follows each single addition, so the deals of several i must not be
                // merged first: 0.6 and 0.6 added one by one leave 0, merged they leave 1.
                at(juegoWaitWins, c) = addTruncated(at(juegoWaitWins, c), w, entry);
            }
        }
    }
}

// Folds the 16 Juego situations into the four Pares ones. P and J decide which situations leave a
// choice between betting and waiting at Juego; the others contribute one fixed weight.
// juegoWaitWins must already be complete for this score.
void computeParesWait(int valueJuego1, int valueJuego2, int valuePares1, int valuePares2,
                      const std::array<Weight, 16>& juegoWaitWins,
                      const RivalTantosWeight& rivalTantosWeight,
                      const std::array<Weight, 16>& juegoWins,
                      const std::array<Weight, 4>& paresCaseWeight,
                      std::array<Weight, 4>& paresWaitWins,
                      const std::array<Weight, 16>& juegoCaseWeight, int score) {
    const bool P = holdsPares(valuePares1) || holdsPares(valuePares2);
    const bool J = holdsJuego(valueJuego1) || holdsJuego(valueJuego2);
    const auto better = [&](int c) { return larger(at(juegoWins, c), at(juegoWaitWins, c)); };

    // At 37 with pares in our team, waiting is worth nothing against rivals who hold pares, and
    // for p = 0 the Juego waiting weights are not consulted.
    if (score == 37 && P) {
        paresWaitWins[1] = 0;
        paresWaitWins[2] = 0;
        paresWaitWins[3] = 0;
        if (J) {
            paresWaitWins[0] = juegoCaseWeight[0] + juegoWins[1] + juegoWins[2] + juegoWins[3];
        } else {
            // Without juego of ours, the situations with j from 1 to 3 count in full and j = 0
            // counts its betting wins; with juego the two roles are swapped.
            paresWaitWins[0] =
                juegoWins[0] + juegoCaseWeight[1] + juegoCaseWeight[2] + juegoCaseWeight[3];
        }
        return;
    }

    // When we hold pares and the rivals do not, the whole case weight counts, with no look at
    // Juego.
    if (P) {
        paresWaitWins[0] = paresCaseWeight[0];
    } else {
        paresWaitWins[0] = better(0) + better(1) + better(2) + better(3);
    }
    for (int p = 1; p <= 3; ++p) {
        const int b = 4 * p;
        Weight& wait = at(paresWaitWins, p);
        if (J) {
            // Juego NONO deals that leave the rival below 40 count in full.
            for (int i = 1; i <= kMaxRivalTantos && i < 40 - score - static_cast<int>(P); ++i) {
                // With score 30 and P true, i runs from 1 to 8, since 40 - 30 - 1 = 9 is excluded;
                // at 39 nothing is added. The sum builds on the value passed in, hence the need
                // for a zeroed array.
                wait += at(at(at(rivalTantosWeight, p), i), 0);
            }
            wait += better(b + 1) + better(b + 2) + better(b + 3);
        } else {
            // Without juego of ours the only choice is at j = 0; the other three situations take
            // their waiting weight even where the betting weight is larger.
            wait = better(b) + at(juegoWaitWins, b + 1) + at(juegoWaitWins, b + 2) +
                   at(juegoWaitWins, b + 3);
        }
    }
}

double computeEsperar(int valuePares1, int valuePares2, const std::array<Weight, 4>& paresWins,
                      const std::array<Weight, 4>& paresWaitWins) {
    Weight sum = paresWaitWins[0];
    const bool P = holdsPares(valuePares1) || holdsPares(valuePares2);
    for (std::size_t p = 1; p < 4; ++p) {
        // The choice between betting and waiting at Pares exists only if our team holds pares;
        // otherwise the waiting weight stands.
        sum += P ? larger(paresWins[p], paresWaitWins[p]) : paresWaitWins[p];
    }
    return static_cast<double>(sum);
}

// Leaves the score and the waiting fields at their defaults, for decideWaits to fill.
DecisionValues betShares(const RivalDealTallies& t) {
    DecisionValues d;
    d.probMayor = shareOf(t.winsMayor, t.totalWeight);
    d.probPequena = shareOf(t.winsPequena, t.totalWeight);
    for (std::size_t p = 0; p < 4; ++p) {
        d.probPares[p] = shareOf(t.paresWins[p], t.paresCaseWeight[p]);
    }
    for (std::size_t c = 0; c < 16; ++c) {
        d.probJuego[c] = shareOf(t.juegoWins[c], t.juegoCaseWeight[c]);
    }
    return d;
}

DecisionValues decideWaits(DecisionValues bets, const RivalDealTallies& t,
                           const OurTeamNumbers& ours, const MatchWinTable& matchWinTable,
                           int score) {
    if (checkScore(score)) {
        throw std::invalid_argument("rival score " + std::to_string(score) + " is outside 0..39");
    }
    DecisionValues d = bets;
    d.score = score;
    // Both arrays are cleared because bets may carry the waits of an earlier score, and the
    // compute functions would add to them.
    d.juegoWaitWins = {};
    d.paresWaitWins = {};
    // This order is required: Juego waits feed the Pares waits, which feed the Esperar weight.
    computeJuegoWait(ours.lancesHeld, score, t.rivalTantosWeight, d.juegoWaitWins, matchWinTable);
    computeParesWait(ours.valueJuego1, ours.valueJuego2, ours.valuePares1, ours.valuePares2,
                     d.juegoWaitWins, t.rivalTantosWeight, t.juegoWins, t.paresCaseWeight,
                     d.paresWaitWins, t.juegoCaseWeight, score);
    d.esperarWeight =
        computeEsperar(ours.valuePares1, ours.valuePares2, t.paresWins, d.paresWaitWins);
    for (std::size_t c = 0; c < 16; ++c) {
        d.probJuegoWait[c] = shareOf(d.juegoWaitWins[c], t.juegoCaseWeight[c]);
    }
    for (std::size_t p = 0; p < 4; ++p) {
        d.probParesWait[p] = shareOf(d.paresWaitWins[p], t.paresCaseWeight[p]);
    }
    // The Esperar weight is a whole number far below 2^53: its double holds it exactly.
    d.probEsperar = shareOf(static_cast<Weight>(d.esperarWeight), t.totalWeight);
    return d;
}

DecisionValues decide(const RivalDealTallies& t, const OurTeamNumbers& ours,
                      const MatchWinTable& matchWinTable, int score) {
    return decideWaits(betShares(t), t, ours, matchWinTable, score);
}

}  // namespace mus39
