// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// Hands as the tests write and seat them.

#include <string>

#include "cards/card.h"
#include "solver/our_team.h"

namespace mus39::testing {

// "1,1,12,12": the values as the command reads them, in the order given.
inline std::string handText(const Hand& h) {
    return std::to_string(h[0]) + "," + std::to_string(h[1]) + "," + std::to_string(h[2]) + "," +
           std::to_string(h[3]);
}

// Our team with my hand in my seat (1: our first player) and my partner's in the other.
inline OurCards teamOf(const Hand& mine, const Hand& partner, int seat, Position position) {
    return seat == 1 ? OurCards(mine, partner, position) : OurCards(partner, mine, position);
}

}  // namespace mus39::testing
