// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "cli/jobs.h"

#include <algorithm>
#include <optional>
#include <thread>

#include "cards/typed_input.h"

namespace mus39::cli {

// Turns the typed --jobs value into a thread count, or into a refusal that carries both the limit
// and the text as typed.
std::variant<int, Refusal> readJobs(const std::string& typed) {
    if (typed.empty()) {
        // hardware_concurrency returns 0 when the count is unknown, hence the fallback of one
        // thread; 300 cores give 256.
        const unsigned cores = std::thread::hardware_concurrency();
        return cores == 0 ? 1 : static_cast<int>(std::min<unsigned>(cores, kMaxJobs));
    }
    const std::optional<int> jobs = parseInteger(typed);
    if (!jobs || *jobs < 1 || *jobs > kMaxJobs) {
        return Refusal{
            .kind = RefusalKind::kJobs, .value = kMaxJobs, .text = typed, .option = "--jobs"};
    }
    return *jobs;
}

}  // namespace mus39::cli
