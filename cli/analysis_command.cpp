// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "cli/analysis_command.h"

#include "report/answer/answer.h"
#include "report/json/json.h"
#include "report/svg/chart.h"
#include "report/text/text.h"
#include "solver/engine/engine.h"

namespace mus39::cli {
namespace {

// Turns checked requests into the text to print. An engine is opened for every request first, so a
// single refused request returns its refusal and no partial output. A plain analysis then renders
// one engine's answer, while a sweep collects one answer per engine and renders them together,
// with a chart if asked for. Any format name other than json or csv falls through to text, so
// names must be checked before they get here.
std::string oneOutput(const Engine& engine, const OutputOptions& o, const NumberStyle& style) {
    const Answer answer = answerOf(engine, o.explain ? Holdings::kInclude : Holdings::kLeaveOut);
    if (o.format == "json") {
        return analysisJson(answer, {.tallies = true, .explain = o.explain}).dump(2) + "\n";
    }
    return o.format == "csv" ? analysisCsv(answer) : analysisText(answer, style, o.explain);
}

std::string sweepOutput(const std::vector<SweepAnswer>& sweeps, const std::string& format,
                        const NumberStyle& style) {
    return format == "json"  ? sweepJson(sweeps).dump(2) + "\n"
           : format == "csv" ? sweepCsv(sweeps)
                             : sweepText(sweeps, style);
}

}  // namespace

std::variant<Output, Refusal> analysisOutput(const std::vector<Request>& requests, bool sweep,
                                             const OutputOptions& o, const NumberStyle& style) {
    std::vector<Engine> engines;
    for (const Request& r : requests) {
        auto opened = Engine::open(r);
        if (auto* refusal = std::get_if<Refusal>(&opened)) {
            return std::move(*refusal);
        }
        engines.push_back(std::get<Engine>(std::move(opened)));
    }
    Output output;
    if (!sweep) {
        // Just the first request is answered without a sweep, and front() needs the list to hold
        // at least one.
        output.out = oneOutput(engines.front(), o, style);
        return output;
    }
    std::vector<SweepAnswer> sweeps;
    for (const Engine& e : engines) {
        // Answers keep the order of the requests, and the text and the chart share them.
        sweeps.push_back(sweepAnswer(e));
    }
    output.out = sweepOutput(sweeps, o.format, style);
    if (o.chart) {
        // The chart's numbers are a drawing's: the language's separator, not the locale's.
        output.svg = sweepChart(sweeps, styleOf(style.language));
    }
    return output;
}

}  // namespace mus39::cli
