// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "cards/partner_signs.h"

#include <algorithm>

#include "cards/lances.h"

namespace mus39 {
namespace {

// Judges whether four card values show a sign, and whether they pass a list of required or
// excluded tests. passesAll puts each test to passes, which compares the answer of holdsSign with
// what the test asks for. holdsSign works on a sorted copy, using the lance functions and the two
// small counters here. Nothing is kept between calls.
int countOf(const Hand& hand, int value) {
    return static_cast<int>(std::count(hand.begin(), hand.end(), value));
}

int points(const Hand& hand) {
    int sum = 0;
    for (const int v : hand) {
        sum += cardPoints(v);
    }
    return sum;
}

}  // namespace

std::vector<Sign> everySign() {
    std::vector<Sign> all;
    for (const SignKind kind : {SignKind::kReyes, SignKind::kAses}) {
        // Both ends are included, so each kind gives five signs: 10 here and 8 below, 18 in all.
        for (int count = 0; count <= kMaxSignCount; ++count) {
            all.push_back({kind, count});
        }
    }
    for (const SignKind kind :
         {SignKind::kPares, SignKind::kMedias, SignKind::kDuples, SignKind::kJuego, SignKind::k31,
          SignKind::k30, SignKind::k29, SignKind::kCiego}) {
        // The count stays 0, as parsing leaves it, because Sign's equality compares the count for
        // every kind.
        all.push_back({kind, 0});
    }
    return all;
}

bool holdsSign(const Hand& hand, const Sign& sign) {
    Hand sorted = hand;
    std::sort(sorted.begin(), sorted.end());
    const bool pares = holdsPares(valuePares(sorted));
    const bool juego = holdsJuego(valueJuego(sorted));
    switch (sign.kind) {
        case SignKind::kReyes:
            // An exact match, not a minimum: 12, 12, 12, 1 does not hold reyes=2.
            return countOf(sorted, 12) == sign.count;
        case SignKind::kAses:
            return countOf(sorted, 1) == sign.count;
        case SignKind::kPares:
            return pares;
        case SignKind::kMedias:
            return tantosPares(sorted) == 2;
        case SignKind::kDuples:
            return tantosPares(sorted) == 3;
        case SignKind::kJuego:
            return juego;
        case SignKind::k31:
            return points(sorted) == 31;
        case SignKind::k30:
            return points(sorted) == 30;
        case SignKind::k29:
            return points(sorted) == 29;
        case SignKind::kCiego:
            return !pares && !juego;
    }
    return false;
}

bool passes(const Hand& hand, const SignTest& test) {
    // An excluded test passes when the sign is absent: without juego, "no-juego" compares false
    // with false.
    return holdsSign(hand, test.sign) == test.required;
}

bool passesAll(const Hand& hand, const PartnerSigns& signs) {
    return std::all_of(signs.begin(), signs.end(),
                       [&](const SignTest& t) { return passes(hand, t); });
}

}  // namespace mus39
