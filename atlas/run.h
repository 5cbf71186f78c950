// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// Computing many atlas groups on several threads. Each group is independent and takes about the
// same time (one own-hand analysis and its match's scores), so a fixed set of threads that each
// take the next group from a shared counter keeps every core busy; every group's cases go to the
// place of the group in the request, so the result does not depend on the number of threads or
// on which thread computed what.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <span>
#include <vector>

#include "atlas/atlas.h"

namespace mus39 {

// Every group of the rules' atlas, in its order.
std::vector<AtlasGroup> allAtlasGroups(const Rules& rules = kStandardRules);
// The groups of one position and seat, in the order of the deck's hand table.
std::vector<AtlasGroup> atlasGroupsOf(Position position, int seat,
                                      const Rules& rules = kStandardRules);

struct AtlasRun {
    // Group by group as requested, each group's cases by score: as many as its match has.
    std::vector<AtlasCase> cases;
    bool stopped = false;  // stop was set before the last group finished: cases is empty
};

struct AtlasRunOptions {
    int jobs = 1;  // threads that compute; 1 computes on the calling thread
    // Set from anywhere (a signal handler too): the threads finish their group and stop.
    const std::atomic<bool>* stop = nullptr;
    // Called on the calling thread about every `every` while the groups are computed, and once at
    // the end, with the number of cases done.
    std::function<void(std::size_t casesDone)> progress;
    std::chrono::milliseconds every{100};
};

AtlasRun runAtlas(std::span<const AtlasGroup> groups, const AtlasRunOptions& options);

}  // namespace mus39
