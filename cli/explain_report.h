#pragma once
// The "why" of the mus39 command: the explanation of an analysis as a short text block for a
// player and as JSON for a program, and the score ranges of a sweep. Formatting only.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "solver/explain.h"

namespace mus39::cli {

// The best decision of each stage with its margin in percentage points, how likely each
// situation is, and for each bet the five heaviest holdings that beat it with their shares.
// Only what the score offers is shown.
std::string explanationText(const Explanation& explanation, const DecisionValues& values,
                            char decimalSeparator);
// Every figure, whatever the score offers. Without the holdings, no beatenBy key at all.
nlohmann::ordered_json explanationJson(const Explanation& explanation, bool withHoldings = true);
// explain.beatenBy alone.
nlohmann::ordered_json beatenByJson(const BeatenBy& beatenBy);

// "Esperar 0–37, Mayor and Pequeña 38, Mayor 39".
std::string bestRangesText(const std::vector<BestRange>& ranges);
nlohmann::ordered_json bestRangeJson(const BestRange& range);

}  // namespace mus39::cli
