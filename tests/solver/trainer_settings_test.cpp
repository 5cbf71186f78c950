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
        // Under other rules the range is of the scores as the players count them.
        {25, 27, Position::kMano, {Reyes::kFour, MatchTo::k30}},
        {0, 0, std::nullopt, {Reyes::kEight, MatchTo::k35}},
    };
    for (const TrainerSettings& s : cases) {
        for (const std::uint32_t from : {0u, 1000u, 4294967290u}) {
            const std::optional<std::uint32_t> seed = seedFitting(from, s);
            ASSERT_TRUE(seed.has_value()) << s.scoreFrom << "-" << s.scoreTo;
            const TrainerRound round = dealRound(*seed, s.rules);
            EXPECT_TRUE(fits(round, s));
            // The round's own score, in a match to 40, is the range's moved by the match.
            const int played = round.score - (40 - matchPoints(s.rules.to));
            EXPECT_TRUE(s.scoreFrom <= played && played <= s.scoreTo) << round.score;
            for (std::uint32_t earlier = from; earlier != *seed; ++earlier) {
                EXPECT_FALSE(fits(dealRound(earlier, s.rules), s)) << earlier;
            }
        }
    }
    // A range the deal never draws, or upside down, fits no round.
    EXPECT_EQ(seedFitting(0, {38, 39, std::nullopt}), std::nullopt);
    EXPECT_EQ(seedFitting(0, {10, 9, std::nullopt}), std::nullopt);
    EXPECT_EQ(seedFitting(0, {-1, 9, std::nullopt}), std::nullopt);
    // A match to 30 deals the rivals 0 to 27; a round of other rules never fits.
    EXPECT_EQ(trainerMaxScore({Reyes::kFour, MatchTo::k30}), 27);
    EXPECT_EQ(seedFitting(0, {28, 29, std::nullopt, {Reyes::kEight, MatchTo::k30}}), std::nullopt);
    EXPECT_FALSE(fits(dealRound(1, {Reyes::kFour}), {0, 37, std::nullopt}));
}

}  // namespace
}  // namespace mus39
