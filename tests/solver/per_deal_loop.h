// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The enumeration as the game defines it, one deal at a time: both loops over the 330 hands with
// Combinaciones, a deck taken apart and put back per first hand, waysToDeal for every deal and
// the five per-deal tallies in their order. Slow and plain on purpose: the solver's grouped loop
// must reproduce it to the last unit.

#include <cstdint>

#include "cards/baraja.h"
#include "cards/equipo.h"
#include "solver/rival_signs.h"
#include "solver/tallies.h"

namespace mus39::testing {

struct PerDealResult {
    RivalDealTallies tallies;
    int dealsVisited = 0;
    int firstHandsVisited = 0;
    int positivePairs = 0;
    Baraja deckAfter;
    Equipo rivalTeamAfter;
};

// rivals: only the deals whose hands show the signs caught from each rival weigh anything, by
// the signs as the cards show them (support/plain_signs.h), not by the code under test.
PerDealResult enumerateDealByDeal(const Equipo& ourTeam, const RivalSigns& rivals = {});

}  // namespace mus39::testing
