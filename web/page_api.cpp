// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "web/page_api.h"

#include <algorithm>
#include <exception>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <variant>
#include <vector>

#include "cards/typed_input.h"
#include "report/answer/answer.h"
#include "report/json/json.h"
#include "report/page/page_text.h"
#include "report/page/refusal_json.h"
#include "report/page/sheet_page.h"
#include "report/page/sign_choices.h"
#include "report/svg/chart.h"
#include "report/trainer/trainer_json.h"
#include "report/trainer/trainer_record.h"
#include "report/words/wording.h"
#include "solver/engine/engine.h"
#include "solver/trainer/trainer_settings.h"

namespace mus39::web {
namespace {

Language languageOf(const std::string& code) {
    return wordsFromCode(code).value_or(Language::kSpanish);
}

// The one door out of the module: whatever happens inside, the page gets JSON.
template <typename Answer>
std::string guarded(Language language, Answer answer) noexcept {
    try {
        try {
            return answer();
        } catch (const std::exception& e) {
            return dumped(internalErrorJson(e.what(), language));
        } catch (...) {
            return dumped(internalErrorJson("?", language));
        }
    } catch (...) {
        // Not even the message could be written (no memory left): a fixed text needs none.
        return R"({"error":{"kind":"internal","message":"Error interno"}})";
    }
}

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
            return {{"seat", r.seat}, {"position", positionName(r.position)}};
    }
    return Json::object();
}

// The names a view's form gives the rivals and the seats, which follow the position and the seat
// as far as they are known (mano and seat 1 otherwise).
void names(Json& j, Question question, const RequestText& text, Language l) {
    const Position position = positionNamed(text.position).value_or(Position::kMano);
    if (isAnalysis(question)) {
        const bool own = question == Question::kOwnHand;
        const std::optional<int> seat = text.seat ? parseInteger(*text.seat) : std::nullopt;
        j["rivalNames"] =
            rivalNamesJson(position, own ? std::optional<int>(seat == 2 ? 2 : 1) : std::nullopt, l);
    }
    if (question == Question::kOwnHand || question == Question::kSheet) {
        j["seatNames"] = seatNamesJson(position, l);
    }
}

Json readingJson(const AddressReading& reading, Source source, Language l) {
    if (const auto* r = std::get_if<Request>(&reading.result)) {
        Json j = {{"view", questionKey(r->question)},
                  {"request", requestJson(*r, l)},
                  {"address", writeAddress(*r)}};
        RequestText named;
        named.position = positionName(r->position);
        named.seat = std::to_string(r->seat);
        names(j, r->question, named, l);
        return j;
    }
    Json j = refusalJson(std::get<Refusal>(reading.result), source, reading.text, l);
    names(j, reading.text.question, reading.text, l);
    return j;
}

Json refusedJson(const Refusal& refusal, const Request& r, Language l) {
    RequestText text;
    text.question = r.question;
    return refusalJson(refusal, Source::kAddress, text, l);
}

// The one reading of a request: the address read, its view checked against those the call
// answers, then the call run on it.
template <typename Answer>
std::string withRequest(const std::string& address, Language l,
                        std::initializer_list<Question> answered, Answer answer) noexcept {
    return guarded(l, [&]() -> std::string {
        const AddressReading reading = mus39::readAddress(address);
        if (std::holds_alternative<Refusal>(reading.result)) {
            return dumped(readingJson(reading, Source::kAddress, l));
        }
        const Request& r = std::get<Request>(reading.result);
        if (std::find(answered.begin(), answered.end(), r.question) == answered.end()) {
            return dumped(refusedJson(Refusal{.kind = RefusalKind::kWrongView}, r, l));
        }
        return answer(r);
    });
}

// The engine of an analysis's request, or the refusal to answer instead.
template <typename Answer>
std::string withEngine(const Request& r, Language l, Answer answer) {
    auto opened = Engine::open(r);
    if (const auto* refusal = std::get_if<Refusal>(&opened)) {
        return dumped(refusedJson(*refusal, r, l));
    }
    return answer(std::get<Engine>(opened));
}

std::string records(const TrainerRecord& record, const std::optional<TrainerSeries>& series) {
    return dumped(Json{{"record", recordText(record)}, {"series", seriesText(series)}});
}

// The sheet's data the page handed over; one per module, as the page has one Chuleta.
std::optional<SheetData>& keptSheet() {
    static std::optional<SheetData> kept;
    return kept;
}

Json sheetError(Language l) {
    return {{"error", {{"kind", "sheet"}, {"message", text(l, Msg::kAtlasLoadFailed)}}}};
}

}  // namespace

