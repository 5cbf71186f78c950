#include "solver/our_team.h"

#include "cards/lances.h"

namespace mus39 {

OurTeamNumbers ourTeamNumbers(const Equipo& team) {
    const Jugador j1 = team.getJugador1();
    const Jugador j2 = team.getJugador2();
    OurTeamNumbers n;
    n.mano = team.getMano();
    n.valuePares1 = j1.valuePares();
    n.valuePares2 = j2.valuePares();
    n.valueJuego1 = j1.valueJuego();
    n.valueJuego2 = j2.valueJuego();
    n.lancesHeld = lancesHeld(n.valuePares1, n.valuePares2, n.valueJuego1, n.valueJuego2);
    n.keyMayor = team.teamKeyMayor();
    n.keyPequena = team.teamKeyPequena();
    n.valuePares = team.teamValuePares();
    n.valueJuego = team.teamValueJuego();
    return n;
}

}  // namespace mus39
