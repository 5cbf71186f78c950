// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// A team of two players with the score it carries and its position.

#include <cstdint>

#include "cards/jugador.h"

namespace mus39 {

class Equipo {
  public:
    Equipo() = default;
    Equipo(const Jugador& first, const Jugador& second, int tantos, int mano)
        : jugador1_(first), jugador2_(second), tantos_(tantos), mano_(mano) {}

    Jugador getJugador1() const { return jugador1_; }
    Jugador getJugador2() const { return jugador2_; }
    void setJugador1(const Jugador& j) { jugador1_ = j; }
    void setJugador2(const Jugador& j) { jugador2_ = j; }
    int getTantos() const { return tantos_; }
    // 1 = the team is mano; any other value = postre.
    int getMano() const { return mano_; }
    bool isMano() const { return mano_ == 1; }

    // Team lance numbers: the better player's number plus that player's seat bonus.
    std::int64_t teamKeyMayor() const;
    std::int64_t teamKeyPequena() const;
    int teamValuePares() const;
    int teamValueJuego() const;

  private:
    Jugador jugador1_;
    Jugador jugador2_;
    int tantos_ = 0;
    int mano_ = 0;  // left open by the game's rules; postre until assigned
};

}  // namespace mus39
