#pragma once
// An SVG line chart of a sweep: the chance of winning the match against the rival's score, one
// line per opening decision and position.

#include <string>
#include <vector>

#include "cli/report.h"

namespace mus39::cli {

std::string sweepChart(const std::vector<SweepSeries>& series);

}  // namespace mus39::cli
