// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The rules a table plays by: the deck and the length of the match.
//
// Deck: with 8 reyes (the default) the twos count as aces and the threes as kings, so the forty
// cards fold to eight values; with 4 reyes every rank is its own card: ten values, four cards
// each (as, 2, 3, 4, 5, 6, 7, sota, caballo, rey).
//
// Match: to 40 (the default), 35 or 30. Our team always stands one short of winning; the rivals
// stand at 0 up to one short too. A match to 35 or 30 is the match to 40 with both teams 5 or 10
// tantos further on, so every rule of the analysis reads the score as a match to 40 does
// (standardScore) and the faces show the score as the players count it.

namespace mus39 {

enum class Reyes { kEight = 8, kFour = 4 };
enum class MatchTo { k40 = 40, k35 = 35, k30 = 30 };

struct Rules {
    Reyes reyes = Reyes::kEight;
    MatchTo to = MatchTo::k40;

    friend bool operator==(const Rules&, const Rules&) = default;
};

inline constexpr Rules kStandardRules{};

constexpr int reyesCount(Reyes reyes) {
    return static_cast<int>(reyes);
}
constexpr int matchPoints(MatchTo to) {
    return static_cast<int>(to);
}

// The rivals' highest score under the rules: one short of the match.
constexpr int maxRivalScore(const Rules& rules) {
    return matchPoints(rules.to) - 1;
}

// How many scores the rivals may stand at: 40, 35 or 30.
constexpr int rivalScoreCount(const Rules& rules) {
    return maxRivalScore(rules) + 1;
}

// How far the match's scores lie below those of a match to 40.
constexpr int scoreShift(const Rules& rules) {
    return matchPoints(MatchTo::k40) - matchPoints(rules.to);
}

// The rivals' score as the players count it, read as in a match to 40, and back.
constexpr int standardScore(const Rules& rules, int score) {
    return score + scoreShift(rules);
}
constexpr int playedScore(const Rules& rules, int standard) {
    return standard - scoreShift(rules);
}

// A run of the rivals' scores, both ends included.
struct ScoreRange {
    int from = 0;
    int to = 39;

    constexpr bool holds(int score) const { return score >= from && score <= to; }
    friend bool operator==(const ScoreRange&, const ScoreRange&) = default;
};

// The rivals' scores as the players count them: 0 to one short of the match.
constexpr ScoreRange playedScores(const Rules& rules) {
    return {0, maxRivalScore(rules)};
}
// The same scores read as in a match to 40, as the analysis takes them: 0, 5 or 10 up to 39.
constexpr ScoreRange standardScores(const Rules& rules) {
    return {standardScore(rules, 0), standardScore(rules, maxRivalScore(rules))};
}

}  // namespace mus39
