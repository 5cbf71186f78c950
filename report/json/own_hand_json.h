// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The JSON of an own-hand answer, as `mus39 analyze CARDS --seat S ... --format json` writes it and
// the page reads it. The two-hand names keep their meaning (report/json/json.h); the Pares and
// Juego stages come split by what the partner declares:
//
//   request   {cards (sorted), seat, score, position, partner: [signs], partnerNot: [signs]}
//   opening   {mayor, esperar, pequena}; offered; best
//   pares     {offered, byPartner: [without pares, with pares], each {partnerPares, weight[4],
//              bet[4], wait[4], best[4], available[4], reason[4]}}
//   juego     {offered, byPartner: [(no pares, no juego), (no pares, juego), (pares, no juego),
//              (pares, juego)], each {partnerPares, partnerJuego, weight[16], bet[16], wait[16],
//              best[16], available[16], reason[16], lance[16]}}
//   tallies   {totalWeight, partnerHands}
//
// weight is the exact integer weight of each information set; a value no deal reaches is null.

#include "report/answer/own_hand_answer.h"
#include "report/json/json.h"

namespace mus39 {

Json ownHandJson(const OwnHandAnswer& answer, bool tallies = true);

// Every score's own-hand values (no tallies) with its bestRange, for one or more positions.
Json ownHandSweepJson(const std::vector<OwnHandSweepAnswer>& sweeps);

}  // namespace mus39
