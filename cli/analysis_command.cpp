// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "cli/analysis_command.h"

#include <vector>

#include "report/answer/answer.h"
#include "report/answer/own_hand_answer.h"
#include "report/json/json.h"
#include "report/json/own_hand_json.h"
#include "report/svg/chart.h"
#include "report/text/own_hand_text.h"
#include "report/text/text.h"
#include "report/words/own_hand_words.h"

namespace mus39::cli {
namespace {

std::variant<Output, Refusal> bothHands(const Asked& asked, bool sweep, bool chart,
                                        const NumberStyle& style) {
    const Language l = style.language;
    std::vector<HandsAnalysis> analyses;
    for (const Request& r : asked.requests) {
        HandsAnalysis a = analyseHands(ourCards(r), r.rivals);
        if (!hasRivalDeal(a)) {
            return Refusal{describeNoRivalDeal(r.rivals, l)};
        }
        analyses.push_back(std::move(a));
    }
    Output output;
    const std::string& format = asked.format;
    if (!sweep) {
        const Answer answer = answerAt(analyses.front(), asked.requests.front().score,
                                       asked.explain ? Holdings::kInclude : Holdings::kLeaveOut);
        output.out =
            format == "json"
                ? analysisJson(answer, {.tallies = true, .explain = asked.explain}).dump(2) + "\n"
            : format == "csv" ? analysisCsv(answer)
                              : analysisText(answer, style, asked.explain);
        return output;
    }
    std::vector<SweepAnswer> sweeps;
    for (const HandsAnalysis& a : analyses) {
        sweeps.push_back(sweepAnswer(a));
    }
    output.out = format == "json"  ? sweepJson(sweeps).dump(2) + "\n"
                 : format == "csv" ? sweepCsv(sweeps)
                                   : sweepText(sweeps, style);
    if (chart) {
        // The chart's numbers are a drawing's: the language's separator, not the locale's.
        output.svg = sweepChart(sweeps, styleOf(l));
    }
    return output;
}

std::variant<Output, Refusal> ownHand(const Asked& asked, bool sweep, bool chart,
                                      const NumberStyle& style) {
    const Language l = style.language;
    std::vector<OwnHandAnalysis> analyses;
    for (const Request& r : asked.requests) {
        auto analysed = analyseOwnHand(ownHandRequest(r));
        if (const auto* error = std::get_if<OwnHandError>(&analysed)) {
            return Refusal{describe(*error, r.partner, l, r.rivals)};
        }
        analyses.push_back(std::get<OwnHandAnalysis>(std::move(analysed)));
    }
    Output output;
    const std::string& format = asked.format;
    if (!sweep) {
        const int score = asked.requests.front().score;
        const OwnHandAnswer answer = ownHandAnswer(
            analyses.front(), std::get<OwnHandValues>(decideOwnHand(analyses.front(), score)));
        output.out = format == "json"  ? ownHandJson(answer).dump(2) + "\n"
                     : format == "csv" ? ownHandCsv(answer)
                                       : ownHandText(answer, style);
        return output;
    }
    std::vector<OwnHandSweepAnswer> sweeps;
    for (const OwnHandAnalysis& a : analyses) {
        sweeps.push_back(ownHandSweepAnswer(a));
    }
    output.out = format == "json"  ? ownHandSweepJson(sweeps).dump(2) + "\n"
                 : format == "csv" ? ownHandSweepCsv(sweeps)
                                   : ownHandSweepText(sweeps, style);
    if (chart) {
        output.svg = ownHandChart(sweeps, styleOf(l));
    }
    return output;
}

}  // namespace

std::variant<Output, Refusal> analysisOutput(const Asked& asked, bool sweep, bool chart,
                                             const NumberStyle& style) {
    return asked.requests.front().question == Question::kOwnHand
               ? ownHand(asked, sweep, chart, style)
               : bothHands(asked, sweep, chart, style);
}

}  // namespace mus39::cli
