// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// Chance that our team, standing at 39, wins the match when the rival stands at each score, for
// the hands that follow the one analysed. Entries 40 to 55 (the rival has reached 40) are 0.
//
// A table has two columns of 40 entries, by the position of the team whose hand is analysed:
// the analysis of a team that is mano reads the Mano column. With 8 reyes the columns are the
// game's own built-in table; with 4 reyes they are the analysis's own fixed point, derived by
// solver/own_hand/match_win_derivation.h and shipped as data (match_win_four_reyes.cpp). Scores
// are those of a match to 40: a shorter match reads the same table at its standard scores
// (cards/rules.h).

#include <array>

#include "cards/rules.h"
#include "solver/position.h"

namespace mus39 {

inline constexpr int kMatchWinTableSize = 56;
using MatchWinTable = std::array<float, kMatchWinTableSize>;

inline constexpr int kMatchWinScores = 40;  // rival scores 0..39
using MatchWinColumn = std::array<float, kMatchWinScores>;

struct MatchWinColumns {
    MatchWinColumn mano{};
    MatchWinColumn postre{};

    const MatchWinColumn& of(Position position) const {
        return position == Position::kMano ? mano : postre;
    }
    MatchWinColumn& of(Position position) { return position == Position::kMano ? mano : postre; }
    friend bool operator==(const MatchWinColumns&, const MatchWinColumns&) = default;
};

// The 8-reyes game's built-in table.
const MatchWinColumns& builtInMatchWinColumns();
// The 4-reyes game's derived table, as shipped.
const MatchWinColumns& fourReyesMatchWinColumns();
// The columns of the deck's game.
const MatchWinColumns& matchWinColumns(Reyes reyes);

// One column as the analysis reads it: entries 40..55 are 0.
MatchWinTable matchWinTable(const MatchWinColumns& columns, Position position);
// The table an analysis of a team in this position reads under these rules.
MatchWinTable matchWinTable(const Rules& rules, Position position);
// The Mano column of the 8-reyes table when mano is 1, the Postre column for any other value.
MatchWinTable matchWinTable(int mano);

}  // namespace mus39
