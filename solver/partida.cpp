#include "solver/partida.h"

#include <stdexcept>
#include <string>

#include "cards/combinaciones.h"
#include "cards/request.h"
#include "solver/analysis.h"
#include "solver/enumeration.h"
#include "solver/our_team.h"

namespace mus39 {

Partida::Partida(Equipo team) : ownTeam_(team), matchWinTable_(matchWinTable(team.getMano())) {
    requireLegalCards(team);
    if (const auto error = checkScore(team.getTantos())) {
        throw std::invalid_argument(describe(*error, Language::kEnglish));
    }
    enumerateRivalDeals();
}

void Partida::enumerateRivalDeals() {
    deck_.removeHand(ownTeam_.getJugador1());
    deck_.removeHand(ownTeam_.getJugador2());
    tallies_ = tallyRivalDeals(ownTeam_);
    // The walk over rival hands ends on the last hand for both rival players.
    rivalTeam_.setJugador1(Jugador(kLastHand));
    rivalTeam_.setJugador2(Jugador(kLastHand));
    values_ = decide(tallies_, ourTeamNumbers(ownTeam_), matchWinTable_, ownTeam_.getTantos());
}

bool Partida::hasParesSituation(int p) const {
    return p >= 0 && p < 4 && tallies_.paresCaseWeight[static_cast<std::size_t>(p)] != 0;
}

bool Partida::hasJuegoSituation(int c) const {
    return c >= 0 && c < 16 && tallies_.juegoCaseWeight[static_cast<std::size_t>(c)] != 0;
}

}  // namespace mus39
