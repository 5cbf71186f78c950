// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// Exact integer arithmetic behind every value the solver shows, the same on every platform.
//
// The figures are defined as an x87 computation: sums and products in 80-bit extended precision
// (64 significant bits), quotients rounded to 64 bits and then to a double. Nothing here uses
// long double, whose width changes from one platform to the next (80 bits on x86-64 Linux, 128
// in software on aarch64 and WebAssembly, 64 with MSVC); integers reproduce the definition.

#include <cstdint>

#include "solver/tallies.h"

namespace mus39 {

// Every match-win table entry is a whole multiple of 2^-25 (a float of at least 0.25), so
// weight x entry is an exact fraction with 25 bits after the point.
inline constexpr int kEntryFractionBits = 25;

// Whether the entry is such a multiple: the assumption the waiting values rest on.
constexpr bool isExactEntry(float entry) {
    const double scaled =
        static_cast<double>(entry) * double(std::uint64_t{1} << kEntryFractionBits);
    return scaled >= 0.0 && scaled < 9007199254740992.0 &&
           scaled == static_cast<double>(static_cast<std::uint64_t>(scaled));
}

// entry x 2^25 as an integer. Throws std::invalid_argument for an entry that is not exact.
std::uint64_t scaledEntry(float entry);

// runningSum + weight x entry, truncated toward zero: what one extended-precision addition of the
// waiting value gives (exact there, since the sum needs at most 57 significant bits).
// The weight must not be negative.
Weight addTruncated(Weight runningSum, Weight weight, std::uint64_t scaledEntry);

// The same for any entry of at least 2^-37 (or 0), such as a table derived from the analysis
// may hold: the product and then the sum each rounded to 64 significant bits (to nearest, ties
// to even) as extended precision rounds them, and the sum truncated toward zero. Equal to
// addTruncated wherever the entry is exact. Throws std::invalid_argument for a negative weight
// or running sum, or an entry that is not a chance (below 0, above 1, not a number), or positive
// and below 2^-37, where
// the integers this works in could not hold the sum.
Weight addTruncatedAnyEntry(Weight runningSum, Weight weight, float entry);

// numerator / denominator rounded to nearest (ties to even) at 64 significant bits, then again
// to 53 from that result: the double of an extended-precision division. NaN for a zero
// denominator. |numerator| and |denominator| must be below 2^63.
double shareOf(Weight numerator, Weight denominator);

}  // namespace mus39
