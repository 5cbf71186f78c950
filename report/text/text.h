// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The command's text for a player, in the user's language, and its CSV for a spreadsheet (the
// same in every language), for either analysis. The values are the window's, in its number
// format; a bet the team cannot make reads why ("sin pares") in place of its value. With my own
// hand the opening's headline and what knowing the partner's hand would be worth come after the
// opening, and the Pares and Juego tables come split by what the partner declares.

#include <string>
#include <vector>

#include "report/answer/answer.h"
#include "report/words/numbers.h"

namespace mus39 {

// The opening, and after it the Pares and Juego tables when the score offers them; with the
// holdings, also the "why" block.
std::string analysisText(const Answer& answer, const NumberStyle& style, bool withWhy = false);
std::string sweepText(const std::vector<SweepAnswer>& sweeps, const NumberStyle& style);

// stage,situation,decision,value,best; with my own hand also partnerPares and partnerJuego after
// the stage, as 0 or 1 (empty where the stage does not depend on them). Decisions by their
// Spanish names, values exact.
std::string analysisCsv(const Answer& answer);
// position,score,mayor,esperar,pequena,best; tied best decisions joined by ";".
std::string sweepCsv(const std::vector<SweepAnswer>& sweeps);

// The "why" block: the best decision of each stage with its margin, how likely each situation
// is, and for each bet the heaviest holdings that beat it (kHoldingsShown of them).
std::string whyText(const Answer& answer, const NumberStyle& style);

}  // namespace mus39
