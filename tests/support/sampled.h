// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The long value tables, whole or sampled. The sanitizer build is there to find memory and
// undefined-behaviour faults, which a few cases of a table reach as surely as all of them, while
// the release suite checks every value of every case: built with MUS39_TEST_SAMPLE=K (the
// debug-asan preset sets it), a table read through sampled() keeps its first case and every K-th
// after it, the same ones on every run. Elsewhere it is the whole table.

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <type_traits>
#include <vector>

#ifndef MUS39_TEST_SAMPLE
#define MUS39_TEST_SAMPLE 1
#endif

namespace mus39 {

inline constexpr std::size_t kTestSampleStride = MUS39_TEST_SAMPLE;
static_assert(kTestSampleStride >= 1, "MUS39_TEST_SAMPLE is a stride: 1 keeps every case");

template <typename Case, typename Table>
std::vector<Case> sampledFrom(const Table& table) {
    std::vector<Case> kept;
    std::size_t i = 0;
    for (const auto& c : table) {
        if (i++ % kTestSampleStride == 0) {
            kept.push_back(c);
        }
    }
    return kept;
}

// A table held in an array, a vector or any range; a copy of the cases kept.
template <typename Table>
auto sampled(const Table& table) {
    return sampledFrom<std::decay_t<decltype(*std::begin(table))>>(table);
}

// A table written in the loop itself: for (const char* sign : sampled({"pares", "juego"})).
template <typename Case>
std::vector<Case> sampled(std::initializer_list<Case> table) {
    return sampledFrom<Case>(table);
}

}  // namespace mus39