std::string readAddress(const std::string& address, const std::string& language) {
    const Language l = languageOf(language);
    return guarded(
        l, [&] { return dumped(readingJson(mus39::readAddress(address), Source::kAddress, l)); });
}

std::string readForm(const PageForm& form, const std::string& language) {
    const Language l = languageOf(language);
    return guarded(l, [&]() -> std::string {
        const Question question = form.request.question;
        AddressReading reading{form.request, Refusal{}};
        if (isAnalysis(question)) {
            // The score box's own error comes first, whatever else the form holds.
            const auto score = readScore(form.request.score);
            reading.result = std::holds_alternative<Refusal>(score)
                                 ? std::variant<Request, Refusal>(std::get<Refusal>(score))
                                 : readRequest(form.request);
        } else if (question == Question::kSheet) {
            Request r;
            r.question = question;
            r.position = positionNamed(form.request.position).value_or(Position::kMano);
            r.seat = form.request.seat == "2" ? 2 : 1;
            reading.result = r;
        } else {
            Request r;
            r.question = question;
            r.caughtSigns = question == Question::kTrainerTable && form.caughtSigns;
            r.seed = parseDigits<std::uint32_t>(form.seed);
            if (!form.seed.empty() && !r.seed) {
                reading.result =
                    Refusal{.kind = RefusalKind::kSeed, .field = Field::kSeed, .text = form.seed};
            } else {
                reading.result = r;
            }
        }
        return dumped(readingJson(reading, Source::kForm, l));
    });
}

std::string answer(const std::string& address, const std::string& language) {
    const Language l = languageOf(language);
    return withRequest(
        address, l,
        {Question::kBothHands, Question::kOwnHand, Question::kTrainer, Question::kTrainerTable},
        [&](const Request& r) -> std::string {
            if (!isAnalysis(r.question)) {
                if (!r.seed) {
                    return dumped(refusedJson(Refusal{.kind = RefusalKind::kSeed}, r, l));
                }
                return dumped(trainerRoundJson(gradedRound(r), l));
            }
            return withEngine(r, l, [&](const Engine& engine) {
                const Answer a = answerOf(engine);
                Json j = analysisJson(a, {.tallies = true, .explain = a.facts.partnerKnown()});
                j["address"] = writeAddress(r);
                j["text"] = pageTextJson(a, l);
                return dumped(j);
            });
        });
}

std::string analyze(const std::string& address, bool withExplanation) {
    const Language l = Language::kSpanish;
    return withRequest(
        address, l, {Question::kBothHands, Question::kOwnHand}, [&](const Request& r) {
            return withEngine(r, l, [&](const Engine& engine) {
                const Answer a =
                    answerOf(engine, withExplanation ? Holdings::kInclude : Holdings::kLeaveOut);
                return dumped(analysisJson(a, {.tallies = true, .explain = withExplanation}));
            });
        });
}

std::string beatenBy(const std::string& address, const std::string& language) {
    const Language l = languageOf(language);
    return withRequest(address, l, {Question::kBothHands}, [&](const Request& r) {
        return withEngine(r, l, [&](const Engine& engine) {
            const Answer a = answerOf(engine, Holdings::kInclude);
            return dumped(
                Json{{"beatenBy", beatenByJson(*a.beatenBy)}, {"text", holdingsTextJson(a, l)}});
        });
    });
}

std::string sweep(const std::string& address) {
    const Language l = Language::kSpanish;
    return withRequest(address, l, {Question::kBothHands, Question::kOwnHand},
                       [&](const Request& r) {
                           return withEngine(r, l, [&](const Engine& engine) {
                               const SweepAnswer s = sweepAnswer(engine);
                               Json scores = Json::array();
                               for (const Answer& a : s.scores) {
                                   scores.push_back(analysisJson(a));
                               }
                               Json ranges = Json::array();
                               for (const BestRange& range : s.ranges) {
                                   ranges.push_back(bestRangeJson(range));
                               }
                               return dumped(Json{{"scores", scores}, {"bestRanges", ranges}});
                           });
                       });
}

std::string chart(const std::string& address, const std::string& language) {
    const Language l = languageOf(language);
    return withRequest(
        address, l, {Question::kBothHands, Question::kOwnHand}, [&](const Request& r) {
            return withEngine(r, l, [&](const Engine& engine) {
                return dumped(
                    Json{{"svg", sweepChart({sweepAnswer(engine)}, styleOf(l), r.score)}});
            });
        });
}

std::string messages(const std::string& language) {
    const Language l = languageOf(language);
    return guarded(l, [&] { return dumped(messagesJson(l)); });
}

