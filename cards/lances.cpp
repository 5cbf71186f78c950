// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "cards/lances.h"

namespace mus39 {
namespace {

constexpr int kValueJuegoReal = 10000;  // three 7s and a 10: above every other juego
constexpr int kRankOf31 = 42;
constexpr int kRankOf32 = 41;
constexpr int kTantosJuego31 = 3;
constexpr int kTantosJuego = 2;

// The hand's shape, read from neighbouring positions in stored order; the same patterns serve
// valuePares and tantosPares. A non-decreasing hand matches exactly one of them.
enum class ParesPattern {
    kFour,
    kMediasLow,
    kMediasHigh,
    kDuples,
    kPairLow,
    kPairMid,
    kPairHigh,
    kNone
};

ParesPattern paresPattern(const Hand& h) {
    const bool e01 = h[0] == h[1];
    const bool e12 = h[1] == h[2];
    const bool e23 = h[2] == h[3];
    if (e01 && e12 && e23) {
        return ParesPattern::kFour;
    }
    if (e01 && e12 && !e23) {
        return ParesPattern::kMediasLow;
    }
    if (!e01 && e12 && e23) {
        return ParesPattern::kMediasHigh;
    }
    if (e01 && !e12 && e23) {
        return ParesPattern::kDuples;
    }
    if (e01 && !e12 && !e23 && h[0] != h[3]) {
        return ParesPattern::kPairLow;
    }
    if (!e01 && e12 && !e23) {
        return ParesPattern::kPairMid;
    }
    if (!e01 && !e12 && e23) {
        return ParesPattern::kPairHigh;
    }
    // Pattern 8 (all neighbours different) and the arrangement a, a, b, a that matches nothing:
    // both count as no pares.
    return ParesPattern::kNone;
}

constexpr std::int64_t pow10(int e) {
    std::int64_t p = 1;
    for (int i = 0; i < e; ++i) {
        p *= 10;
    }
    return p;
}

}  // namespace

Counts handCounts(const Hand& hand) {
    Counts counts{};
    for (const int v : hand) {
        const int i = countIndex(v);
        if (i >= 0) {
            ++counts[static_cast<std::size_t>(i)];
        }
    }
    return counts;
}

std::int64_t keyMayor(const Hand& hand) {
    const Counts counts = handCounts(hand);
    std::int64_t key = 0;
    for (int v = 1; v <= 12; ++v) {
        key += counts[static_cast<std::size_t>(v - 1)] * pow10(v);
    }
    return key;
}

std::int64_t keyPequena(const Hand& hand) {
    const Counts counts = handCounts(hand);
    std::int64_t key = 0;
    for (int v = 1; v <= 12; ++v) {
        key += counts[static_cast<std::size_t>(v - 1)] * pow10(13 - v);
    }
    return key;
}

int valuePares(const Hand& h) {
    switch (paresPattern(h)) {
        case ParesPattern::kFour:
            return h[0] * 10001 * 10;
        case ParesPattern::kMediasLow:
            return h[0] * 100 * 10;
        case ParesPattern::kMediasHigh:
            return h[1] * 100 * 10;
        case ParesPattern::kDuples:
            return (h[2] * 10000 + h[0]) * 10;
        case ParesPattern::kPairLow:
            return h[0] * 10;
        case ParesPattern::kPairMid:
            return h[1] * 10;
        case ParesPattern::kPairHigh:
            return h[3] * 10;
        case ParesPattern::kNone:
            break;
    }
    return 0;
}

int tantosPares(const Hand& h) {
    switch (paresPattern(h)) {
        case ParesPattern::kFour:
        case ParesPattern::kDuples:
            return 3;
        case ParesPattern::kMediasLow:
        case ParesPattern::kMediasHigh:
            return 2;
        case ParesPattern::kPairLow:
        case ParesPattern::kPairMid:
        case ParesPattern::kPairHigh:
            return 1;
        case ParesPattern::kNone:
            break;
    }
    return 0;
}

int valueJuego(const Hand& h) {
    // Three 7s and a 10, stored in this order, is the best juego of all.
    if (h[0] == 7 && h[1] == 7 && h[2] == 7 && h[3] == 10) {
        return kValueJuegoReal;
    }
    int points = 0;
    for (const int v : h) {
        points += cardPoints(v);
    }
    // 31 beats 32, and 32 beats every other juego: ranked as if they were 42 and 41 points.
    if (points == 31) {
        points = kRankOf31;
    } else if (points == 32) {
        points = kRankOf32;
    }
    return points * 10;
}

int tantosJuego(const Hand& h) {
    const int v = valueJuego(h);
    if (v >= kRankOf31 * 10) {  // 31, or three 7s and a 10
        return kTantosJuego31;
    }
    if (holdsJuego(v)) {
        return kTantosJuego;
    }
    return 0;
}

}  // namespace mus39
