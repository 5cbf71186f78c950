// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The small pieces every JSON writer of the report layer builds its objects from, so that the
// two-hand and the own-hand JSON write a value, a tally and a list of keys the same way.

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "cards/sign_text.h"
#include "report/json/json_value.h"
#include "solver/explain.h"
#include "solver/rival_signs.h"

namespace mus39::json_parts {

// A value with no deal behind it (NaN) is null.
inline Json doubleOrNull(double v) {
    return std::isnan(v) ? Json(nullptr) : Json(v);
}

template <typename Values>
Json doubles(const Values& values) {
    Json a = Json::array();
    for (const double v : values) {
        a.push_back(doubleOrNull(v));
    }
    return a;
}

template <typename Values>
Json weights(const Values& values) {
    Json a = Json::array();
    for (const Weight v : values) {
        a.push_back(v);
    }
    return a;
}

inline Json openingKeys(const std::vector<Opening>& openings) {
    Json a = Json::array();
    for (const Opening o : openings) {
        a.push_back(openingKey(o));
    }
    return a;
}

inline Json choiceKeys(const std::vector<Choice>& choices) {
    Json a = Json::array();
    for (const Choice c : choices) {
        a.push_back(choiceKey(c));
    }
    return a;
}

// The request's signs, by owner and whether the hand holds them: partner and partnerNot, rival1,
// rival1Not, rival2 and rival2Not, each in the canonical form.
inline void addSigns(Json& request, const char* owner, const PartnerSigns& signs) {
    Json held = Json::array();
    Json notHeld = Json::array();
    for (const SignTest& test : signs) {
        (test.required ? held : notHeld).push_back(signText(test.sign));
    }
    request[owner] = held;
    request[std::string(owner) + "Not"] = notHeld;
}

inline void addRivalSigns(Json& request, const RivalSigns& rivals) {
    addSigns(request, "rival1", rivals[0]);
    addSigns(request, "rival2", rivals[1]);
}

inline Json marginJson(const std::optional<double>& m) {
    return m ? Json(*m) : Json(nullptr);
}

// A stage's columns by situation: the best choices of each, whether the team can bet and, where
// not, why; for Juego also the lance each column bets.
template <std::size_t N>
void addAvailability(Json& j, const std::array<SituationExplanation, N>& why, bool withLance) {
    Json best = Json::array();
    Json available = Json::array();
    Json reason = Json::array();
    Json lance = Json::array();
    for (const SituationExplanation& s : why) {
        best.push_back(choiceKeys(s.ranking.best));
        available.push_back(s.betBlock == BetBlock::kNone);
        reason.push_back(s.betBlock == BetBlock::kNone ? Json(nullptr)
                                                       : Json(betBlockKey(s.betBlock)));
        lance.push_back(lanceKey(s.lance));
    }
    j["best"] = best;
    j["available"] = available;
    j["reason"] = reason;
    if (withLance) {
        j["lance"] = lance;
    }
}

}  // namespace mus39::json_parts