std::string pageLanguage(const std::string& forced, const std::string& chosen,
                         const std::string& browser) {
    return guarded(Language::kSpanish, [&]() -> std::string {
        for (const std::string& given : {forced, chosen}) {
            if (const std::optional<Language> l = languageFromCode(given)) {
                return dumped(Json{{"language", languagePack(*l).code}});
            }
        }
        return dumped(
            Json{{"language", languagePack(languageOfTag(browser, Language::kSpanish)).code}});
    });
}

std::string signs(const std::string& language) {
    const Language l = languageOf(language);
    return guarded(l, [&] { return dumped(signChoicesJson(l)); });
}

std::string sheetLoad(const std::string& bytes, const std::string& language) {
    const Language l = languageOf(language);
    return guarded(l, [&]() -> std::string {
        std::optional<SheetData> data = readSheetFile(bytes);
        if (!data) {
            return dumped(sheetError(l));
        }
        const bool margins = !data->margins.empty();
        keptSheet() = std::move(data);
        return dumped(Json{{"loaded", true}, {"margins", margins}});
    });
}

std::string sheet(const std::string& address, const std::string& language) {
    const Language l = languageOf(language);
    return withRequest(address, l, {Question::kSheet}, [&](const Request& r) {
        if (!keptSheet()) {
            Json e = sheetError(l);
            e["legend"] = sheetLegendJson(l);
            return dumped(e);
        }
        return dumped(sheetPageJson(*keptSheet(), r, l));
    });
}

std::string sheetCell(const std::string& address, int row, int score, const std::string& language) {
    const Language l = languageOf(language);
    return withRequest(address, l, {Question::kSheet}, [&](const Request& r) {
        const std::optional<Json> cell =
            keptSheet() ? sheetCellJson(*keptSheet(), r, row, score, l) : std::nullopt;
        return cell ? dumped(*cell) : dumped(sheetError(l));
    });
}

std::string trainerSettings() {
    return guarded(Language::kSpanish, [] {
        return dumped(Json{
            {"scoreMax", kTrainerMaxScore}, {"sizes", kSeriesSizes}, {"size", kDefaultSeriesSize}});
    });
}

std::string trainerSeed(std::uint32_t from, int scoreFrom, int scoreTo, const std::string& position,
                        const std::string& language) {
    const Language l = languageOf(language);
    return guarded(l, [&]() -> std::string {
        const TrainerSettings settings{scoreFrom, scoreTo, positionNamed(position)};
        const std::optional<std::uint32_t> seed = seedFitting(from, settings);
        if (!seed) {
            const std::string range = std::to_string(scoreFrom) + "–" + std::to_string(scoreTo);
            return dumped(
                Json{{"error",
                      {{"kind", "settings"}, {"message", say(l, Msg::kTrSettingsNone, {range})}}}});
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

std::string trainerPick(const std::string& record, const std::string& series,
                        const std::string& address, const std::string& stage,
                        const std::string& choice, double cost, bool best, bool dealOver) {
    return withRequest(address, Language::kSpanish, {Question::kTrainer, Question::kTrainerTable},
                       [&](const Request& r) -> std::string {
                           TrainerPick pick;
                           pick.seed = r.seed.value_or(0);
                           pick.table = r.question == Question::kTrainerTable;
                           pick.caughtSigns = r.caughtSigns;
                           pick.stage = stage == "pares"   ? TrainerStage::kPares
                                        : stage == "juego" ? TrainerStage::kJuego
                                                           : TrainerStage::kOpening;
                           pick.choice = choice;
                           pick.cost = cost;
                           TrainerRecord rec = readTrainerRecord(record);
                           std::optional<TrainerSeries> ser = readTrainerSeries(series);
                           addPick(rec, ser, pick, best, dealOver);
                           return records(rec, ser);
                       });
}

std::string trainerNextDeal(const std::string& record, const std::string& series, int size) {
    return guarded(Language::kSpanish, [&] {
        std::optional<TrainerSeries> ser = readTrainerSeries(series);
        nextDeal(ser, size);
        return records(readTrainerRecord(record), ser);
    });
}

std::string trainerDealShown(const std::string& record, const std::string& series) {
    return guarded(Language::kSpanish, [&] {
        std::optional<TrainerSeries> ser = readTrainerSeries(series);
        dealShown(ser);
        return records(readTrainerRecord(record), ser);
    });
}

std::string trainerResize(const std::string& record, const std::string& series, int size) {
    return guarded(Language::kSpanish, [&] {
        std::optional<TrainerSeries> ser = readTrainerSeries(series);
        resizeSeries(ser, size);
        return records(readTrainerRecord(record), ser);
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

}  // namespace mus39::web
