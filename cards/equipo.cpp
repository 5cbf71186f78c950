#include "cards/equipo.h"

#include "cards/lances.h"

namespace mus39 {

std::int64_t Equipo::teamKeyMayor() const {
    return larger(jugador1_.keyMayor() + seatBonus(mano_, 1),
                  jugador2_.keyMayor() + seatBonus(mano_, 2));
}

std::int64_t Equipo::teamKeyPequena() const {
    return larger(jugador1_.keyPequena() + seatBonus(mano_, 1),
                  jugador2_.keyPequena() + seatBonus(mano_, 2));
}

int Equipo::teamValuePares() const {
    return larger(jugador1_.valuePares() + seatBonus(mano_, 1),
                  jugador2_.valuePares() + seatBonus(mano_, 2));
}

int Equipo::teamValueJuego() const {
    return larger(jugador1_.valueJuego() + seatBonus(mano_, 1),
                  jugador2_.valueJuego() + seatBonus(mano_, 2));
}

}  // namespace mus39
