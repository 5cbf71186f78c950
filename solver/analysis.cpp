// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "solver/analysis.h"

#include <stdexcept>
#include <string>

#include "solver/enumeration.h"

namespace mus39 {

// Separates the work that depends on the cards from the work that depends on the score.
// analyseHands tallies the rival deals and stores the result with our team's numbers and the match
// win table; the decision functions only read that record, so one analysis serves any number of
// scores.
HandsAnalysis analyseHands(const OurCards& cards, const RivalSigns& rivals) {
    // Without signs the tally takes the cards alone, and no set of allowed rival hands is built.
    const RivalDealTallies tallies = hasRivalSigns(rivals)
                                         ? tallyRivalDeals(cards, rivalHands(rivals, cards.reyes()))
                                         : tallyRivalDeals(cards);
    return {cards, rivals, ourTeamNumbers(cards), tallies,
            matchWinTable(cards.rules(), cards.position())};
}

HandsAnalysis analyseHands(const Equipo& team, const Rules& rules) {
    return analyseHands(OurCards(team, rules));
}

DecisionValues decideAtPlayedScore(const HandsAnalysis& analysis, int playedScore) {
    const Rules& rules = analysis.cards.rules();
    // checkScore yields something true for a bad score. It must run before standardScore, so that
    // only scores valid under these rules are converted.
    if (checkScore(playedScore, rules)) {
        throw std::invalid_argument("rival score " + std::to_string(playedScore) +
                                    " is outside 0.." + std::to_string(maxRivalScore(rules)));
    }
    return decideAt(analysis, standardScore(rules, playedScore));
}

DecisionValues decideAt(const HandsAnalysis& analysis, int score) {
    return decide(analysis.tallies, analysis.ours, analysis.matchWinTable, score);
}

std::array<DecisionValues, kScoreCount> sweepScores(const HandsAnalysis& analysis) {
    std::array<DecisionValues, kScoreCount> values;
    // The bet shares do not depend on the score, so they are computed once and reused for each
    // score; only the waiting values are worked out inside the loop.
    const DecisionValues bets = betShares(analysis.tallies);
    for (int score = kMinScore; score <= kMaxScore; ++score) {
        values[static_cast<std::size_t>(score - kMinScore)] =
            decideWaits(bets, analysis.tallies, analysis.ours, analysis.matchWinTable, score);
    }
    return values;
}

}  // namespace mus39
