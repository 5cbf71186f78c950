// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "report/json/json.h"

#include "report/json/json_parts.h"
#include "report/words/catalogue.h"
#include "report/words/hand_names.h"

namespace mus39 {
namespace {

using namespace json_parts;

// The score comes in as a parameter, already as played, because the facts hold none. Json is an
// ordered object, so the order of the assignments here is the order of the keys in the text.
Json requestJson(const AnswerFacts& f, int score) {
    Json r;
    if (f.partnerKnown()) {
        r["player1"] = f.player1;
        r["player2"] = f.player2;
    } else {
        // With my own hand player1 holds my cards and player2 is unset, hence the other key and no
        // second hand.
        r["cards"] = f.player1;
        r["seat"] = f.seat;
    }
    r["score"] = score;
    r["position"] = positionName(f.position);
    if (!f.partnerKnown()) {
        addSigns(r, "partner", f.partner);
    }
    addRivalSigns(r, f.rivals);
    r["rules"] = rulesJson(f.rules);
    return r;
}

// One table's columns: what the team knows of the partner first, where it knows only his
// declaration, then the values and the choices of each situation.
template <typename Table>
Json tableJson(const Table& t, bool partnerKnown, bool juego) {
    // Starts as an object so that the keys keep the order in which they are added below.
    Json j = Json::object();
    if (!partnerKnown) {
        j["partnerPares"] = t.partnerPares;
        // One template serves both kinds of table: the test is made at compile time, so the branch
        // vanishes for a ParesTable, which has no partnerJuego member.
        if constexpr (requires { t.partnerJuego; }) {
            j["partnerJuego"] = t.partnerJuego;
        }
        j["weight"] = weights(t.column.weight);
    }
    j["bet"] = doubles(t.column.bet);
    j["wait"] = doubles(t.column.wait);
    addAvailability(j, t.situations, juego);
    return j;
}

// The shape depends on what the team knows. With both hands the single table's keys go straight
// into the stage, beside "offered"; with my own hand each table becomes an element of "byPartner",
// in the order of the vector. With both hands the vector must not be empty, as front() is read
// unchecked.
template <typename Table>
Json stageJson(const Answer& a, const std::vector<Table>& tables, bool juego) {
    Json j{{"offered", a.offer.paresAndJuego}};
    if (a.facts.partnerKnown()) {
        j.update(tableJson(tables.front(), true, juego));
        return j;
    }
    Json byPartner = Json::array();
    for (const Table& t : tables) {
        byPartner.push_back(tableJson(t, false, juego));
    }
    j["byPartner"] = byPartner;
    return j;
}

// The part shared by a single analysis and by each score of a sweep. "offered" lists the openings
// the score allows and "best" the top of the ranking, which may hold several on a tie.
Json valuesJson(const Answer& a) {
    Json j;
    j["request"] = requestJson(a.facts, a.score());
    // An opening value that is NaN is written as null, since JSON has no NaN.
    j["opening"] = {{"mayor", doubleOrNull(a.openingValue(Opening::kMayor))},
                    {"esperar", doubleOrNull(a.openingValue(Opening::kEsperar))},
                    {"pequena", doubleOrNull(a.openingValue(Opening::kPequena))}};
    j["offered"] = openingKeys(a.offer.openings());
    j["best"] = openingKeys(a.opening.best);
    j["pares"] = stageJson(a, a.pares, false);
    j["juego"] = stageJson(a, a.juego, true);
    return j;
}

// Without the rival tallies, just the two totals from the facts are written. The braces give an
// object because each inner pair starts with a string; a pair starting with anything else would
// make the library build an array instead.
Json talliesJson(const Answer& a) {
    if (!a.tallies) {
        return {{"totalWeight", a.facts.totalWeight}, {"partnerHands", a.facts.partnerHands}};
    }
    const RivalDealTallies& t = *a.tallies;
    // The two wait-win lists at the end come from the columns of the first Pares and Juego tables,
    // not from the tallies, so those vectors must hold a table whenever tallies is set.
    return {{"totalWeight", t.totalWeight},
            {"winsMayor", t.winsMayor},
            {"winsPequena", t.winsPequena},
            {"paresCaseWeight", weights(t.paresCaseWeight)},
            {"juegoCaseWeight", weights(t.juegoCaseWeight)},
            {"paresWins", weights(t.paresWins)},
            {"juegoWins", weights(t.juegoWins)},
            {"paresWaitWins", weights(a.pares.front().column.waitWins)},
            {"juegoWaitWins", weights(a.juego.front().column.waitWins)}};
}

// The name of a holding in every language: {"en": ..., "es": ...}.
template <typename NameOf>
Json labelJson(NameOf nameOf) {
    Json label;
    for (const Language l : kLanguages) {
        label[languageCode(l)] = nameOf(l);
    }
    return label;
}

// withinPares is written for Juego alone: in a Pares table it equals the likelihood, so the key
// would say the same thing twice.
Json situationJson(const std::string& name, const SituationExplanation& s, bool withinPares) {
    Json j{{"situation", name},
           {"likelihood", doubleOrNull(s.likelihood)},
           {"best", choiceKeys(s.ranking.best)},
           {"margin", marginJson(s.ranking.margin)}};
    if (withinPares) {
        j["withinPares"] = doubleOrNull(s.withinPares);
    }
    return j;
}

// The order affects the label and not the cards or the sequence of the groups: "mayor" names hands
// from the high card, "pequena" from the low one.
Json handGroupsJson(const std::vector<HandGroup>& groups, NameOrder order) {
    Json a = Json::array();
    for (const HandGroup& g : groups) {
        a.push_back({{"hand", g.hand}, {"weight", g.weight}, {"label", labelJson([&](Language l) {
                                                                  return handName(g.hand, order, l);
                                                              })}});
    }
    return a;
}

// One inner array per list, in the same order. An empty list still gives [], so a reader can use
// the index as the situation; dropping it would shift those after it. The caller picks the key
// that holds the value.
template <std::size_t N, typename NameOf>
Json valueGroupsJson(const std::array<std::vector<ValueGroup>, N>& lists, const char* key,
                     NameOf nameOf) {
    Json all = Json::array();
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

// The explanation of the one Pares and Juego tables the team knows.
Json explanationJson(const Answer& a) {
    // Reads the first table of each stage, which is the whole answer when the partner's hand is
    // known; with my own hand it would cover just one of the partner's declarations.
    Json j;
    j["opening"] = {{"best", openingKeys(a.opening.best)},
                    {"margin", marginJson(a.opening.margin)}};
    j["pares"] = Json::array();
    for (std::size_t p = 0; p < 4; ++p) {
        j["pares"].push_back(situationJson(situationName(static_cast<int>(p)),
                                           a.pares.front().situations[p], false));
    }
    j["juego"] = Json::array();
    for (std::size_t c = 0; c < 16; ++c) {
        j["juego"].push_back(situationJson(combinedSituationName(static_cast<int>(c)),
                                           a.juego.front().situations[c], true));
    }
    // Present when the answer was made with the holdings; otherwise the key is left out rather
    // than written as null.
    if (a.beatenBy) {
        j["beatenBy"] = beatenByJson(*a.beatenBy);
    }
    return j;
}

}  // namespace

Json beatenByJson(const BeatenBy& b) {
    return {{"mayor", handGroupsJson(b.mayor, NameOrder::kHighFirst)},
            {"pequena", handGroupsJson(b.pequena, NameOrder::kLowFirst)},
            {"pares", valueGroupsJson(b.pares, "valuePares", paresName)},
            {"juego", valueGroupsJson(b.juego, "valueJuego", juegoName)}};
}

// Both ends are inclusive and converted from standard to played scores: in a match to 30, 15 to 20
// is written as 5 to 10.
Json bestRangeJson(const BestRange& r, const Rules& rules) {
    return {{"from", playedScore(rules, r.from)},
            {"to", playedScore(rules, r.to)},
            {"best", openingKeys(r.best)}};
}

Json rulesJson(const Rules& rules) {
    return {{"reyes", reyesCount(rules.reyes)}, {"to", matchPoints(rules.to)}};
}

// Asking for the explanation with my own hand adds nothing and raises no error, because
// explanationJson describes a single table per stage.
Json analysisJson(const Answer& a, JsonParts parts) {
    Json j = valuesJson(a);
    if (parts.tallies) {
        j["tallies"] = talliesJson(a);
    }
    if (parts.explain && a.facts.partnerKnown()) {
        j["explain"] = explanationJson(a);
    }
    return j;
}

// One flat array: the scores of the first sweep, then those of the next, told apart by the
// position in each request.
Json sweepJson(const std::vector<SweepAnswer>& sweeps) {
    Json all = Json::array();
    for (const SweepAnswer& s : sweeps) {
        for (const Answer& a : s.scores) {
            Json j = valuesJson(a);
            for (const BestRange& range : s.ranges) {
                // Compared on values.score, the standard score the ranges use. a.score() is the
                // played one: in a match to 30, standard 15 is played 5 and would miss a range of
                // 15 to 20.
                if (range.from <= a.values.score && a.values.score <= range.to) {
                    j["bestRange"] = bestRangeJson(range, s.facts.rules);
                }
            }
            all.push_back(j);
        }
    }
    return all;
}

}  // namespace mus39
