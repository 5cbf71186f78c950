// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The two-hand tallies of my four cards beside every hand my partner may hold, all in one pass.
// For each partner hand the result is exactly what the two-hand enumeration (enumeration.h)
// gives for my hand and that hand in our seats; the pass shares the rival deals between the
// partner hands instead of enumerating every rival deal (330 x 330 with 8 reyes, 715 x 715 with
// 4) once per partner hand.

#include <vector>

#include "cards/card.h"
#include "cards/partner_hands.h"
#include "solver/enumeration.h"
#include "solver/our_team.h"
#include "solver/position.h"
#include "solver/tallies.h"

namespace mus39 {

struct PartnerClassTallies {
    PartnerHand partner;
    OurTeamNumbers ours;  // my hand and the partner's, each in its seat
    RivalDealTallies tallies;
};

// myCards: four legal values, in any order; seat: 1 when my hand is our first player, 2 when it is
// our second; partners: the partner hands of my cards (partnerHands); rivals: the hands each rival
// may hold (the deals with any other weigh nothing). One entry per partner hand, in the order of
// partners.
// The deck is the partner hands' (partners.reyes); rival hands of another deck are refused with
// std::invalid_argument.
std::vector<PartnerClassTallies> tallyPartnerClasses(const Hand& myCards, int seat,
                                                     Position position,
                                                     const PartnerHands& partners);
std::vector<PartnerClassTallies> tallyPartnerClasses(const Hand& myCards, int seat,
                                                     Position position,
                                                     const PartnerHands& partners,
                                                     const RivalHands& rivals);

// The same with only each partner hand's total weight and Mayor and Pequeña wins, every other
// tally 0: all that the openings at 38 and 39 read, at about a third of the cost (the pass then
// sums the second rival hands by half rows only).
std::vector<PartnerClassTallies> tallyPartnerMayorAndPequena(const Hand& myCards, int seat,
                                                             Position position,
                                                             const PartnerHands& partners);

}  // namespace mus39
