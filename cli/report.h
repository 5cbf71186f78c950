#pragma once
// What the mus39 command prints: one analysis or a sweep over the rival's score, as text for a
// player, JSON for a program, CSV for a spreadsheet. Formatting only; the numbers, what a score
// offers and which choice is best come from the solver.

#include <array>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <optional>

#include "cli/chart.h"
#include "solver/analysis.h"
#include "solver/decision.h"
#include "solver/explain.h"

namespace mus39::cli {

struct AnalysisReport {
    HandsAnalysis analysis;                  // our cards as analysed (sorted), position, tallies
    DecisionValues values;                   // at the requested score
    std::optional<Explanation> explanation;  // when asked for: text and JSON show it
    bool explanationHasHoldings = true;      // false: explainDecisions, JSON leaves out beatenBy
};

std::string analysisText(const AnalysisReport& report, char decimalSeparator);
nlohmann::ordered_json analysisJson(const AnalysisReport& report, bool withTallies = true);
std::string analysisCsv(const AnalysisReport& report);

std::string sweepText(const std::vector<SweepSeries>& series, char decimalSeparator);
nlohmann::ordered_json sweepJson(const std::vector<SweepSeries>& series);
std::string sweepCsv(const std::vector<SweepSeries>& series);

// The best opening decisions at the values' score, by the game's names: "Esperar", or
// "Mayor, Pequeña" when they tie.
std::string bestOpeningNames(const DecisionValues& values, const char* separator = ", ");

}  // namespace mus39::cli
