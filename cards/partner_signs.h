// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The signs (señas): tests on a player's four cards that the table may know of them, the partner's
// as he shows them and the rivals' as we catch them. Each sign is a plain value; a sign test says
// whether the hand holds it or not.
//
//   reyes=K  exactly K reyes (value 12: rey, or tres with 8 reyes), K from 0 to 4
//   ases=K   exactly K ases (value 1: as, or dos with 8 reyes), K from 0 to 4
//   pares    pares of any kind
//   medias   three cards of one value, not four
//   duples   two pairs, or four cards of one value
//   juego    31 points or more
//   31       exactly 31 points (7, 7, 7, 10 included)
//   30       exactly 30 points (no juego: the best punto)
//   29       exactly 29 points
//   ciego    neither pares nor juego
//
// Their text forms are in sign_text.h.

#include <array>
#include <vector>

#include "cards/card.h"

namespace mus39 {

enum class SignKind { kReyes, kAses, kPares, kMedias, kDuples, kJuego, k31, k30, k29, kCiego };

inline constexpr int kMaxSignCount = 4;  // reyes=K and ases=K: K from 0 to 4

struct Sign {
    SignKind kind = SignKind::kPares;
    int count = 0;  // read only by reyes and ases

    friend bool operator==(const Sign&, const Sign&) = default;
};

// A sign the partner holds (required) or does not hold (excluded).
struct SignTest {
    Sign sign;
    bool required = true;

    friend bool operator==(const SignTest&, const SignTest&) = default;
};

// Every test must hold; an empty list keeps every hand.
using PartnerSigns = std::vector<SignTest>;

// [0] rival 1's signs, [1] rival 2's: rival 1 is the rival seated first of the two.
using RivalSigns = std::array<PartnerSigns, 2>;

// Every sign there is: reyes=0 to 4, ases=0 to 4, then pares, medias, duples, juego, 31, 30, 29
// and ciego, the order the choices are offered in.
std::vector<Sign> everySign();

// Whether a hand of four card values of either deck, in any order, shows the sign. The hand's
// values already say which deck it comes from: a 2 or a 3 counts for Juego as itself.
bool holdsSign(const Hand& hand, const Sign& sign);
bool passes(const Hand& hand, const SignTest& test);
bool passesAll(const Hand& hand, const PartnerSigns& signs);

}  // namespace mus39
