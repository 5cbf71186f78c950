// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// A round of the trainer as the page plays it: the dealt hands, each stage the round can ask with
// every option's value, cost, verdict and where it leads, the stages it cannot ask and why, and
// the analysis of our cards with its explanation, all written out in the page's language.

#include <cstdint>
#include <string>

#include "report/json/json.h"
#include "report/trainer/trainer_round.h"
#include "report/words/catalogue.h"
#include "report/words/numbers.h"
#include "solver/trainer/trainer.h"

namespace mus39 {

// In table mode (solver/trainer/trainer.h tableRound): what I see (my four cards, the partner's
// signs and what the convention tells of them, and with the setting "señas de los rivales" what
// was caught of the rivals), each stage graded against the own-hand values for exactly what was
// shown, and for the reveal the partner's and the rivals' hands with what the two-hand analysis
// would have chosen.
Json trainerRoundJson(const GradedRound& round, Language language);

// The address of the analysis of both hands as the round dealt them.
std::string twoHandAddress(const TrainerRound& round);

// A pick's cost in points with as many decimals as it takes for the figure shown to fall on the
// same side of every verdict's threshold as the cost itself: "2,0" for 1.9996 would read as
// dudosa, and so it does, but 2.0015 reads "2,002", a mala. One decimal where that suffices.
std::string costFigure(double costPoints, const NumberStyle& style);

}  // namespace mus39
