// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include <gtest/gtest.h>

#include "bench/fingerprint.h"

namespace mus39 {
namespace {

// The benchmarks' workload gives these figures, every tally and every value at all forty scores:
// a change that moves any of them, even by one unit in the last place, fails here first. When a
// change is meant to move figures, the new fingerprints go here with the reason in the commit.
TEST(Fingerprint, TheBenchmarkWorkloadsFigures) {
    const std::uint64_t expected[] = {86523311140099, 123976013990059, 185853002876195,
                                      151033667723757};
    for (std::size_t i = 0; i < bench::kRequests.size(); ++i) {
        const HandsAnalysis a = analyseHands(bench::kRequests[i]);
        EXPECT_EQ(bench::fingerprint(a, sweepScores(a)), expected[i]) << "request " << i;
    }
}

}  // namespace
}  // namespace mus39
