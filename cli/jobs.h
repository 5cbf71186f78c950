// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// --jobs as the commands that compute on several threads read it (atlas, table): a whole number
// of threads from 1 to kMaxJobs, or, when not given, one per core (at most kMaxJobs).

#include <string>
#include <variant>

#include "cards/refusal.h"

namespace mus39::cli {

inline constexpr int kMaxJobs = 256;

// typed: as given; empty when the option was not.
std::variant<int, Refusal> readJobs(const std::string& typed);

}  // namespace mus39::cli
