// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "cli/own_hand_command.h"

#include "cards/request.h"
#include "report/json/own_hand_json.h"
#include "report/svg/chart.h"
#include "report/text/own_hand_text.h"
#include "report/words/own_hand_words.h"

namespace mus39::cli {
namespace {

using Refusal = std::string;

// --partner takes a sign test ("juego", "no-juego"); --partner-not a sign, which it excludes.
std::variant<PartnerSigns, Refusal> readSigns(const OwnHandInputs& in, Language l) {
    // The tests from --partner come first, then the exclusions, each in the order typed. The first
    // one that does not parse ends the reading, so the list is returned whole or not at all.
    PartnerSigns signs;
    for (const std::string& given : in.partner) {
        const auto test = parseSignTest(given);
        if (const auto* error = std::get_if<SignError>(&test)) {
            return describe(*error, l);
        }
        signs.push_back(std::get<SignTest>(test));
    }
    for (const std::string& given : in.partnerNot) {
        const auto sign = parseSign(given);
        if (const auto* error = std::get_if<SignError>(&sign)) {
            return describe(*error, l);
        }
        // The false turns the bare sign into a test that the partner does not hold it.
        signs.push_back({std::get<Sign>(sign), false});
    }
    return signs;
}

}  // namespace

// Faults are looked for in a fixed order, cards, seat, score, signs and then the score's range,
// and the first one returns at once. The analysis starts only after these, and its own errors
// return the same way.
std::variant<OwnHandOutput, std::string> runOwnHand(const OwnHandInputs& in,
                                                    const NumberStyle& style) {
    const Language l = style.language;
    auto cards = parseCardList(in.cards);
    if (const auto* error = std::get_if<CardListError>(&cards)) {
        return say(l, Msg::kErrOwnCardNotInteger, {std::to_string(error->card), error->text});
    }
    if (!in.seat) {
        return say(l, Msg::kErrSeatRequired);
    }
    const std::optional<int> seat = parseInteger(*in.seat);
    if (!seat) {
        return say(l, Msg::kErrSeat, {say(l, Msg::kQuoted, {*in.seat})});
    }
    // A sweep does not parse in.score: this stays 0, and the steps below that use it are skipped.
    int score = 0;
    if (!in.sweep) {
        const std::optional<int> parsed = parseInteger(in.score);
        if (!parsed) {
            return say(l, Msg::kErrScoreNotInteger, {in.score});
        }
        score = *parsed;
    }
    const auto signs = readSigns(in, l);
    if (const auto* refusal = std::get_if<Refusal>(&signs)) {
        return *refusal;
    }
    const PartnerSigns& tests = std::get<PartnerSigns>(signs);
    // The range is tested before the loop, so a bad score is refused without analysing any
    // position.
    if (!in.sweep && checkScore(score)) {
        return describe(OwnHandError{.kind = OwnHandErrorKind::kScoreOutOfRange, .value = score},
                        tests, l);
    }

    std::vector<OwnHandAnalysis> analyses;
    for (const Position position : in.positions) {
        auto analysed = analyseOwnHand({std::get<std::vector<int>>(cards), *seat, position, tests});
        if (const auto* error = std::get_if<OwnHandError>(&analysed)) {
            return describe(*error, tests, l);
        }
        analyses.push_back(std::get<OwnHandAnalysis>(std::move(analysed)));
    }

    OwnHandOutput output;
    // A single analysis answers for the first position alone, so in.positions must not be empty
    // here.
    if (!in.sweep) {
        const auto values = decideOwnHand(analyses.front(), score);
        if (const auto* error = std::get_if<OwnHandError>(&values)) {
            return describe(*error, tests, l);
        }
        const OwnHandAnswer answer =
            ownHandAnswer(analyses.front(), std::get<OwnHandValues>(values));
        // dump ends without a newline, so the JSON gets one added; the CSV and text go out as
        // their writers return them. A format other than json or csv falls through to text.
        output.out = in.format == "json"  ? ownHandJson(answer).dump(2) + "\n"
                     : in.format == "csv" ? ownHandCsv(answer)
                                          : ownHandText(answer, style);
        return output;
    }
    std::vector<OwnHandSweepAnswer> sweeps;
    for (const OwnHandAnalysis& a : analyses) {
        sweeps.push_back(ownHandSweepAnswer(a));
    }
    output.out = in.format == "json"  ? ownHandSweepJson(sweeps).dump(2) + "\n"
                 : in.format == "csv" ? ownHandSweepCsv(sweeps)
                                      : ownHandSweepText(sweeps, style);
    // Only a sweep gets this far, so a chart asked for with analyze leaves svg empty.
    if (in.chart) {
        output.svg = ownHandChart(sweeps, styleOf(l));
    }
    return output;
}

}  // namespace mus39::cli
