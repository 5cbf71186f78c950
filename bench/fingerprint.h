// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The benchmarks' workload and its fingerprint: a few representative requests, and one 48-bit
// number made from every tally and every value of their analyses at all forty scores. A change
// that moves any figure, by as little as one unit in the last place, moves the fingerprint; a
// test holds it to the figures the project ships (tests/solver/fingerprint_test.cpp).

#include <array>
#include <cstdint>

#include "cards/equipo.h"
#include "solver/analysis.h"

namespace mus39::bench {

inline const std::array<Equipo, 4> kRequests{
    Equipo(Jugador(1, 4, 5, 6), Jugador(7, 10, 11, 12), 20, 1),
    Equipo(Jugador(1, 1, 12, 12), Jugador(4, 7, 10, 10), 33, 0),
    Equipo(Jugador(7, 7, 7, 10), Jugador(5, 5, 6, 6), 0, 1),
    Equipo(Jugador(10, 10, 10, 10), Jugador(11, 11, 11, 11), 37, 0),
};

// FNV-1a over the tallies and the bits of every value, folded to 48 bits so that a benchmark's
// counter (a double) holds it exactly.
std::uint64_t fingerprint(const HandsAnalysis& analysis,
                          const std::array<DecisionValues, kScoreCount>& sweep);

}  // namespace mus39::bench
