// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// Our team's position at the table, as the solver's entry points take it. The card model keeps
// the game's 1-means-mano flag (Equipo::getMano); these two functions are the only bridge.

#include <optional>
#include <string_view>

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

// A position's name as every face writes and reads it: "mano" or "postre", nothing else.
constexpr std::optional<Position> positionNamed(std::string_view name) {
    for (const Position p : {Position::kMano, Position::kPostre}) {
        if (name == positionName(p)) {
            return p;
        }
    }
    return std::nullopt;
}

}  // namespace mus39
