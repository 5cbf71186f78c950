/*
 * Turns an explanation into JSON, from small helpers for margins, labels and groups up to the
 * whole object. The ordered JSON type keeps keys in the order they are inserted, so the order of
 * the statements here is the order in the output. Situations are told apart by their place in an
 * array, which is why empty entries are kept.
 */
#include "cli/explain_report.h"

// The JSON half of the explanation, apart from its text: the browser build compiles it into its
// module.

namespace mus39::cli {
namespace {

nlohmann::ordered_json margin(const std::optional<double>& m) {
    // A missing margin becomes null, so the key is still there for a reader to find.
    return m ? nlohmann::ordered_json(*m) : nlohmann::ordered_json(nullptr);
}

nlohmann::ordered_json situationJson(const std::string& name, const SituationExplanation& s) {
    // An array, because several choices can tie as best.
    nlohmann::ordered_json best = nlohmann::ordered_json::array();
    for (const Choice c : s.ranking.best) {
        best.push_back(choiceKey(c));
    }
    return {{"situation", name},
            {"likelihood", s.likelihood},
            {"best", best},
            {"margin", margin(s.ranking.margin)}};
}

nlohmann::ordered_json labelJson(const Label& label) {
    // A braced list made up of pairs that begin with a string becomes a JSON object, not an array.
    return {{"en", label.en}, {"es", label.es}};
}

nlohmann::ordered_json handGroupsJson(const std::vector<HandGroup>& groups) {
    nlohmann::ordered_json a = nlohmann::ordered_json::array();
    for (const HandGroup& g : groups) {
        a.push_back({{"hand", g.hand}, {"weight", g.weight}, {"label", labelJson(g.label)}});
    }
    return a;
}

// The lists keep their index as outer position, and N follows from the array passed in. The key
// names the value field, as pares and juego call it differently.
template <std::size_t N>
nlohmann::ordered_json valueGroupsJson(const std::array<std::vector<ValueGroup>, N>& lists,
                                       const char* key) {
    nlohmann::ordered_json all = nlohmann::ordered_json::array();
    for (const std::vector<ValueGroup>& groups : lists) {
        nlohmann::ordered_json a = nlohmann::ordered_json::array();
        for (const ValueGroup& g : groups) {
            a.push_back({{key, g.value}, {"weight", g.weight}, {"label", labelJson(g.label)}});
        }
        // Pushed even when empty; skipping it would shift the later situations.
        all.push_back(a);
    }
    return all;
}

}  // namespace

nlohmann::ordered_json beatenByJson(const BeatenBy& b) {
    return {{"mayor", handGroupsJson(b.mayor)},
            {"pequena", handGroupsJson(b.pequena)},
            {"pares", valueGroupsJson(b.pares, "valuePares")},
            {"juego", valueGroupsJson(b.juego, "valueJuego")}};
}

nlohmann::ordered_json explanationJson(const Explanation& e, bool withHoldings) {
    nlohmann::ordered_json j;
    nlohmann::ordered_json best = nlohmann::ordered_json::array();
    for (const Opening o : e.opening.best) {
        best.push_back(openingKey(o));
    }
    j["opening"] = {{"best", best}, {"margin", margin(e.opening.margin)}};
    j["pares"] = nlohmann::ordered_json::array();
    for (std::size_t p = 0; p < 4; ++p) {
        j["pares"].push_back(situationJson(situationName(static_cast<int>(p)), e.pares[p]));
    }
    j["juego"] = nlohmann::ordered_json::array();
    for (std::size_t c = 0; c < 16; ++c) {
        j["juego"].push_back(situationJson(combinedSituationName(static_cast<int>(c)), e.juego[c]));
    }
    // Without holdings the beatenBy key is left out altogether, not set to null.
    if (withHoldings) {
        j["beatenBy"] = beatenByJson(e.beatenBy);
    }
    return j;
}

nlohmann::ordered_json bestRangeJson(const BestRange& r) {
    nlohmann::ordered_json best = nlohmann::ordered_json::array();
    for (const Opening o : r.best) {
        best.push_back(openingKey(o));
    }
    // Both ends belong to the range, so a single score has from equal to to.
    return {{"from", r.from}, {"to", r.to}, {"best", best}};
}

}  // namespace mus39::cli
