// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// Hands and lance values in the game's words: "three kings and a knight" / "tres reyes y
// caballo", "medias of 7s" / "medias de sietes", "punto 29". The card words are the game's: as
// (1, aces and twos), sota (10), caballo (11), rey (12, kings and threes).

#include <string>

#include "cards/card.h"
#include "report/words/catalogue.h"

namespace mus39 {

// The order in which a hand's cards are named: from the highest (as Mayor reads a hand) or from
// the lowest (as Pequeña does).
enum class NameOrder { kHighFirst, kLowFirst };

// A hand of four legal values, in any order. Throws std::invalid_argument for other values.
std::string handName(const Hand& hand, NameOrder order, Language language);
// A number of cards, 2 to 8, in words: "cinco", "five".
std::string countWord(int count, Language language);
// Several cards of one value: "cinco cuatros", "five 4s". Throws std::invalid_argument for a count
// outside 2..8 or a value that is no card's.
std::string cardCount(int count, int value, Language language);
// A Pares value of a hand that holds pares (valuePares of 10 or more, a multiple of 10).
std::string paresName(int valuePares, Language language);
// A Juego value: the juego it names, or the punto below 31.
std::string juegoName(int valueJuego, Language language);

}  // namespace mus39
