// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The signs written out from the cards alone, as a player counts them, so that the tests of
// holdsSign, passes and every result built on them have expected values that owe nothing to the
// code under test: no lance numbers, no tantos, no hand table.

#include <array>
#include <vector>

#include "cards/card.h"
#include "cards/partner_signs.h"

namespace mus39::testing {

// Points for juego: as or dos 1, 4 to 7 their value, sota, caballo, rey or tres 10.
constexpr int plainPoints(const Hand& hand) {
    int points = 0;
    for (const int v : hand) {
        points += v >= 10 ? 10 : v;
    }
    return points;
}

constexpr bool plainHolds(const Hand& hand, const Sign& sign) {
    std::array<int, 13> count{};
    for (const int v : hand) {
        ++count[static_cast<std::size_t>(v)];
    }
    int pairs = 0;  // values held twice or more
    bool three = false;
    bool four = false;
    for (const int c : count) {
        pairs += c >= 2 ? 1 : 0;
        three = three || c == 3;
        four = four || c == 4;
    }
    const bool pares = pairs > 0;
    const int points = plainPoints(hand);
    const bool juego = points >= 31;
    switch (sign.kind) {
        case SignKind::kReyes:
            return count[12] == sign.count;
        case SignKind::kAses:
            return count[1] == sign.count;
        case SignKind::kPares:
            return pares;
        case SignKind::kMedias:
            return three;
        case SignKind::kDuples:
            return pairs == 2 || four;
        case SignKind::kJuego:
            return juego;
        case SignKind::k31:
            return points == 31;
        case SignKind::k30:
            return points == 30;
        case SignKind::k29:
            return points == 29;
        case SignKind::kCiego:
            return !pares && !juego;
    }
    return false;
}

inline bool plainPassesAll(const Hand& hand, const PartnerSigns& signs) {
    for (const SignTest& t : signs) {
        if (plainHolds(hand, t.sign) != t.required) {
            return false;
        }
    }
    return true;
}

// Every sign there is: reyes=K and ases=K for K from 0 to 4, and each sign without a count.
inline std::vector<Sign> everySign() {
    std::vector<Sign> all;
    for (int k = 0; k <= kMaxSignCount; ++k) {
        all.push_back({SignKind::kReyes, k});
        all.push_back({SignKind::kAses, k});
    }
    for (const SignKind kind :
         {SignKind::kPares, SignKind::kMedias, SignKind::kDuples, SignKind::kJuego, SignKind::k31,
          SignKind::k30, SignKind::k29, SignKind::kCiego}) {
        all.push_back({kind, 0});
    }
    return all;
}

}  // namespace mus39::testing
