// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// Placeholder until the derivation has run: the 8-reyes table.
#include "solver/match_win_table.h"

namespace mus39 {

const MatchWinColumns& fourReyesMatchWinColumns() {
    return builtInMatchWinColumns();
}

}  // namespace mus39
