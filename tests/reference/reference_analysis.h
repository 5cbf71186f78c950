// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// A deliberately plain analysis, written from the rules of the game and nothing of the solver
// but its result types and the match-win table: every rival deal is dealt out, its four seats
// compared lance by lance, the tallies added one deal at a time, the waiting values worked out
// with ordinary casts. Slow on purpose; the solver must match it to the last bit.

#include "cards/card.h"
#include "cards/rules.h"
#include "solver/decision.h"
#include "solver/tallies.h"

namespace mus39::reference {

// Our hands as the user entered them (any order); mano = our team speaks first. The deck says
// which values the cards take and how many of each it holds, and which match-win table the
// waiting values read.
RivalDealTallies dealEveryRivalHand(const Hand& ours1, const Hand& ours2, bool mano,
                                    Reyes reyes = Reyes::kEight);

DecisionValues decideFromRules(const RivalDealTallies& tallies, const Hand& ours1,
                               const Hand& ours2, bool mano, int score,
                               Reyes reyes = Reyes::kEight);

}  // namespace mus39::reference
