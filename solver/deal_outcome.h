// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// Who wins each lance of one dealt hand, with the four hands on the table: the trainer shows it
// once the rival hands are revealed. The game's rules of cards/lances.h, played out for one deal:
// each lance goes to the seat with the strictly largest number, the seat bonus breaking equal
// hands in favour of the seat nearer the mano.

#include <array>
#include <optional>

#include "cards/card.h"

namespace mus39 {

struct LanceWinner {
    std::optional<int> seat;  // 0 to 3 from the mano; none where nobody holds the lance (Pares)
    int value = 0;            // the winning hand's number for the lance, without seat bonus
};

struct DealOutcome {
    LanceWinner mayor;    // value: keyMayor does not fit an int; 0
    LanceWinner pequena;  // likewise
    LanceWinner pares;    // among the seats that hold pares; value: valuePares
    LanceWinner juego;    // among the seats that hold juego, or the Punto; value: valueJuego
    bool punto = false;   // nobody holds juego: the lance is the Punto, every seat plays it
};

// seats: the four hands in seat order from the mano, in any card order.
DealOutcome dealOutcome(const std::array<Hand, 4>& seats);

}  // namespace mus39
