// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "cards/equipo.h"

#include "cards/lances.h"

namespace mus39 {

std::int64_t Equipo::teamKeyMayor() const {
    return teamNumber(jugador1_.keyMayor(), jugador2_.keyMayor(), mano_);
}

std::int64_t Equipo::teamKeyPequena() const {
    return teamNumber(jugador1_.keyPequena(), jugador2_.keyPequena(), mano_);
}

// The seat bonus is added even without pares: two zeros give 4 for the mano team and 3 for the
// postre, still below kParesThreshold.
int Equipo::teamValuePares() const {
    return teamNumber(jugador1_.valuePares(), jugador2_.valuePares(), mano_);
}

// For a postre team, 410 and 420 become 413 and 421, so the second player's 421 is returned.
int Equipo::teamValueJuego() const {
    return teamNumber(jugador1_.valueJuego(), jugador2_.valueJuego(), mano_);
}

}  // namespace mus39
