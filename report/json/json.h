// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The JSON of an answer of either analysis, as `mus39 analyze --format json` writes it and the
// page reads it. Doubles are written in their shortest round-trip form, so equal text is equal
// bits; a value with no deal behind it is null. The shape follows what the team knows:
//
// Both hands (docs/analysis.schema.json, docs/sweep.schema.json):
//   request   {player1, player2, score, position, rival1, rival1Not, rival2, rival2Not, rules:
//              {reyes: 8 or 4, to: 40, 35 or 30}}; scores as the players count them
//   opening   {mayor, esperar, pequena}; offered; best
//   pares     {offered, bet[4], wait[4], best[4], available[4], reason[4]}
//   juego     {offered, bet[16], wait[16], best[16], available[16], reason[16], lance[16]}
//   tallies   every integer tally behind the values; explain (when asked)
//
// My own hand (docs/own-hand.schema.json, docs/own-hand-sweep.schema.json): the two-hand names
// keep their meaning, and the Pares and Juego stages come split by what the partner declares:
//   request   {cards (sorted), seat, score, position, partner, partnerNot, rival1, ...}
//   pares     {offered, byPartner: [without pares, with pares], each {partnerPares, weight[4],
//              bet[4], wait[4], best[4], available[4], reason[4]}}
//   juego     {offered, byPartner: [(no pares, no juego), (no pares, juego), (pares, no juego),
//              (pares, juego)], each {partnerPares, partnerJuego, weight[16], bet[16], ...}}
//   tallies   {totalWeight, partnerHands}
// weight is the exact integer weight of each information set.

#include <vector>

#include "report/answer/answer.h"
#include "report/json/json_value.h"

namespace mus39 {

struct JsonParts {
    bool tallies = true;   // the integer tallies behind every value
    bool explain = false;  // the "explain" object (with beatenBy when the answer has holdings)
};

// request, opening, offered, best, pares, juego, then tallies and explain as asked.
Json analysisJson(const Answer& answer, JsonParts parts = {});

// Every score's analysis (no tallies) with its bestRange, for one or more positions.
Json sweepJson(const std::vector<SweepAnswer>& sweeps);

// explain.beatenBy alone.
Json beatenByJson(const BeatenBy& beatenBy);
// A run of standard scores, written in the rules' played scores.
Json bestRangeJson(const BestRange& range, const Rules& rules = kStandardRules);
// {"reyes": 8 or 4, "to": 40, 35 or 30}.
Json rulesJson(const Rules& rules);

}  // namespace mus39
