// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The trainer's settings: the range of the rivals' score and our position, each or both left to
// chance, under the rules the rounds are dealt by. A round is still dealt from its seed and its
// rules alone (trainer.h), so that #entrenador/SEED replays it anywhere: settings only choose the
// seed, the first from a starting one whose round fits them.

#include <cstdint>
#include <optional>

#include "cards/rules.h"
#include "solver/position.h"
#include "solver/trainer/trainer.h"

namespace mus39 {

struct TrainerSettings {
    // The rivals' score as the players count it, both ends included, within
    // 0..trainerMaxScore(rules).
    int scoreFrom = 0;
    int scoreTo = kTrainerMaxScore;
    std::optional<Position> position;  // none: either, as the deal draws it
    Rules rules{};
};

// The highest rival score, as the players count it, a round under the rules is dealt at.
constexpr int trainerMaxScore(const Rules& rules) {
    return playedScore(rules, kTrainerMaxScore);
}

bool settingsValid(const TrainerSettings& settings);
bool fits(const TrainerRound& round, const TrainerSettings& settings);

// The first seed from `from` on (wrapping past 4294967295 to 0) whose round fits; none for
// settings no round can meet. One round in 76 or more fits any valid settings, so the search is
// short; it gives up after a bound no valid settings come near.
std::optional<std::uint32_t> seedFitting(std::uint32_t from, const TrainerSettings& settings);

}  // namespace mus39
