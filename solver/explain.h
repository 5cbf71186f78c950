// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// Why each decision is what it is, for one analysis: every offered choice ranked with its margin
// over the next, how likely each Pares and Juego situation is, which rival holdings beat each
// bet, and over which scores each opening decision is best. Exact integer weights throughout,
// with the shares derived from them; computed only when asked, it changes no value of the
// analysis.

#include <array>
#include <optional>
#include <vector>

#include "cards/card.h"
#include "solver/analysis.h"
#include "solver/choices.h"
#include "solver/enumeration.h"

namespace mus39 {

enum class Choice { kBet, kWait };

// The offered decisions of one stage, best first (ties in display order), with the best ones and
// the margin: the best value minus the next one's, 0 on a tie. No margin where only one decision
// is offered (at Pares and Juego, also where the team cannot bet) or the situation has no value.
template <typename Decision>
struct Ranking {
    std::vector<Decision> order;
    std::vector<Decision> best;
    std::optional<double> margin;
};

struct SituationExplanation {
    Weight weight = 0;        // deals of the situation
    double likelihood = 0.0;  // weight / totalWeight
    // A Juego situation's share of its Pares situation: weight / paresCaseWeight[p], NaN where no
    // deal reaches the Pares situation. For a Pares situation, the same as likelihood.
    double withinPares = 0.0;
    Ranking<Choice> ranking;  // betting against waiting, or waiting alone
    BetBlock betBlock = BetBlock::kNone;
    JuegoLance lance = JuegoLance::kJuego;  // Juego situations: the Punto where nobody holds juego
};

// The deals that beat one bet, grouped by the rival holding that wins them.
struct HandGroup {
    Hand hand{};  // four values, non-decreasing
    Weight weight = 0;
};
struct ValueGroup {
    int value = 0;  // valuePares or valueJuego of the winning rival hand, without seat bonus
    Weight weight = 0;
};

// Each list in decreasing weight, ties by hand or value ascending. The weights add up to the
// deals the bet loses: totalWeight - winsMayor, totalWeight - winsPequena,
// paresCaseWeight[p] - paresWins[p] (p = 1..3; list 0 stays empty: nothing is bet in NONO),
// juegoCaseWeight[c] - juegoWins[c].
struct BeatenBy {
    std::vector<HandGroup> mayor;
    std::vector<HandGroup> pequena;
    std::array<std::vector<ValueGroup>, 4> pares;
    std::array<std::vector<ValueGroup>, 16> juego;
};

struct Explanation {
    Weight totalWeight = 0;  // every deal
    Ranking<Opening> opening;
    std::array<SituationExplanation, 4> pares;
    std::array<SituationExplanation, 16> juego;  // c = 4p + j
    BeatenBy beatenBy;
};

// Walks every rival deal again, the kept ones: those in which each rival holds a hand of
// `rivals`. Depends on the cards, the position and the rivals' signs only, so it needs no
// analysis: the second form is for a caller that has one at hand.
BeatenBy whatBeatsUs(const OurCards& cards);
// Throws std::invalid_argument when the rival hands are of another deck than our cards.
BeatenBy whatBeatsUs(const OurCards& cards, const RivalHands& rivals);
BeatenBy whatBeatsUs(const HandsAnalysis& analysis);

// One situation explained, by the same rules in the two-hand and the own-hand analysis: its
// weight, its likelihood (weight / total), for Juego its share of its Pares situation's weight,
// betting against waiting (or waiting alone where the team cannot bet), why not, and the lance.
SituationExplanation explainPares(int p, Weight weight, Weight total, double bet, double wait,
                                  const TeamHolds& team);
SituationExplanation explainJuego(int c, Weight weight, Weight total, Weight paresWeight,
                                  double bet, double wait, const TeamHolds& team);

// values: the analysis' decision values at one score (decideAt or a sweep).
Explanation explain(const HandsAnalysis& analysis, const DecisionValues& values);
// The same without walking the deals again: rankings, margins and likelihoods, beatenBy empty.
// For a face that shows the holdings a moment later, from whatBeatsUs.
Explanation explainDecisions(const HandsAnalysis& analysis, const DecisionValues& values);

Ranking<Opening> rankOpening(const DecisionValues& values);
Ranking<Opening> rankOpening(const OpeningValues& byOpening, int score);
Ranking<Choice> rankColumn(double bet, double wait, bool betAvailable = true);

// Consecutive scores over which the same opening decisions are best, from a sweep: for example
// Esperar 0-37, Mayor and Pequeña 38, Mayor 39.
struct BestRange {
    int from = 0;
    int to = 0;
    std::vector<Opening> best;
};
std::vector<BestRange> bestRanges(const std::array<DecisionValues, kScoreCount>& sweep);
// The same from the opening values at each score 0..39, index = score, over the scores of the
// range only (a match to 35 or 30 has fewer).
std::vector<BestRange> bestRanges(const std::array<OpeningValues, kScoreCount>& byScore,
                                  ScoreRange scores = {kMinScore, kMaxScore});

}  // namespace mus39
