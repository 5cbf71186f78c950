// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The enumeration of every ordered pair of rival hands (330 x 330 with 8 reyes, 715 x 715 with
// 4) that the 32 cards left after ours can deal, each weighted by the ways to deal it. Its tallies
// depend on our cards and our position only; the rival's score enters later, in the decision
// values.

#include "solver/our_team.h"
#include "solver/rival_signs.h"
#include "solver/tallies.h"

namespace mus39 {

// Every hand of the deck kept for both rivals.
const RivalHands& anyRivalHands(Reyes reyes = Reyes::kEight);

// Every rival deal of our cards' deck.
RivalDealTallies tallyRivalDeals(const OurCards& ourCards);
// rivals: the hands each rival may hold; the deals with any other weigh nothing. Throws
// std::invalid_argument when they are hands of another deck than our cards'.
RivalDealTallies tallyRivalDeals(const OurCards& ourCards, const RivalHands& rivals);

}  // namespace mus39
