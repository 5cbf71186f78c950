// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "solver/analysis.h"

#include "solver/enumeration.h"

namespace mus39 {

// Gathers everything that does not depend on the rival's score, so that decideAt and sweepScores
// can value many scores from one enumeration of rival deals. The enumeration is restricted to
// hands showing the caught signs only when there are any.
HandsAnalysis analyseHands(const OurCards& cards, const RivalSigns& rivals) {
    const RivalDealTallies tallies =
        hasRivalSigns(rivals) ? tallyRivalDeals(cards, rivalHands(rivals)) : tallyRivalDeals(cards);
    return {cards, rivals, ourTeamNumbers(cards), tallies, matchWinTable(cards.mano())};
}

HandsAnalysis analyseHands(const Equipo& team) {
    return analyseHands(OurCards(team));
}

DecisionValues decideAt(const HandsAnalysis& analysis, int score) {
    return decide(analysis.tallies, analysis.ours, analysis.matchWinTable, score);
}

std::array<DecisionValues, kScoreCount> sweepScores(const HandsAnalysis& analysis) {
    std::array<DecisionValues, kScoreCount> values;
    // The bet shares take no score, so they are computed once and reused; only the waiting values
    // are worked out per score.
    const DecisionValues bets = betShares(analysis.tallies);
    for (int score = kMinScore; score <= kMaxScore; ++score) {
        // Shifting by kMinScore fills every slot, since kScoreCount spans exactly this loop.
        values[static_cast<std::size_t>(score - kMinScore)] =
            decideWaits(bets, analysis.tallies, analysis.ours, analysis.matchWinTable, score);
    }
    return values;
}

}  // namespace mus39
