// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "report/json/own_hand_json.h"

#include "report/json/json_parts.h"

namespace mus39 {
namespace {

using namespace json_parts;

// The score comes apart from the facts because one set of facts serves many scores:
// ownHandSweepJson pairs the same s.facts with each entry of s.values.
Json requestJson(const OwnHandFacts& f, int score) {
    Json r{{"cards", f.cards},
           {"seat", f.seat},
           {"score", score},
           {"position", positionName(f.position)}};
    addSigns(r, "partner", f.signs);
    addRivalSigns(r, f.rivals);
    return r;
}

// The part a single answer and a sweep share. Keys are set in the order they should appear, since
// Json keeps insertion order.
Json valuesJson(const OwnHandAnswer& a) {
    const OwnHandValues& v = a.values;
    Json j;
    j["request"] = requestJson(a.facts, v.score);
    j["opening"] = {{"mayor", doubleOrNull(v.opening[0])},
                    {"esperar", doubleOrNull(v.opening[1])},
                    {"pequena", doubleOrNull(v.opening[2])}};
    j["offered"] = openingKeys(a.offer.openings());
    j["best"] = openingKeys(a.opening.best);

    Json pares = Json::array();
    // The loop runs over a.pares but also reads v.pares at the same index, so both must list the
    // partner's declarations in the same order and v.pares must be at least as long. The Juego
    // loop below relies on the same pairing.
    for (std::size_t pp = 0; pp < a.pares.size(); ++pp) {
        const OwnHandParesColumn& column = v.pares[pp];
        Json entry{{"partnerPares", column.partnerPares},
                   {"weight", weights(column.weight)},
                   {"bet", doubles(column.bet)},
                   {"wait", doubles(column.wait)}};
        addAvailability(entry, a.pares[pp].situations, false);
        pares.push_back(entry);
    }
    Json juego = Json::array();
    for (std::size_t d = 0; d < a.juego.size(); ++d) {
        const OwnHandJuegoColumn& column = v.juego[d];
        Json entry{{"partnerPares", column.partnerPares},
                   {"partnerJuego", column.partnerJuego},
                   {"weight", weights(column.weight)},
                   {"bet", doubles(column.bet)},
                   {"wait", doubles(column.wait)}};
        addAvailability(entry, a.juego[d].situations, true);
        juego.push_back(entry);
    }
    // Both stages take their offered flag from the one paresAndJuego value, so they are offered or
    // withheld together.
    j["pares"] = {{"offered", a.offer.paresAndJuego}, {"byPartner", pares}};
    j["juego"] = {{"offered", a.offer.paresAndJuego}, {"byPartner", juego}};
    return j;
}

}  // namespace

Json ownHandJson(const OwnHandAnswer& a, bool tallies) {
    Json j = valuesJson(a);
    if (tallies) {
        j["tallies"] = {{"totalWeight", a.facts.totalWeight},
                        {"partnerHands", a.facts.partnerHands}};
    }
    return j;
}

// The result is one flat array: all scores of the first sweep, then those of the next. Each
// entry's request tells its position and score.
Json ownHandSweepJson(const std::vector<OwnHandSweepAnswer>& sweeps) {
    Json all = Json::array();
    for (const OwnHandSweepAnswer& s : sweeps) {
        for (const OwnHandValues& v : s.values) {
            Json j = valuesJson(ownHandAnswer(s.facts, v));
            for (const BestRange& range : s.ranges) {
                // Both ends belong to the range. A score outside every range gets no bestRange key
                // at all, rather than a null.
                if (range.from <= v.score && v.score <= range.to) {
                    j["bestRange"] = bestRangeJson(range);
                }
            }
            all.push_back(j);
        }
    }
    return all;
}

}  // namespace mus39
