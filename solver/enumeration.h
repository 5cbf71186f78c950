#pragma once
// The enumeration of every ordered pair of rival hands (330 x 330) that the 32 cards left after
// ours can deal, each weighted by the ways to deal it. Its tallies depend on our cards and our
// position only; the rival's score enters later, in the decision values.

#include "cards/equipo.h"
#include "solver/tallies.h"

namespace mus39 {

// Our team's hands and mano flag are read; its tantos are not. Card values outside 1..12 are
// skipped as cards no deck holds; the analysis record refuses them before calling this.
RivalDealTallies tallyRivalDeals(const Equipo& ourTeam);

}  // namespace mus39
