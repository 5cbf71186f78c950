#pragma once
// What the mus39 command prints: one analysis or a sweep over the rival's score, as text for a
// player, JSON for a program, CSV for a spreadsheet. Formatting only; the numbers come from the
// solver.

#include <array>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cards/request.h"
#include "solver/decision.h"
#include "solver/tallies.h"

namespace mus39::cli {

struct AnalysisReport {
    Hand player1{};  // as analysed: non-decreasing
    Hand player2{};
    int mano = 0;  // 1 = mano, 0 = postre
    RivalDealTallies tallies;
    DecisionValues values;
};

// The decisions a score leaves open: at 39 only Mayor, at 38 Mayor and Pequeña.
struct Offered {
    bool esperar = true;
    bool pequena = true;
    bool later = true;  // the Pares and Juego stages
};
Offered offeredAt(int score);

std::string analysisText(const AnalysisReport& report, char decimalSeparator);
nlohmann::ordered_json analysisJson(const AnalysisReport& report, bool withTallies = true);
std::string analysisCsv(const AnalysisReport& report);

// One position's decision values for every score 0..39.
struct SweepSeries {
    Hand player1{};
    Hand player2{};
    int mano = 0;
    RivalDealTallies tallies;
    std::array<DecisionValues, 40> values{};
};

std::string sweepText(const std::vector<SweepSeries>& series, char decimalSeparator);
nlohmann::ordered_json sweepJson(const std::vector<SweepSeries>& series);
std::string sweepCsv(const std::vector<SweepSeries>& series);

// The best opening decision among those offered at the score: "Mayor", "Esperar" or "Pequeña".
std::string bestOpening(const DecisionValues& values);

}  // namespace mus39::cli
