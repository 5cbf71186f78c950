// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "atlas/run.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

namespace mus39 {

// Lists atlas groups and computes their cases on one or more threads. runAtlas first works out
// where each group's cases start, then the workers claim groups from a shared counter and copy the
// results into slices that do not overlap, so the case vector needs no lock. The first exception
// is kept under a mutex and thrown again on the calling thread once the workers have ended.
std::vector<AtlasGroup> allAtlasGroups(const Rules& rules) {
    std::vector<AtlasGroup> groups;
    const int count = atlasGroupCount(rules.reyes);
    groups.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        groups.push_back(atlasGroup(i, rules));
    }
    return groups;
}

std::vector<AtlasGroup> atlasGroupsOf(Position position, int seat, const Rules& rules) {
    std::vector<AtlasGroup> groups;
    const int count = handCount(rules.reyes);
    groups.reserve(static_cast<std::size_t>(count));
    for (int hand = 0; hand < count; ++hand) {
        groups.push_back({hand, seat, position, rules});
    }
    return groups;
}

AtlasRun runAtlas(std::span<const AtlasGroup> groups, const AtlasRunOptions& options) {
    AtlasRun run;
    // Where each group's cases go: its match's scores after those of the groups before it.
    std::vector<std::size_t> first(groups.size() + 1, 0);
    for (std::size_t g = 0; g < groups.size(); ++g) {
        first[g + 1] = first[g] + static_cast<std::size_t>(rivalScoreCount(groups[g].rules));
    }
    // Sized before any thread starts, since a later resize would move the storage under the
    // workers. Two groups of 40 scores give offsets 0, 40, 80, hence 80 cases.
    run.cases.resize(first.back());
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> groupsDone{0};
    std::atomic<std::size_t> casesDone{0};
    const auto stopping = [&] {
        return options.stop != nullptr && options.stop->load(std::memory_order_relaxed);
    };
    std::mutex faultMutex;
    std::exception_ptr fault;  // the first, thrown again on the calling thread
    const auto work = [&] {
        try {
            for (std::size_t g = next.fetch_add(1); g < groups.size() && !stopping();
                 g = next.fetch_add(1)) {
                const std::vector<AtlasCase> cases = atlasGroupCases(groups[g]);
                std::copy(cases.begin(), cases.end(),
                          run.cases.begin() + static_cast<std::ptrdiff_t>(first[g]));
                casesDone.fetch_add(cases.size());
                groupsDone.fetch_add(1);
            }
        } catch (...) {
            const std::lock_guard lock(faultMutex);
            if (!fault) {
                fault = std::current_exception();
            }
            next.store(groups.size());  // the others stop after their group
        }
    };
    const auto report = [&] {
        if (options.progress) {
            options.progress(casesDone.load());
        }
    };

    // A job count below 1 means 1, and there are never more threads than groups.
    const std::size_t threads =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(options.jobs, 1)), groups.size());
    // With a progress callback even a single job gets its own worker, leaving the calling thread
    // free to report.
    if (threads <= 1 && !options.progress) {
        work();
    } else {
        // The calling thread only reports; the workers compute.
        std::mutex mutex;
        std::condition_variable finished;
        std::size_t running = std::max<std::size_t>(threads, 1);
        std::vector<std::jthread> workers;
        workers.reserve(running);
        for (std::size_t t = 0; t < running; ++t) {
            workers.emplace_back([&] {
                work();
                // The count changes under the mutex, so the waiting thread cannot miss the last
                // notification between its test and its sleep.
                const std::lock_guard lock(mutex);
                --running;
                finished.notify_one();
            });
        }
        std::unique_lock lock(mutex);
        while (!finished.wait_for(lock, options.every, [&] { return running == 0; })) {
            // Released during the callback, so a slow one does not hold up workers that are
            // finishing.
            lock.unlock();
            report();
            lock.lock();
        }
    }
    if (fault) {
        std::rethrow_exception(fault);
    }
    report();
    // Counts finished groups instead of reading the stop flag: a stop that arrives after the last
    // group keeps the full result.
    if (groupsDone.load() != groups.size()) {
        run.stopped = true;
        run.cases.clear();
    }
    return run;
}

}  // namespace mus39
