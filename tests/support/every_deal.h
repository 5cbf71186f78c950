// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// Every 8-reyes deal of our eight cards analysed once for a whole test process, on two threads,
// with the progress it reported: the suites of the derivation and of the table share it.

#include <thread>
#include <utility>
#include <vector>

#include "solver/own_hand/match_win_derivation.h"

namespace mus39::testing {

struct Analysed {
    std::vector<std::pair<int, int>> progress;
    bool onCaller = true;
    EveryDeal deals;
};

inline const Analysed& analysed() {
    static const Analysed a = [] {
        std::vector<std::pair<int, int>> calls;
        const std::thread::id caller = std::this_thread::get_id();
        bool onCaller = true;
        EveryDeal deals = analyseEveryDeal(Reyes::kEight, 2, [&](int done, int total) {
            calls.emplace_back(done, total);
            onCaller = onCaller && std::this_thread::get_id() == caller;
        });
        return Analysed{calls, onCaller, std::move(deals)};
    }();
    return a;
}

inline const EveryDeal& everyDeal() {
    return analysed().deals;
}

}  // namespace mus39::testing
