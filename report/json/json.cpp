// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "report/json/json.h"

#include "report/json/json_parts.h"
#include "report/words/catalogue.h"
#include "report/words/hand_names.h"

namespace mus39 {
namespace {

using namespace json_parts;

// Rebuilt from the analysis, so the cards appear in their analysed, sorted order and not as they
// were typed.
Json requestJson(const HandsAnalysis& analysis, int score) {
    const OurCards& cards = analysis.cards;
    Json r;
    r["player1"] = cards.player1();
    r["player2"] = cards.player2();
    r["score"] = score;
    r["position"] = positionName(cards.position());
    addRivalSigns(r, analysis.rivals);
    return r;
}

// N is deduced from all three arrays, so a stage whose values and explanations differ in length
// does not compile. It is 4 for Pares and 16 for Juego.
template <std::size_t N>
Json stageJson(bool offered, const std::array<double, N>& bet, const std::array<double, N>& wait,
               const std::array<SituationExplanation, N>& why, bool withLance) {
    // The values are written even when the stage is not offered, so a reader must look at
    // "offered" before using them.
    Json j{{"offered", offered}, {"bet", doubles(bet)}, {"wait", doubles(wait)}};
    addAvailability(j, why, withLance);
    return j;
}

Json valuesJson(const Answer& a) {
    const DecisionValues& d = a.values;
    Json j;
    j["request"] = requestJson(a.analysis, d.score);
    j["opening"] = {{"mayor", d.probMayor}, {"esperar", d.probEsperar}, {"pequena", d.probPequena}};
    j["offered"] = openingKeys(a.offer.openings());
    j["best"] = openingKeys(a.why.opening.best);
    // Pares and Juego share one offer flag. Only Juego gets a "lance" list, as its columns can bet
    // different lances.
    j["pares"] = stageJson(a.offer.paresAndJuego, d.probPares, d.probParesWait, a.why.pares, false);
    j["juego"] = stageJson(a.offer.paresAndJuego, d.probJuego, d.probJuegoWait, a.why.juego, true);
    return j;
}

// Needs both sources: the wait wins are kept with the decision values, everything else with the
// deal tallies.
Json talliesJson(const RivalDealTallies& t, const DecisionValues& d) {
    return {{"totalWeight", t.totalWeight},
            {"winsMayor", t.winsMayor},
            {"winsPequena", t.winsPequena},
            {"paresCaseWeight", weights(t.paresCaseWeight)},
            {"juegoCaseWeight", weights(t.juegoCaseWeight)},
            {"paresWins", weights(t.paresWins)},
            {"juegoWins", weights(t.juegoWins)},
            {"paresWaitWins", weights(d.paresWaitWins)},
            {"juegoWaitWins", weights(d.juegoWaitWins)}};
}

// The name of a holding in every language: {"en": ..., "es": ...}.
template <typename NameOf>
Json labelJson(NameOf nameOf) {
    Json label;
    for (const Language l : kLanguages) {
        // nameOf is called once per language, so callers pass a function of the language with the
        // holding already bound to it.
        label[languageCode(l)] = nameOf(l);
    }
    return label;
}

Json situationJson(const std::string& name, const SituationExplanation& s, bool withinPares) {
    Json j{{"situation", name},
           {"likelihood", doubleOrNull(s.likelihood)},
           {"best", choiceKeys(s.ranking.best)},
           {"margin", marginJson(s.ranking.margin)}};
    // For a Pares situation the key is left out altogether, which differs from null, the mark of a
    // value with no deal behind it.
    if (withinPares) {
        j["withinPares"] = doubleOrNull(s.withinPares);
    }
    return j;
}

// The name order affects only the label; the "hand" array and the order of the groups stay as the
// solver gave them.
Json handGroupsJson(const std::vector<HandGroup>& groups, NameOrder order) {
    Json a = Json::array();
    for (const HandGroup& g : groups) {
        a.push_back({{"hand", g.hand}, {"weight", g.weight}, {"label", labelJson([&](Language l) {
                                                                  return handName(g.hand, order, l);
                                                              })}});
    }
    return a;
}

template <std::size_t N, typename NameOf>
Json valueGroupsJson(const std::array<std::vector<ValueGroup>, N>& lists, const char* key,
                     NameOf nameOf) {
    Json all = Json::array();
    // An empty list still adds an empty array, so the outer array keeps N entries and its index
    // goes on identifying the list.
    for (const std::vector<ValueGroup>& groups : lists) {
        Json a = Json::array();
        for (const ValueGroup& g : groups) {
            a.push_back({{key, g.value}, {"weight", g.weight}, {"label", labelJson([&](Language l) {
                                                                    return nameOf(g.value, l);
                                                                })}});
        }
        all.push_back(a);
    }
    return all;
}

Json explanationJson(const Explanation& e, bool withHoldings) {
    Json j;
    j["opening"] = {{"best", openingKeys(e.opening.best)},
                    {"margin", marginJson(e.opening.margin)}};
    j["pares"] = Json::array();
    // Array position and name both come from the index, so entry p here matches column p of the
    // stage's "bet" and "wait" lists; the same holds for the 16 Juego situations.
    for (std::size_t p = 0; p < 4; ++p) {
        j["pares"].push_back(situationJson(situationName(static_cast<int>(p)), e.pares[p], false));
    }
    j["juego"] = Json::array();
    for (std::size_t c = 0; c < 16; ++c) {
        j["juego"].push_back(
            situationJson(combinedSituationName(static_cast<int>(c)), e.juego[c], true));
    }
    // Without holdings the key is absent rather than empty, so a reader can tell "not asked for"
    // from "nothing beats it".
    if (withHoldings) {
        j["beatenBy"] = beatenByJson(e.beatenBy);
    }
    return j;
}

}  // namespace

Json beatenByJson(const BeatenBy& b) {
    // Mayor names a hand from its high cards and Pequena from its low ones, so the same hand can
    // carry a different label in each list.
    return {{"mayor", handGroupsJson(b.mayor, NameOrder::kHighFirst)},
            {"pequena", handGroupsJson(b.pequena, NameOrder::kLowFirst)},
            {"pares", valueGroupsJson(b.pares, "valuePares", paresName)},
            {"juego", valueGroupsJson(b.juego, "valueJuego", juegoName)}};
}

Json bestRangeJson(const BestRange& r) {
    return {{"from", r.from}, {"to", r.to}, {"best", openingKeys(r.best)}};
}

Json analysisJson(const Answer& a, JsonParts parts) {
    Json j = valuesJson(a);
    if (parts.tallies) {
        j["tallies"] = talliesJson(a.analysis.tallies, a.values);
    }
    if (parts.explain) {
        // Asking for the explanation does not by itself add the holdings: those appear only if the
        // answer was built with Holdings::kInclude.
        j["explain"] = explanationJson(a.why, a.hasHoldings);
    }
    return j;
}

Json sweepJson(const std::vector<SweepAnswer>& sweeps) {
    Json all = Json::array();
    for (const SweepAnswer& s : sweeps) {
        for (const DecisionValues& d : s.values) {
            // Builds a full answer for each score from the sweep's single analysis, so no deals
            // are enumerated again. Leaving the holdings out avoids work whose result valuesJson
            // would not write.
            Json j = valuesJson(answerFrom(s.analysis, d, Holdings::kLeaveOut));
            for (const BestRange& range : s.ranges) {
                // Both ends are inclusive: a range from 5 to 9 covers scores 5 and 9. A score in
                // no range gets no "bestRange" key.
                if (range.from <= d.score && d.score <= range.to) {
                    j["bestRange"] = bestRangeJson(range);
                }
            }
            // The result is one flat array, sweep after sweep and by score within each, so two
            // positions give 80 entries, told apart by the request's "position" and "score".
            all.push_back(j);
        }
    }
    return all;
}

}  // namespace mus39
