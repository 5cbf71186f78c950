// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// Comparing the solver's values: the same double, or both without one (NaN); and the same bits.

#include <cmath>
#include <cstring>

namespace mus39::testing {

inline bool same(double a, double b) {
    return std::isnan(a) ? std::isnan(b) : a == b;
}

inline bool sameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace mus39::testing
