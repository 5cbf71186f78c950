// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The whole atlas (52,800 cases: 1,320 own-hand analyses and their forty scores each), in wall
// time, on one thread and on every core: the ratio of the two is the parallel speed-up. A run
// takes seconds, so each repetition is a single iteration.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <thread>

#include "atlas/run.h"

namespace {

void BM_Atlas(benchmark::State& state) {
    const std::vector<mus39::AtlasGroup> groups = mus39::allAtlasGroups();
    const int jobs = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const mus39::AtlasRun run = mus39::runAtlas(groups, {.jobs = jobs});
        benchmark::DoNotOptimize(run.cases.data());
    }
    state.counters["jobs"] = jobs;
    state.counters["cases/s"] = benchmark::Counter(static_cast<double>(mus39::kAtlasCaseCount),
                                                   benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Atlas)
    ->ArgName("jobs")
    ->Arg(1)
    ->Arg(static_cast<int>(std::max(1U, std::thread::hardware_concurrency())))
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

}  // namespace
