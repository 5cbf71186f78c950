// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include <gtest/gtest.h>

#include <optional>

#include "solver/trainer/trainer_settings.h"

namespace mus39 {
namespace {

// Settings choose a seed, never the round: the seed found deals a round that fits, and it is the
// first such seed, so that the same start always leads to the same round.
TEST(TrainerSettings, TheFirstSeedWhoseRoundFits) {
    const TrainerSettings cases[] = {
        {37, 37, Position::kPostre},
        {0, 5, std::nullopt},
        {20, 30, Position::kMano},
    };
    for (const TrainerSettings& s : cases) {
        for (const std::uint32_t from : {0u, 1000u, 4294967290u}) {
            const std::optional<std::uint32_t> seed = seedFitting(from, s);
            ASSERT_TRUE(seed.has_value()) << s.scoreFrom << "-" << s.scoreTo;
            const TrainerRound round = dealRound(*seed);
            EXPECT_TRUE(fits(round, s));
            for (std::uint32_t earlier = from; earlier != *seed; ++earlier) {
                EXPECT_FALSE(fits(dealRound(earlier), s)) << earlier;
            }
        }
    }
    // A range the deal never draws, or upside down, fits no round.
    EXPECT_EQ(seedFitting(0, {38, 39, std::nullopt}), std::nullopt);
    EXPECT_EQ(seedFitting(0, {10, 9, std::nullopt}), std::nullopt);
    EXPECT_EQ(seedFitting(0, {-1, 9, std::nullopt}), std::nullopt);
}

}  // namespace
}  // namespace mus39
