// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "solver/trainer/trainer_settings.h"

namespace mus39 {
namespace {

// Valid settings fit at least one round in 2 x 38: the chance of missing them this many times
// in a row is below 10^-500.
constexpr std::uint32_t kMaxTries = 100000;

}  // namespace

bool settingsValid(const TrainerSettings& s) {
    return 0 <= s.scoreFrom && s.scoreFrom <= s.scoreTo && s.scoreTo <= trainerMaxScore(s.rules);
}

bool fits(const TrainerRound& round, const TrainerSettings& s) {
    const int score = playedScore(round.rules, round.score);
    return round.rules == s.rules && s.scoreFrom <= score && score <= s.scoreTo &&
           (!s.position || *s.position == round.position);
}

std::optional<std::uint32_t> seedFitting(std::uint32_t from, const TrainerSettings& settings) {
    if (!settingsValid(settings)) {
        return std::nullopt;
    }
    std::uint32_t seed = from;
    for (std::uint32_t i = 0; i < kMaxTries; ++i, ++seed) {  // unsigned: wraps to 0
        if (fits(dealRound(seed, settings.rules), settings)) {
            return seed;
        }
    }
    return std::nullopt;
}

}  // namespace mus39
