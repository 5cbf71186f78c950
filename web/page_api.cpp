#include "web/page_api.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/chart.h"
#include "cli/explain_report.h"
#include "cli/report.h"
#include "solver/analysis.h"
#include "solver/explain.h"
#include "solver/trainer.h"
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

nlohmann::ordered_json cardJson(const PhysicalCard& c) {
    return {{"rank", c.rank},
            {"suit", suitName(c.suit)},
            {"value", foldedValue(c)},
            {"name", rankName(c.rank) + " de " + suitName(c.suit)}};
}

nlohmann::ordered_json handJson(const PhysicalHand& hand) {
    nlohmann::ordered_json a = nlohmann::ordered_json::array();
    for (const PhysicalCard& c : hand) {
        a.push_back(cardJson(c));
    }
    return a;
}

const char* stageName(TrainerStage stage) {
    switch (stage) {
        case TrainerStage::kOpening:
            return "opening";
        case TrainerStage::kPares:
            return "pares";
        case TrainerStage::kJuego:
            return "juego";
        case TrainerStage::kEnd:
            break;
    }
    return "end";
}

// Every option of one stage: its value, what it costs against the best, the verdict, and where
// the round goes after it.
nlohmann::ordered_json stageJson(TrainerStage stage, int paresSituation, double best,
                                 const std::vector<std::pair<std::string, double>>& options,
                                 const std::vector<std::string>& waiting) {
    nlohmann::ordered_json j;
    for (const auto& [name, value] : options) {
        const Grade grade = gradePick(best, value);
        const bool waited = std::find(waiting.begin(), waiting.end(), name) != waiting.end();
        j[name] = {{"value", value},
                   {"cost", grade.costPoints},
                   {"verdict", verdictName(grade.verdict)},
                   {"next", stageName(stageAfter(stage, waited, paresSituation))}};
    }
    return j;
}

std::optional<std::uint32_t> readSeed(const std::string& text) {
    if (text.empty() || text.size() > 10 ||
        text.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    const unsigned long long value = std::stoull(text);
    if (value > 0xFFFFFFFFULL) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

}  // namespace

std::string trainer(const std::string& seedText) {
    const std::optional<std::uint32_t> seed = readSeed(seedText);
    if (!seed) {
        return errorJson({"La semilla «" + seedText +
                              "» no es válida; se admiten números enteros de 0 a 4294967295.",
                          std::nullopt});
    }
    const TrainerRound round = dealRound(*seed);
    const OurCards cards = round.ourCards();
    const ShareRequest request{cards.player1(), cards.player2(), round.score, round.position};
    cli::AnalysisReport report{analyseHands(cards), {}, std::nullopt, true};
    report.values = decideAt(report.analysis, round.score);
    report.explanation = explain(report.analysis, report.values);
    const DecisionValues& d = report.values;
    const auto p = static_cast<std::size_t>(round.paresSituation);
    const auto c = static_cast<std::size_t>(round.combinedSituation());

    nlohmann::ordered_json stages;
    stages["opening"] =
        stageJson(TrainerStage::kOpening, round.paresSituation, bestOpeningValue(d),
                  {{"mayor", d.probMayor}, {"esperar", d.probEsperar}, {"pequena", d.probPequena}},
                  {"esperar"});
    stages["pares"] =
        round.paresSituation == 0
            ? nlohmann::ordered_json(nullptr)
            : stageJson(TrainerStage::kPares, round.paresSituation,
                        bestColumnValue(d.probPares[p], d.probParesWait[p]),
                        {{"bet", d.probPares[p]}, {"wait", d.probParesWait[p]}}, {"wait"});
    stages["juego"] = stageJson(TrainerStage::kJuego, round.paresSituation,
                                bestColumnValue(d.probJuego[c], d.probJuegoWait[c]),
                                {{"bet", d.probJuego[c]}, {"wait", d.probJuegoWait[c]}}, {"wait"});

    nlohmann::ordered_json seats = nlohmann::ordered_json::array();
    for (const PhysicalHand& hand : round.seats) {
        seats.push_back(handJson(hand));
    }
    return nlohmann::ordered_json{{"seed", round.seed},
                                  {"position", positionName(round.position)},
                                  {"score", round.score},
                                  {"seats", seats},
                                  {"player1", handJson(round.player1)},
                                  {"player2", handJson(round.player2)},
                                  {"rival1", handJson(round.rival1)},
                                  {"rival2", handJson(round.rival2)},
                                  {"address", shareAddress(request)},
                                  {"situations",
                                   {{"pares", round.paresSituation},
                                    {"juego", round.juegoSituation},
                                    {"combined", round.combinedSituation()},
                                    {"name", combinedSituationName(round.combinedSituation())}}},
                                  {"stages", stages},
                                  {"analysis", cli::analysisJson(report)}}
        .dump();
}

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
        return nlohmann::ordered_json{{"beatenBy", cli::beatenByJson(whatBeatsUs(cardsOf(r)))}}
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
