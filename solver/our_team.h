#pragma once
// Our team's numbers, worked out once per analysis: nothing in the deal loop evaluates our hands.

#include <cstdint>

#include "cards/equipo.h"

namespace mus39 {

struct OurTeamNumbers {
    int mano = 0;
    int valuePares1 = 0;  // hand-level, without seat bonus
    int valuePares2 = 0;
    int valueJuego1 = 0;
    int valueJuego2 = 0;
    int lancesHeld = 0;         // s: lances Pares and Juego our hands hold, 0 to 2
    std::int64_t keyMayor = 0;  // team numbers, with seat bonus
    std::int64_t keyPequena = 0;
    int valuePares = 0;
    int valueJuego = 0;
};

OurTeamNumbers ourTeamNumbers(const Equipo& team);

}  // namespace mus39
