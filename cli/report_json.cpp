/*
 * Builds the JSON of an analysis or a sweep from the solver's figures. One shared builder turns a
 * position's values at one score into an object with the request, the three stages and the best
 * decisions; the analysis and sweep writers then add their own keys to it. The figures of every
 * decision are written whatever the score offers, with the offer stated beside them, so a reader
 * must consult it before using a figure.
 */
#include <cmath>

#include "cli/explain_report.h"
#include "cli/report.h"
#include "solver/choices.h"

// The JSON of the mus39 command, kept apart from the text and CSV writers: the browser build
// compiles it into its module, so that the page reads exactly these figures.

namespace mus39::cli {
namespace {

// NaN becomes an explicit null, as JSON has no number for it. The array keeps its length, so an
// entry's index still tells its situation.
nlohmann::ordered_json doubles(const auto& values) {
    nlohmann::ordered_json a = nlohmann::ordered_json::array();
    for (const double v : values) {
        a.push_back(std::isnan(v) ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(v));
    }
    return a;
}

nlohmann::ordered_json weights(const auto& values) {
    nlohmann::ordered_json a = nlohmann::ordered_json::array();
    for (const Weight v : values) {
        a.push_back(v);
    }
    return a;
}

nlohmann::ordered_json requestJson(const OurCards& cards, int score) {
    nlohmann::ordered_json r;
    r["player1"] = cards.player1();
    r["player2"] = cards.player2();
    r["score"] = score;
    r["position"] = positionName(cards.position());
    return r;
}

nlohmann::ordered_json openingKeys(const std::vector<Opening>& openings) {
    nlohmann::ordered_json a = nlohmann::ordered_json::array();
    for (const Opening o : openings) {
        a.push_back(openingKey(o));
    }
    return a;
}

// Per column, the best of "bet" and "wait": both on a tie, none where no deal reaches.
template <std::size_t N>
nlohmann::ordered_json columnBests(const std::array<double, N>& bet,
                                   const std::array<double, N>& wait) {
    // Each column gives an array, even for one name or none, so a reader can treat a tie, "bet"
    // and "wait" together, like any other result.
    nlohmann::ordered_json a = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < N; ++i) {
        const ColumnBest best = bestOfColumn(bet[i], wait[i]);
        nlohmann::ordered_json names = nlohmann::ordered_json::array();
        if (best.bet) {
            names.push_back("bet");
        }
        if (best.wait) {
            names.push_back("wait");
        }
        a.push_back(names);
    }
    return a;
}

nlohmann::ordered_json valuesJson(const OurCards& cards, const DecisionValues& d) {
    const Offer offer = offeredDecisions(d.score);
    nlohmann::ordered_json j;
    j["request"] = requestJson(cards, d.score);
    j["opening"] = {{"mayor", d.probMayor}, {"esperar", d.probEsperar}, {"pequena", d.probPequena}};
    j["offered"] = openingKeys(offer.openings());
    j["best"] = openingKeys(bestOpenings(d));
    j["pares"] = {{"offered", offer.paresAndJuego},
                  {"bet", doubles(d.probPares)},
                  {"wait", doubles(d.probParesWait)},
                  {"best", columnBests(d.probPares, d.probParesWait)}};
    // The juego arrays stay flat, where the text shows four blocks: entry 6 is pares situation 1
    // with juego situation 2.
    j["juego"] = {{"offered", offer.paresAndJuego},
                  {"bet", doubles(d.probJuego)},
                  {"wait", doubles(d.probJuegoWait)},
                  {"best", columnBests(d.probJuego, d.probJuegoWait)}};
    return j;
}

}  // namespace

nlohmann::ordered_json analysisJson(const AnalysisReport& r, bool withTallies) {
    nlohmann::ordered_json j = valuesJson(r.analysis.cards, r.values);
    if (withTallies) {
        const RivalDealTallies& t = r.analysis.tallies;
        // The two wait entries at the end come from the values, which belong to the requested
        // score; the others come from the analysis's tallies.
        j["tallies"] = {{"totalWeight", t.totalWeight},
                        {"winsMayor", t.winsMayor},
                        {"winsPequena", t.winsPequena},
                        {"paresCaseWeight", weights(t.paresCaseWeight)},
                        {"juegoCaseWeight", weights(t.juegoCaseWeight)},
                        {"paresWins", weights(t.paresWins)},
                        {"juegoWins", weights(t.juegoWins)},
                        {"paresWaitWins", weights(r.values.paresWaitWins)},
                        {"juegoWaitWins", weights(r.values.juegoWaitWins)}};
    }
    // Without an explanation the key is absent, not null.
    if (r.explanation) {
        j["explain"] = explanationJson(*r.explanation, r.explanationHasHoldings);
    }
    return j;
}

nlohmann::ordered_json sweepJson(const std::vector<SweepSeries>& series) {
    nlohmann::ordered_json a = nlohmann::ordered_json::array();
    for (const SweepSeries& s : series) {
        // Worked out once per series, since a range can span many scores, and then shared by its
        // rows.
        const std::vector<BestRange> ranges = bestRanges(s.values);
        for (const DecisionValues& d : s.values) {
            nlohmann::ordered_json j = valuesJson(s.analysis.cards, d);
            // The run of scores around this one over which the same decisions are best.
            for (const BestRange& range : ranges) {
                // Both ends are inclusive: with ranges 0–37, 38–38 and 39–39, score 38 matches
                // only the second. A score outside all the ranges would get no bestRange key.
                if (range.from <= d.score && d.score <= range.to) {
                    j["bestRange"] = bestRangeJson(range);
                }
            }
            // The rows of all the series go into one flat array; request.position tells them
            // apart.
            a.push_back(j);
        }
    }
    return a;
}

}  // namespace mus39::cli
