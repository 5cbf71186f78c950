// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// Our team's position at the table, as the solver's entry points take it. The card model keeps
// the game's 1-means-mano flag (Equipo::getMano); these two functions are the only bridge.

namespace mus39 {

enum class Position { kMano, kPostre };

constexpr int manoFlag(Position position) {
    return position == Position::kMano ? 1 : 0;
}

// The flag's rule: 1 is mano, any other value postre.
constexpr Position positionOf(int manoFlag) {
    return manoFlag == 1 ? Position::kMano : Position::kPostre;
}

constexpr const char* positionName(Position position) {
    return position == Position::kMano ? "mano" : "postre";
}

}  // namespace mus39
