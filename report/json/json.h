// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The JSON of an answer, as `mus39 analyze --format json` writes it and the page reads it. The
// shape is documented in docs/analysis.schema.json and docs/sweep.schema.json. Doubles are
// written in their shortest round-trip form, so equal text is equal bits; a value with no deal
// behind it is null.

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
Json bestRangeJson(const BestRange& range);

}  // namespace mus39
