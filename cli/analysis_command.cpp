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

// What the two analyses differ in; the path through them is the same.
struct BothHands {
    using Analysis = HandsAnalysis;
    using Sweep = SweepAnswer;

    // analyseHands returns an analysis even when the rivals' signs fit no deal, so that case is
    // looked for afterwards and turned into a refusal.
    static std::variant<Analysis, Refusal> analyse(const Request& r, Language l) {
        HandsAnalysis a = analyseHands(ourCards(r), r.rivals);
        if (!hasRivalDeal(a)) {
            return Refusal{describeNoRivalDeal(r.rivals, l)};
        }
        return a;
    }
    static std::string one(const Analysis& a, const Asked& asked, const NumberStyle& style) {
        // The analysis does not depend on the score; it is put in here, from the first request.
        // The holdings are included only when an explanation was asked for.
        const Answer answer = answerAt(a, asked.requests.front().score,
                                       asked.explain ? Holdings::kInclude : Holdings::kLeaveOut);
        if (asked.format == "json") {
            return analysisJson(answer, {.tallies = true, .explain = asked.explain}).dump(2) + "\n";
        }
        // JSON has already returned, so what is neither JSON nor CSV is written as text. Format
        // names are not checked at this point.
        return asked.format == "csv" ? analysisCsv(answer)
                                     : analysisText(answer, style, asked.explain);
    }
    static Sweep sweepOf(const Analysis& a) { return sweepAnswer(a); }
    static std::string sweeps(const std::vector<Sweep>& s, const std::string& format,
                              const NumberStyle& style) {
        return format == "json"  ? sweepJson(s).dump(2) + "\n"
               : format == "csv" ? sweepCsv(s)
                                 : sweepText(s, style);
    }
    static std::string chart(const std::vector<Sweep>& s, Language l) {
        return sweepChart(s, styleOf(l));
    }
};

// Offers the same member names as BothHands, with its own types behind them, because outputOf is
// instantiated with either one. A member that outputOf starts to use has to be added to both.
struct OwnHand {
    using Analysis = OwnHandAnalysis;
    using Sweep = OwnHandSweepAnswer;

    static std::variant<Analysis, Refusal> analyse(const Request& r, Language l) {
        // Here the analysis itself reports failure, as one alternative of its result. The
        // partner's and the rivals' signs go along to describe so that it can word the refusal.
        auto analysed = analyseOwnHand(ownHandRequest(r));
        if (const auto* error = std::get_if<OwnHandError>(&analysed)) {
            return Refusal{describe(*error, r.partner, l, r.rivals)};
        }
        return std::get<OwnHandAnalysis>(std::move(analysed));
    }
    static std::string one(const Analysis& a, const Asked& asked, const NumberStyle& style) {
        // std::get throws std::bad_variant_access if decideOwnHand returns anything but values, so
        // the score must be one it accepts for this analysis.
        const OwnHandAnswer answer = ownHandAnswer(
            a, std::get<OwnHandValues>(decideOwnHand(a, asked.requests.front().score)));
        return asked.format == "json"  ? ownHandJson(answer).dump(2) + "\n"
               : asked.format == "csv" ? ownHandCsv(answer)
                                       : ownHandText(answer, style);
    }
    static Sweep sweepOf(const Analysis& a) { return ownHandSweepAnswer(a); }
    static std::string sweeps(const std::vector<Sweep>& s, const std::string& format,
                              const NumberStyle& style) {
        return format == "json"  ? ownHandSweepJson(s).dump(2) + "\n"
               : format == "csv" ? ownHandSweepCsv(s)
                                 : ownHandSweepText(s, style);
    }
    static std::string chart(const std::vector<Sweep>& s, Language l) {
        return ownHandChart(s, styleOf(l));
    }
};

// Analyses the requests in turn, then writes either the one answer or the sweep. Kind supplies
// each step that differs, so the order of work and the handling of refusals are shared.
template <typename Kind>
std::variant<Output, Refusal> outputOf(const Asked& asked, bool sweep, bool chart,
                                       const NumberStyle& style) {
    const Language l = style.language;
    std::vector<typename Kind::Analysis> analyses;
    for (const Request& r : asked.requests) {
        auto analysed = Kind::analyse(r, l);
        if (const auto* refusal = std::get_if<Refusal>(&analysed)) {
            // One refused request ends the whole command: analyses already made are dropped and no
            // partial output is returned.
            return *refusal;
        }
        analyses.push_back(std::get<typename Kind::Analysis>(std::move(analysed)));
    }
    Output output;
    if (!sweep) {
        // A single analysis prints the first request alone, so the list must not be empty.
        output.out = Kind::one(analyses.front(), asked, style);
        return output;
    }
    std::vector<typename Kind::Sweep> sweeps;
    for (const auto& a : analyses) {
        sweeps.push_back(Kind::sweepOf(a));
    }
    output.out = Kind::sweeps(sweeps, asked.format, style);
    // The chart is drawn from the same sweeps as the output above, and only on this path; without
    // a sweep the chart flag has no effect and svg stays empty.
    if (chart) {
        // The chart's numbers are a drawing's: the language's separator, not the locale's.
        output.svg = Kind::chart(sweeps, l);
    }
    return output;
}

}  // namespace

std::variant<Output, Refusal> analysisOutput(const Asked& asked, bool sweep, bool chart,
                                             const NumberStyle& style) {
    // The first request's question chooses the analysis for the whole list, so the requests must
    // share one question and there must be at least one.
    return asked.requests.front().question == Question::kOwnHand
               ? outputOf<OwnHand>(asked, sweep, chart, style)
               : outputOf<BothHands>(asked, sweep, chart, style);
}

}  // namespace mus39::cli
