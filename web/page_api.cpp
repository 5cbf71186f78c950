// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "web/page_api.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <variant>
#include <vector>

#include "report/answer/answer.h"
#include "report/json/json.h"
#include "report/json/own_hand_json.h"
#include "report/page/own_hand_page.h"
#include "report/page/page_text.h"
#include "report/page/share_address.h"
#include "report/svg/atlas_sheet.h"
#include "report/svg/chart.h"
#include "report/trainer/trainer_json.h"
#include "report/trainer/trainer_record.h"
#include "report/words/numbers.h"
#include "report/words/wording.h"
#include "solver/trainer/trainer_settings.h"

namespace mus39::web {
namespace {

Language languageOf(const std::string& code) {
    return languageFromCode(code).value_or(Language::kSpanish);
}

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

// Which field of the page's form an address error is about.
const char* errorField(const AddressError& error) {
    switch (error.kind) {
        case AddressErrorKind::kEmpty:
        case AddressErrorKind::kPartCount:
            return "address";
        case AddressErrorKind::kCardNotNumber:
            return "card";
        case AddressErrorKind::kScoreNotNumber:
            return "score";
        case AddressErrorKind::kBadPosition:
            return "position";
        case AddressErrorKind::kRequest:
            break;
    }
    switch (error.request ? error.request->kind : RequestErrorKind::kNotAnInteger) {
        case RequestErrorKind::kWrongCardCount:
            return "player";
        case RequestErrorKind::kIllegalValue:
            return "card";
        case RequestErrorKind::kTooManyOfValue:
            return "value";
        case RequestErrorKind::kScoreOutOfRange:
            return "score";
        case RequestErrorKind::kNotAnInteger:
            break;
    }
    return "address";
}

Json errorWithField(const AddressError& error, Language language) {
    Json e = errorJson("address", describe(error, language));
    e["error"]["field"] = errorField(error);
    if (error.kind == AddressErrorKind::kCardNotNumber) {
        e["error"]["player"] = error.player;
        e["error"]["card"] = error.card;
    }
    if (error.request) {
        e["error"]["kind"] = errorKind(error.request->kind);
        e["error"]["player"] = error.request->player;
        e["error"]["card"] = error.request->card;
        e["error"]["value"] = error.request->value;
    }
    return e;
}

std::string refused(const AddressError& error, Language language) {
    return dumped(errorWithField(error, language));
}

Json cardsRead(const std::vector<std::optional<int>>& cards) {
    Json a = Json::array();
    for (const std::optional<int>& c : cards) {
        a.push_back(c ? Json(*c) : Json(nullptr));
    }
    return a;
}

// The one door out of the module: whatever happens inside, the page gets JSON.
template <typename Answer>
std::string guarded(Language language, Answer answer) noexcept {
    try {
        try {
            return answer();
        } catch (const std::exception& e) {
            return dumped(errorJson("internal", say(language, Msg::kErrInternal, {e.what()})));
        } catch (...) {
            return dumped(errorJson("internal", say(language, Msg::kErrInternal, {"?"})));
        }
    } catch (...) {
        // Not even the message could be written (no memory left): a fixed text needs none.
        return R"({"error":{"kind":"internal","message":"Error interno"}})";
    }
}

// Reads the address, then runs what the call asks for on the request.
template <typename Answer>
std::string withRequest(const std::string& address, Language language, Answer answer) noexcept {
    return guarded(language, [&]() -> std::string {
        const auto read = readShareAddress(address);
        if (const auto* error = std::get_if<AddressError>(&read)) {
            return refused(*error, language);
        }
        return answer(std::get<ShareRequest>(read));
    });
}

const char* errorKind(OwnHandErrorKind kind) {
    switch (kind) {
        case OwnHandErrorKind::kWrongCardCount:
            return "wrongCardCount";
        case OwnHandErrorKind::kIllegalValue:
            return "illegalValue";
        case OwnHandErrorKind::kSeatOutOfRange:
            return "seatOutOfRange";
        case OwnHandErrorKind::kScoreOutOfRange:
            return "scoreOutOfRange";
        case OwnHandErrorKind::kNoPartnerHand:
            return "noPartnerHand";
    }
    return "";
}

// An own-hand address refused: the kind of a request the analysis refuses, and the card it names,
// so that the page can mark the slot; a sign's text as given.
// The own-hand form's field a refusal is about: "address" (nothing to place in the form),
// "card" (card, 1-based, or 0 for all four), "seat", "score", "position" or "signs".
std::string ownHandErrorField(const OwnHandAddressError& error) {
    switch (error.kind) {
        case OwnHandAddressErrorKind::kCardNotNumber:
            return "card";
        case OwnHandAddressErrorKind::kSeatNotNumber:
            return "seat";
        case OwnHandAddressErrorKind::kScoreNotNumber:
            return "score";
        case OwnHandAddressErrorKind::kBadPosition:
            return "position";
        case OwnHandAddressErrorKind::kSign:
            return "signs";
        case OwnHandAddressErrorKind::kRequest:
            switch (error.request ? error.request->kind : OwnHandErrorKind::kNoPartnerHand) {
                case OwnHandErrorKind::kWrongCardCount:
                case OwnHandErrorKind::kIllegalValue:
                    return "card";
                case OwnHandErrorKind::kSeatOutOfRange:
                    return "seat";
                case OwnHandErrorKind::kScoreOutOfRange:
                    return "score";
                case OwnHandErrorKind::kNoPartnerHand:
                    return "signs";
            }
            return "address";
        case OwnHandAddressErrorKind::kEmpty:
        case OwnHandAddressErrorKind::kNotOwnHand:
        case OwnHandAddressErrorKind::kPartCount:
            return "address";
    }
    return "address";
}

std::string refused(const OwnHandAddressError& error, Language language) {
    Json e = errorJson("address", describe(error, language));
    e["error"]["field"] = ownHandErrorField(error);
    if (error.kind == OwnHandAddressErrorKind::kCardNotNumber) {
        e["error"]["card"] = error.card;
    }
    if (error.request) {
        e["error"]["kind"] = errorKind(error.request->kind);
        e["error"]["card"] = error.request->card;
        e["error"]["value"] = error.request->value;
    }
    if (error.sign) {
        e["error"]["kind"] = "sign";
        e["error"]["sign"] = error.sign->text;
    }
    return dumped(e);
}

template <typename Answer>
std::string withOwnHandRequest(const std::string& address, Language language,
                               Answer answer) noexcept {
    return guarded(language, [&]() -> std::string {
        const auto read = mus39::readOwnHandAddress(address);
        if (const auto* error = std::get_if<OwnHandAddressError>(&read)) {
            return refused(*error, language);
        }
        const OwnHandShareRequest& request = std::get<OwnHandShareRequest>(read);
        const auto analysed = analyseOwnHand(ownHandRequest(request));
        if (const auto* error = std::get_if<OwnHandError>(&analysed)) {
            // The address reader runs the same checks: only a change of one without the other
            // gets here.
            return refused(OwnHandAddressError{.kind = OwnHandAddressErrorKind::kRequest,
                                               .request = *error,
                                               .signs = request.signs},
                           language);
        }
        return answer(request, std::get<OwnHandAnalysis>(analysed));
    });
}

OurCards cardsOf(const ShareRequest& r) {
    return OurCards(r.player1, r.player2, r.position);
}

std::optional<std::uint32_t> readSeed(const std::string& text) {
    if (text.empty() || text.size() > 10 ||
        text.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    unsigned long long value = 0;
    for (const char c : text) {
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    if (value > 0xFFFFFFFFULL) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

}  // namespace

std::string readAddress(const std::string& address, const std::string& language) {
    const Language l = languageOf(language);
    return guarded(l, [&]() -> std::string {
        const AddressReading reading = readAddressFields(address);
        if (const auto* r = std::get_if<ShareRequest>(&reading.result)) {
            return dumped(Json{{"player1", r->player1},
                               {"player2", r->player2},
                               {"score", r->score},
                               {"position", positionName(r->position)},
                               {"address", shareAddress(*r)}});
        }
        const AddressFields& f = reading.fields;
        Json e = errorWithField(std::get<AddressError>(reading.result), l);
        e["read"] = {{"player1", cardsRead(f.player1)},
                     {"player2", cardsRead(f.player2)},
                     {"score", f.score ? Json(*f.score) : Json(nullptr)},
                     {"position", f.position ? Json(positionName(*f.position)) : Json(nullptr)}};
        return dumped(e);
    });
}

std::string analyze(const std::string& address, bool withExplanation) {
    return withRequest(address, Language::kSpanish, [&](const ShareRequest& r) {
        const Answer a = answerAt(analyseHands(cardsOf(r)), r.score,
                                  withExplanation ? Holdings::kInclude : Holdings::kLeaveOut);
        return dumped(analysisJson(a, {.tallies = true, .explain = withExplanation}));
    });
}

std::string overview(const std::string& address, const std::string& language) {
    const Language l = languageOf(language);
    return withRequest(address, l, [&](const ShareRequest& r) {
        const Answer a = answerAt(analyseHands(cardsOf(r)), r.score, Holdings::kLeaveOut);
        Json j = analysisJson(a, {.tallies = true, .explain = true});
        j["text"] = pageTextJson(a, l);
        return dumped(j);
    });
}

std::string beatenBy(const std::string& address, const std::string& language) {
    const Language l = languageOf(language);
    return withRequest(address, l, [&](const ShareRequest& r) {
        const Answer a = answerAt(analyseHands(cardsOf(r)), r.score, Holdings::kInclude);
        return dumped(
            Json{{"beatenBy", beatenByJson(a.why.beatenBy)}, {"text", holdingsTextJson(a, l)}});
    });
}

std::string sweep(const std::string& address) {
    return withRequest(address, Language::kSpanish, [](const ShareRequest& r) {
        const SweepAnswer s = sweepAnswer(analyseHands(cardsOf(r)));
        Json scores = Json::array();
        for (const DecisionValues& d : s.values) {
            scores.push_back(analysisJson(answerFrom(s.analysis, d, Holdings::kLeaveOut)));
        }
        Json ranges = Json::array();
        for (const BestRange& range : s.ranges) {
            ranges.push_back(bestRangeJson(range));
        }
        return dumped(Json{{"scores", scores}, {"bestRanges", ranges}});
    });
}

std::string chart(const std::string& address, const std::string& language) {
    const Language l = languageOf(language);
    return withRequest(address, l, [&](const ShareRequest& r) {
        const SweepAnswer s = sweepAnswer(analyseHands(cardsOf(r)));
        return dumped(Json{{"svg", sweepChart({s}, styleOf(l), r.score)}});
    });
}

std::string trainer(const std::string& seedText, const std::string& language) {
    const Language l = languageOf(language);
    return guarded(l, [&]() -> std::string {
        const std::optional<std::uint32_t> seed = readSeed(seedText);
        if (!seed) {
            return dumped(
                errorJson("seed", say(l, Msg::kErrSeed, {say(l, Msg::kQuoted, {seedText})})));
        }
        return dumped(trainerJson(*seed, l));
    });
}

std::string readOwnHandAddress(const std::string& address, const std::string& language) {
    const Language l = languageOf(language);
    return guarded(l, [&]() -> std::string {
        const auto read = mus39::readOwnHandAddress(address);
        if (const auto* error = std::get_if<OwnHandAddressError>(&read)) {
            return refused(*error, l);
        }
        const OwnHandShareRequest& r = std::get<OwnHandShareRequest>(read);
        Json signs = Json::array();
        for (const SignTest& test : r.signs) {
            signs.push_back(signTestJson(test, l));
        }
        return dumped(Json{{"cards", r.cards},
                           {"seat", r.seat},
                           {"score", r.score},
                           {"position", positionName(r.position)},
                           {"signs", signs},
                           {"address", ownHandAddress(r)}});
    });
}

std::string ownHand(const std::string& address, const std::string& language) {
    const Language l = languageOf(language);
    return withOwnHandRequest(
        address, l, [&](const OwnHandShareRequest& r, const OwnHandAnalysis& analysis) {
            const OwnHandAnswer a =
                ownHandAnswer(analysis, std::get<OwnHandValues>(decideOwnHand(analysis, r.score)));
            Json j = ownHandJson(a);
            j["address"] = ownHandAddress(r);
            j["text"] = ownHandPageTextJson(a, l);
            return dumped(j);
        });
}

std::string ownHandSweep(const std::string& address) {
    return withOwnHandRequest(address, Language::kSpanish,
                              [](const OwnHandShareRequest&, const OwnHandAnalysis& a) {
                                  const OwnHandSweepAnswer s = ownHandSweepAnswer(a);
                                  Json scores = Json::array();
                                  for (const OwnHandValues& v : s.values) {
                                      scores.push_back(ownHandJson(ownHandAnswer(s.facts, v)));
                                  }
                                  Json ranges = Json::array();
                                  for (const BestRange& range : s.ranges) {
                                      ranges.push_back(bestRangeJson(range));
                                  }
                                  return dumped(Json{{"scores", scores}, {"bestRanges", ranges}});
                              });
}

std::string ownHandChart(const std::string& address, const std::string& language) {
    const Language l = languageOf(language);
    return withOwnHandRequest(
        address, l, [&](const OwnHandShareRequest& r, const OwnHandAnalysis& a) {
            return dumped(
                Json{{"svg", mus39::ownHandChart({ownHandSweepAnswer(a)}, styleOf(l), r.score)}});
        });
}

std::string atlasLegend(const std::string& language) {
    const Language l = languageOf(language);
    return guarded(l, [&] {
        Json shades = Json::array();
        for (std::size_t s = 0; s < kSheetShadeFrom.size(); ++s) {
            shades.push_back(sheetShadeLabel(s, styleOf(l)));
        }
        return dumped(Json{{"shades", shades}});
    });
}

std::string partnerSigns(const std::string& language) {
    const Language l = languageOf(language);
    return guarded(l, [&] { return dumped(partnerSignsJson(l)); });
}

std::string trainerTable(const std::string& seedText, const std::string& language) {
    const Language l = languageOf(language);
    return guarded(l, [&]() -> std::string {
        const std::optional<std::uint32_t> seed = readSeed(seedText);
        if (!seed) {
            return dumped(
                errorJson("seed", say(l, Msg::kErrSeed, {say(l, Msg::kQuoted, {seedText})})));
        }
        return dumped(trainerTableJson(*seed, l));
    });
}

std::string messages(const std::string& language) {
    const Language l = languageOf(language);
    return guarded(l, [&] { return dumped(messagesJson(l)); });
}

std::string points(double value, const std::string& language) {
    const Language l = languageOf(language);
    return guarded(l, [&] {
        return dumped(
            Json{{"text", say(l, Msg::kPoints, {formatFixed(value, 1, decimalSeparator(l))})}});
    });
}

std::string fault(const std::string& what) {
    return guarded(Language::kSpanish, [&]() -> std::string {
        if (what == "throw") {
            throw std::runtime_error("fallo provocado");
        }
        if (what == "throw-other") {
            throw 39;
        }
        return dumped(Json{{"fault", what}});
    });
}

std::string readScore(const std::string& text, const std::string& language) {
    const Language l = languageOf(language);
    return guarded(l, [&]() -> std::string {
        const std::variant<int, RequestError> score = mus39::readScore(text);
        if (const int* value = std::get_if<int>(&score)) {
            return dumped(Json{{"score", *value}});
        }
        Json e = errorJson("score", std::string(mus39::text(l, Msg::kPageScoreRange)));
        e["error"]["field"] = "score";
        return dumped(e);
    });
}

std::string trainerSeed(const std::string& from, int scoreFrom, int scoreTo,
                        const std::string& position, const std::string& language) {
    const Language l = languageOf(language);
    return guarded(l, [&]() -> std::string {
        const std::optional<std::uint32_t> start = readSeed(from);
        if (!start) {
            return dumped(errorJson("seed", say(l, Msg::kErrSeed, {say(l, Msg::kQuoted, {from})})));
        }
        TrainerSettings settings{scoreFrom, scoreTo, std::nullopt};
        if (position == positionName(Position::kMano)) {
            settings.position = Position::kMano;
        } else if (position == positionName(Position::kPostre)) {
            settings.position = Position::kPostre;
        }
        const std::optional<std::uint32_t> seed = seedFitting(*start, settings);
        if (!seed) {
            const std::string range = std::to_string(scoreFrom) + "–" + std::to_string(scoreTo);
            return dumped(errorJson("settings", say(l, Msg::kTrSettingsNone, {range})));
        }
        return dumped(Json{{"seed", *seed}});
    });
}

std::string trainerRecord(const std::string& record, const std::string& series,
                          const std::string& language) {
    const Language l = languageOf(language);
    return guarded(l, [&] {
        return dumped(trainerRecordJson(readTrainerRecord(record), readTrainerSeries(series), l));
    });
}

}  // namespace mus39::web
