// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// Chance that our team, standing at 39, wins the match when the rival stands at each score, for
// the hands that follow the one analysed. Entries 40 to 55 (the rival has reached 40) are 0.

#include <array>

namespace mus39 {

inline constexpr int kMatchWinTableSize = 56;
using MatchWinTable = std::array<float, kMatchWinTableSize>;

// The Mano column when mano is 1, the Postre column for any other value.
MatchWinTable matchWinTable(int mano);

}  // namespace mus39
