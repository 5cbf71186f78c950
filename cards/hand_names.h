#pragma once
// Hands and lance values in the game's words, in English and Spanish: "three kings and a knight"
// / "tres reyes y caballo", "medias of 7s" / "medias de sietes", "punto 29". The card words are
// the game's: as (1, aces and twos), sota (10), caballo (11), rey (12, kings and threes).

#include <string>

#include "cards/card.h"

namespace mus39 {

struct Label {
    std::string en;
    std::string es;

    friend bool operator==(const Label&, const Label&) = default;
};

// The order in which a hand's cards are named: from the highest (as Mayor reads a hand) or from
// the lowest (as Pequeña does).
enum class NameOrder { kHighFirst, kLowFirst };

// A hand of four legal values, in any order.
Label handLabel(const Hand& hand, NameOrder order = NameOrder::kHighFirst);
// A Pares value of a hand that holds pares (valuePares of 10 or more).
Label paresLabel(int valuePares);
// A Juego value: the juego it names, or the punto below 31.
Label juegoLabel(int valueJuego);

}  // namespace mus39
