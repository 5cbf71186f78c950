#pragma once
// An SVG line chart of a sweep: the chance of winning the match against the rival's score, one
// line per opening decision and position, a dot on the best decision at each score. The command
// line writes it in English; the browser page draws it from the same code in Spanish.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "solver/analysis.h"

namespace mus39::cli {

// One position's decision values for every score 0..39.
struct SweepSeries {
    HandsAnalysis analysis;
    std::array<DecisionValues, kScoreCount> values{};
};

struct ChartWords {
    std::string title = "Chance of winning the match at 39 tantos, by the rival's score";
    std::string player1 = "Player 1";
    std::string player2 = "Player 2";
    std::string bestNote = "a dot marks the best decision at each score";
    std::string xAxis = "Rival's score (tantos)";
    std::string yAxis = "Chance of winning the match";
    std::string marked = "now";  // beside the marked score
    char decimalSeparator = '.';
};
ChartWords spanishChartWords();

// markedScore: a score to mark with a vertical line, the one the user is looking at.
std::string sweepChart(const std::vector<SweepSeries>& series, const ChartWords& words = {},
                       std::optional<int> markedScore = std::nullopt);

}  // namespace mus39::cli
