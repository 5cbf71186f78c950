// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The command's text of an own-hand answer, in the user's language, and its CSV (the same in every
// language): the opening, what knowing the partner's hand would be worth, then the Pares and Juego
// tables split by what the partner declares, a bet the team cannot make reading why.

#include <string>
#include <vector>

#include "report/answer/own_hand_answer.h"
#include "report/words/numbers.h"

namespace mus39 {

std::string ownHandText(const OwnHandAnswer& answer, const NumberStyle& style);
std::string ownHandSweepText(const std::vector<OwnHandSweepAnswer>& sweeps,
                             const NumberStyle& style);

// stage,partnerPares,partnerJuego,situation,decision,value,best: the partner's declaration as 0 or
// 1 (empty where the stage does not depend on it), decisions by their Spanish names, values exact.
std::string ownHandCsv(const OwnHandAnswer& answer);
// position,score,mayor,esperar,pequena,best, as the two-hand sweep.
std::string ownHandSweepCsv(const std::vector<OwnHandSweepAnswer>& sweeps);

}  // namespace mus39
