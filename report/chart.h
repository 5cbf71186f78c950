#pragma once
// An SVG line chart of a sweep: the chance of winning the match against the rival's score, one
// line per opening decision and position, a dot on the best decision at each score. The command
// writes it in the user's language, the page in the page's.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "report/answer.h"
#include "report/numbers.h"

namespace mus39 {

// markedScore: a score to mark with a vertical line, the one the user is looking at.
std::string sweepChart(const std::vector<SweepAnswer>& sweeps, const NumberStyle& style,
                       std::optional<int> markedScore = std::nullopt);

}  // namespace mus39
