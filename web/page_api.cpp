#include "web/page_api.h"

#include <variant>

#include <nlohmann/json.hpp>

#include "cli/chart.h"
#include "cli/explain_report.h"
#include "cli/report.h"
#include "solver/analysis.h"
#include "solver/explain.h"
#include "web/share_address.h"

namespace mus39::web {
namespace {

const char* errorKind(RequestErrorKind kind) {
    switch (kind) {
        case RequestErrorKind::kNotAnInteger:
            return "notAnInteger";
        case RequestErrorKind::kWrongCardCount:
            return "wrongCardCount";
        case RequestErrorKind::kIllegalValue:
            return "illegalValue";
        case RequestErrorKind::kTooManyOfValue:
            return "tooManyOfValue";
        case RequestErrorKind::kScoreOutOfRange:
            return "scoreOutOfRange";
    }
    return "";
}

std::string errorJson(const AddressError& error) {
    nlohmann::ordered_json e{{"kind", "address"}, {"message", error.message}};
    if (error.request) {
        e["kind"] = errorKind(error.request->kind);
        e["player"] = error.request->player;
        e["card"] = error.request->card;
        e["value"] = error.request->value;
    }
    return nlohmann::ordered_json{{"error", e}}.dump();
}

OurCards cardsOf(const ShareRequest& r) {
    return OurCards(r.player1, r.player2, r.position);
}

// Reads the address, then runs what the call asks for on the request.
template <typename Answer>
std::string withRequest(const std::string& address, Answer answer) {
    const auto read = readShareAddress(address);
    if (const auto* error = std::get_if<AddressError>(&read)) {
        return errorJson(*error);
    }
    try {
        return answer(std::get<ShareRequest>(read));
    } catch (const std::exception& e) {
        return errorJson({std::string("Error interno: ") + e.what(), std::nullopt});
    }
}

}  // namespace

std::string readAddress(const std::string& address) {
    return withRequest(address, [](const ShareRequest& r) {
        return nlohmann::ordered_json{{"player1", r.player1},
                                      {"player2", r.player2},
                                      {"score", r.score},
                                      {"position", positionName(r.position)},
                                      {"address", shareAddress(r)}}
            .dump();
    });
}

std::string analyze(const std::string& address, bool withExplanation) {
    return withRequest(address, [&](const ShareRequest& r) {
        cli::AnalysisReport report{analyseHands(cardsOf(r)), {}, std::nullopt, true};
        report.values = decideAt(report.analysis, r.score);
        if (withExplanation) {
            report.explanation = explain(report.analysis, report.values);
        }
        return cli::analysisJson(report).dump();
    });
}

std::string overview(const std::string& address) {
    return withRequest(address, [](const ShareRequest& r) {
        cli::AnalysisReport report{analyseHands(cardsOf(r)), {}, std::nullopt, false};
        report.values = decideAt(report.analysis, r.score);
        report.explanation = explainDecisions(report.analysis, report.values);
        return cli::analysisJson(report).dump();
    });
}

std::string beatenBy(const std::string& address) {
    return withRequest(address, [](const ShareRequest& r) {
        return nlohmann::ordered_json{
            {"beatenBy", cli::beatenByJson(whatBeatsUs(analyseHands(cardsOf(r))))}}
            .dump();
    });
}

std::string sweep(const std::string& address) {
    return withRequest(address, [](const ShareRequest& r) {
        const HandsAnalysis analysis = analyseHands(cardsOf(r));
        nlohmann::ordered_json scores = nlohmann::ordered_json::array();
        const auto values = sweepScores(analysis);
        for (const DecisionValues& d : values) {
            scores.push_back(cli::analysisJson({analysis, d, std::nullopt, true}));
        }
        nlohmann::ordered_json ranges = nlohmann::ordered_json::array();
        for (const BestRange& range : bestRanges(values)) {
            ranges.push_back(cli::bestRangeJson(range));
        }
        return nlohmann::ordered_json{{"scores", scores}, {"bestRanges", ranges}}.dump();
    });
}

std::string chart(const std::string& address) {
    const auto read = readShareAddress(address);
    const auto* r = std::get_if<ShareRequest>(&read);
    if (r == nullptr) {
        return {};
    }
    cli::SweepSeries series{analyseHands(cardsOf(*r)), {}};
    series.values = sweepScores(series.analysis);
    return cli::sweepChart({series}, cli::spanishChartWords(), r->score);
}

}  // namespace mus39::web
