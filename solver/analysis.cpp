#include "solver/analysis.h"

#include <stdexcept>

#include "cards/request.h"
#include "solver/enumeration.h"

namespace mus39 {

void requireLegalCards(const Equipo& team) {
    const std::array<Hand, 2> hands{team.getJugador1().hand(), team.getJugador2().hand()};
    for (std::size_t player = 0; player < hands.size(); ++player) {
        for (std::size_t i = 0; i < 4; ++i) {
            const int value = hands[player][i];
            if (!isLegalValue(value)) {
                const RequestError error{.kind = RequestErrorKind::kIllegalValue,
                                         .player = static_cast<int>(player) + 1,
                                         .card = static_cast<int>(i) + 1,
                                         .value = value};
                throw std::invalid_argument(describe(error, Language::kEnglish));
            }
        }
    }
}

HandsAnalysis analyseHands(const Equipo& team) {
    requireLegalCards(team);
    return {ourTeamNumbers(team), tallyRivalDeals(team), matchWinTable(team.getMano())};
}

std::array<DecisionValues, 40> sweepScores(const HandsAnalysis& analysis) {
    std::array<DecisionValues, 40> values;
    const DecisionValues bets = betShares(analysis.tallies);
    for (int score = 0; score < 40; ++score) {
        values[static_cast<std::size_t>(score)] =
            decideWaits(bets, analysis.tallies, analysis.ours, analysis.matchWinTable, score);
    }
    return values;
}

}  // namespace mus39
