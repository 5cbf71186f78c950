// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "web/reading_json.h"

#include <optional>
#include <string>
#include <variant>

#include "cards/typed_input.h"
#include "report/page/refusal_json.h"
#include "report/page/sign_choices.h"
#include "report/words/wording.h"

namespace mus39::web {
namespace {

// Turns what was read from an address into the JSON for the page. A Request is written out with
// its canonical address and rules; a Refusal goes through refusalJson and gets rules only if they
// can be read by themselves. Both paths of readingJson end in names, which works from text, so the
// Request path first writes its position and seat back as text.
Json signsJson(const PartnerSigns& signs, Language l) {
    Json a = Json::array();
    for (const SignTest& test : signs) {
        a.push_back(signTestJson(test, l));
    }
    return a;
}

Json requestJson(const Request& r, Language l) {
    switch (r.question) {
        case Question::kBothHands:
        case Question::kOwnHand: {
            Json j = {{"player1", r.player1},
                      {"score", r.score},
                      {"position", positionName(r.position)},
                      {"rival1", signsJson(r.rivals[0], l)},
                      {"rival2", signsJson(r.rivals[1], l)}};
            // The two analyses part only here: one has the second hand, the other a seat and the
            // partner's signs.
            if (r.question == Question::kBothHands) {
                j["player2"] = r.player2;
            } else {
                j["seat"] = r.seat;
                j["partner"] = signsJson(r.partner, l);
            }
            return j;
        }
        case Question::kTrainer:
        case Question::kTrainerTable:
            return {{"seed", r.seed ? Json(*r.seed) : Json(nullptr)},
                    {"caughtSigns", r.caughtSigns}};
        case Question::kSheet:
            // lookedUp alone decides between the hand and null, whatever player1 holds.
            return {{"seat", r.seat},
                    {"position", positionName(r.position)},
                    {"hand", r.lookedUp ? Json(r.player1) : Json(nullptr)}};
    }
    // Reached only by a value that no case names.
    return Json::object();
}

// The names a view's form gives the rivals and the seats, which follow the position and the seat
// as far as they are known (mano and seat 1 otherwise).
void names(Json& j, Question question, const RequestText& text, Language l) {
    const Position position = positionNamed(text.position).value_or(Position::kMano);
    if (isAnalysis(question)) {
        const bool own = question == Question::kOwnHand;
        const std::optional<int> seat = text.seat ? parseInteger(*text.seat) : std::nullopt;
        // An empty optional is unequal to 2, so a missing seat, an unparsed one and a parsed 3 all
        // count as seat 1. Both-hands readings pass no seat, even if the text has one.
        j["rivalNames"] =
            rivalNamesJson(position, own ? std::optional<int>(seat == 2 ? 2 : 1) : std::nullopt, l);
    }
    if (question == Question::kOwnHand || question == Question::kSheet) {
        j["seatNames"] = seatNamesJson(position, l);
    }
}

Json rulesJson(const Rules& rules, Language l) {
    return {{"reyes", std::to_string(reyesCount(rules.reyes))},
            {"to", std::to_string(matchPoints(rules.to))},
            {"line", rulesLine(rules, l)},
            {"scoreMax", maxRivalScore(rules)}};
}

}  // namespace

Json readingJson(const AddressReading& reading, Source source, Language l) {
    if (const auto* r = std::get_if<Request>(&reading.result)) {
        Json j = {{"view", questionKey(r->question)},
                  {"request", requestJson(*r, l)},
                  {"address", writeAddress(*r)},
                  {"rules", rulesJson(r->rules, l)}};
        // Only the fields that names reads are filled; if it comes to read another, set it here
        // too.
        RequestText named;
        named.position = positionName(r->position);
        named.seat = std::to_string(r->seat);
        names(j, r->question, named, l);
        return j;
    }
    Json j = refusalJson(std::get<Refusal>(reading.result), source, reading.text, l);
    // The rules are read again from the raw text, so a refusal over another field still carries
    // them. The result is declared in the if because r points into it.
    if (const auto rules = readRules(reading.text.reyes, reading.text.to);
        const auto* r = std::get_if<Rules>(&rules)) {
        j["rules"] = rulesJson(*r, l);
    }
    names(j, reading.text.question, reading.text, l);
    return j;
}

// Every text field but the question stays at its default.
Json refusedJson(const Refusal& refusal, Question question, Language l) {
    RequestText text;
    text.question = question;
    return refusalJson(refusal, Source::kAddress, text, l);
}

}  // namespace mus39::web
