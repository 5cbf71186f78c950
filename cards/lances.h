// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// Lance evaluation: one number per lance for a hand, larger is better. Every hand-level number is
// a multiple of 10, leaving the units digit for the seat bonus (4, 3, 2, 1 from the mano), so two
// seats never tie and the earlier seat wins between equal hands.

#include <cstdint>

#include "cards/card.h"

namespace mus39 {

inline constexpr int kParesThreshold = 10;   // Pares value from which a hand holds pares
inline constexpr int kJuegoThreshold = 310;  // Juego value from which a hand holds juego

// Points of a card for Juego: figures count 10, any other value its own number.
constexpr int cardPoints(int v) {
    return v >= 10 ? 10 : v;
}

// Counts of the hand's values; values outside 1..12 are not counted.
Counts handCounts(const Hand& hand);

// Digit v of the key counts the cards of value v: compares hands from the kings down.
std::int64_t keyMayor(const Hand& hand);
// The same with the weights reversed: compares hands from the aces up.
std::int64_t keyPequena(const Hand& hand);
// 0 without pares; pares 10..120, medias 1000..12000, duples 100010..1200120.
int valuePares(const Hand& hand);
// Points x 10, with 31 -> 420, 32 -> 410 and the hand 7, 7, 7, 10 -> 10000.
int valueJuego(const Hand& hand);
// Pares 1, medias 2, duples 3, no pares 0.
int tantosPares(const Hand& hand);
// 31 (and 7, 7, 7, 10) 3, any other juego 2, no juego 0.
int tantosJuego(const Hand& hand);

constexpr bool holdsPares(int valuePares) {
    return valuePares >= kParesThreshold;
}
constexpr bool holdsJuego(int valueJuego) {
    return valueJuego >= kJuegoThreshold;
}

// Seat bonus of a team's player (1 or 2): 4 and 2 for the mano team, 3 and 1 for the postre.
constexpr int seatBonus(int mano, int player) {
    if (mano == 1) {
        return player == 1 ? 4 : 2;
    }
    return player == 1 ? 3 : 1;
}

// The first if strictly greater than the second, otherwise the second.
template <typename Number>
constexpr Number larger(Number a, Number b) {
    return a > b ? a : b;
}

// Who wins a lance. These are the only places where the game compares two hands, for all four
// lances alike: Mayor and Pequeña keys, Pares and Juego values.

// The rival team is mano exactly when ours is not.
constexpr int opponentMano(int mano) {
    return mano == 1 ? 0 : 1;
}

// A hand's number as it plays from its seat: the hand's number plus the seat bonus.
template <typename Number>
constexpr Number fromSeat(Number handNumber, int mano, int player) {
    return handNumber + seatBonus(mano, player);
}

// A team plays each lance with the better of its two seats.
template <typename Number>
constexpr Number teamNumber(Number first, Number second, int mano) {
    return larger(fromSeat(first, mano, 1), fromSeat(second, mano, 2));
}

// The strictly larger number wins. Numbers from different seats never tie (hand numbers are
// multiples of 10, seat bonuses differ), so between equal hands the earlier seat wins.
template <typename Number>
constexpr bool beats(Number ours, Number theirs) {
    return ours > theirs;
}

// In how many of the lances Pares and Juego the two players hold a hand (0 to 2).
constexpr int lancesHeld(int pares1, int pares2, int juego1, int juego2) {
    int held = 0;
    if (holdsPares(pares1) || holdsPares(pares2)) {
        ++held;
    }
    if (holdsJuego(juego1) || holdsJuego(juego2)) {
        ++held;
    }
    return held;
}

}  // namespace mus39
