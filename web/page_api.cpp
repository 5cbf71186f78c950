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

#include "report/answer/answer.h"
#include "report/answer/own_hand_answer.h"
#include "report/json/json.h"
#include "report/json/own_hand_json.h"
#include "report/page/own_hand_page.h"
#include "report/page/page_text.h"
#include "report/page/sheet_page.h"
#include "report/svg/chart.h"
#include "report/trainer/trainer_json.h"
#include "report/trainer/trainer_record.h"
#include "report/words/own_hand_words.h"
#include "report/words/wording.h"
#include "solver/trainer/trainer_settings.h"

namespace mus39::web {
namespace {

// A code that names no language gives Spanish, so callers need no error path for it.
Language languageOf(const std::string& code) {
    return wordsFromCode(code).value_or(Language::kSpanish);
}

// The one door out of the module: whatever happens inside, the page gets JSON.
template <typename Answer>
std::string guarded(Language language, Answer answer) noexcept {
    // Two levels, because writing the error reply can itself throw: say and dumped run inside the
    // inner handlers, and what they throw lands in the outer one. Without it that exception would
    // leave a noexcept function and end the program.
    try {
        try {
            return answer();
        } catch (const std::exception& e) {
            return dumped(errorJson("internal", say(language, Msg::kErrInternal, {e.what()})));
        } catch (...) {
            // A thrown value that is not a std::exception carries no text to quote, hence the "?".
            return dumped(errorJson("internal", say(language, Msg::kErrInternal, {"?"})));
        }
    } catch (...) {
        // Not even the message could be written (no memory left): a fixed text needs none.
        return R"({"error":{"kind":"internal","message":"Error interno"}})";
    }
}

// These strings are the reply's "kind", a contract with the page that does not change with the
// language, unlike the message beside it. The switch has no default, so a compiler that checks
// enum switches can point out a new enumerator without a case.
const char* requestErrorKind(RequestErrorKind kind) {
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
    return "address";
}

// Faults this enum shares with RequestErrorKind use the same strings, so the page sees one kind
// for a wrong card count, an illegal value or a score out of range whichever reader found it.
const char* ownHandErrorKind(OwnHandErrorKind kind) {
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
        case OwnHandErrorKind::kNoRivalDeal:
            return "noRivalDeal";
    }
    return "address";
}

// The address error's own kind picks the group, and for cards and own hand the nested error gives
// the finer kind. If that detail is absent, or the kind has no case here, as with kWrongView, the
// answer is the general "address".
const char* errorKind(const AddressError& e) {
    switch (e.kind) {
        case AddressErrorKind::kCards:
            return e.cards ? requestErrorKind(e.cards->kind) : "address";
        case AddressErrorKind::kOwnHand:
            return e.ownHand ? ownHandErrorKind(e.ownHand->kind) : "address";
        case AddressErrorKind::kSign:
        case AddressErrorKind::kPartnerSignHere:
            return "sign";
        case AddressErrorKind::kNoRivalDeal:
            return "noRivalDeal";
        case AddressErrorKind::kSeed:
            return "seed";
        case AddressErrorKind::kSheet:
            return "sheet";
        default:
            break;
    }
    return "address";
}

// An unread card becomes null instead of being skipped, so each card keeps its place: 12, unread,
// 1 gives [12, null, 1].
Json cardsJson(const std::vector<std::optional<int>>& cards) {
    Json a = Json::array();
    for (const std::optional<int>& c : cards) {
        a.push_back(c ? Json(*c) : Json(nullptr));
    }
    return a;
}

Json signsJson(const PartnerSigns& signs, Language l) {
    Json a = Json::array();
    for (const SignTest& test : signs) {
        a.push_back(signTestJson(test, l));
    }
    return a;
}

// What an address held as far as it could be read, in the request's shape.
Json readJson(const AddressFields& f, Language l) {
    // Missing numbers are written as null, so the keys below are present however little of the
    // address could be read.
    const auto number = [](const std::optional<int>& v) { return v ? Json(*v) : Json(nullptr); };
    return {{"player1", cardsJson(f.player1)},
            {"player2", cardsJson(f.player2)},
            {"seat", number(f.seat)},
            {"score", number(f.score)},
            {"position", f.position ? Json(positionName(*f.position)) : Json(nullptr)},
            {"partner", signsJson(f.partner, l)},
            {"rival1", signsJson(f.rivals[0], l)},
            {"rival2", signsJson(f.rivals[1], l)}};
}

// The reply's shape follows the view: the two analyses share their cards, score, position and
// rival signs, the trainer views carry only the deal's seed and the caught-signs flag, and the
// sheet only seat and position.
Json requestJson(const Request& r, Language l) {
    switch (r.question) {
        case Question::kBothHands:
        case Question::kOwnHand: {
            Json j = {{"player1", r.player1},
                      {"score", r.score},
                      {"position", positionName(r.position)},
                      {"rival1", signsJson(r.rivals[0], l)},
                      {"rival2", signsJson(r.rivals[1], l)}};
            // Both hands need the second player's cards; the own-hand view has instead a seat and
            // the signs seen from the partner.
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
            // A trainer address may be read without a seed, and null says so. It is answer that
            // insists on one.
            return {{"seed", r.seed ? Json(*r.seed) : Json(nullptr)},
                    {"caughtSigns", r.caughtSigns}};
        case Question::kSheet:
            return {{"seat", r.seat}, {"position", positionName(r.position)}};
    }
    return Json::object();
}

// The one shape of a refusal.
Json refusal(const AddressError& e, Question question, Language l) {
    // The message and the kind come from the same error. The place of the fault is then laid out
    // flat, so the page finds it under the same keys whichever nested error carried it.
    Json j = errorJson(errorKind(e), describe(e, question, l));
    Json& error = j["error"];
    error["field"] = fieldKey(fieldOf(e));
    int player = e.player;
    int card = e.card;
    int value = 0;
    // A card error knows the player, the card and the value, and replaces all three. An own-hand
    // error replaces only card and value, so the player stays the one the address error gave. With
    // neither, value stays 0.
    if (e.cards) {
        player = e.cards->player;
        card = e.cards->card;
        value = e.cards->value;
    }
    if (e.ownHand) {
        card = e.ownHand->card;
        value = e.ownHand->value;
    }
    error["player"] = player;
    error["card"] = card;
    error["value"] = value;
    // The key is present only when a sign is at fault, whereas player, card and value are always
    // written.
    if (e.sign) {
        error["sign"] = e.sign->text;
    }
    // The view is added after the last use of error, which is a reference into j.
    j["view"] = questionKey(question);
    return j;
}

// Who the rivals are at the table, for an analysis's sign groups: from the position and my seat
// as far as they are known (mano and seat 1 otherwise).
Json rivalNames(Question question, std::optional<Position> position, std::optional<int> seat,
                Language l) {
    const bool own = question == Question::kOwnHand;
    // An empty seat compares unequal to 2 and so counts as seat 1. For both hands no seat is
    // passed at all, as the position alone places the rivals.
    return rivalNamesJson(position.value_or(Position::kMano),
                          own ? std::optional<int>(seat == 2 ? 2 : 1) : std::nullopt, l);
}

// What my seat in our team means at the table, for the forms that ask it: by the position as far
// as it is known (mano otherwise).
Json seatNames(std::optional<Position> position, Language l) {
    const Position at = position.value_or(Position::kMano);
    return Json::array({seatName(1, at, l), seatName(2, at, l)});
}

// The names a view's form gives the rivals and the seats, which follow the position and the seat.
void names(Json& j, Question question, std::optional<Position> position, std::optional<int> seat,
           Language l) {
    // The two tests overlap on purpose: the own-hand view gets both sets of names, while the sheet
    // gets the seats alone. They are added to refusals too, so a form can still be labelled when
    // its address is wrong.
    if (isAnalysis(question)) {
        j["rivalNames"] = rivalNames(question, position, seat, l);
    }
    if (question == Question::kOwnHand || question == Question::kSheet) {
        j["seatNames"] = seatNames(position, l);
    }
}

// A request that was read comes back with its address written anew from the parsed values, not
// echoed as typed. A refusal comes back with "read", the part that was understood, so that the
// form can be filled as far as possible.
Json readingJson(const AddressReading& reading, Language l) {
    if (const auto* r = std::get_if<Request>(&reading.result)) {
        Json j = {{"view", questionKey(r->question)},
                  {"request", requestJson(*r, l)},
                  {"address", writeAddress(*r)}};
        names(j, r->question, r->position, r->seat, l);
        return j;
    }
    // There is no Request on this path, so the view, position and seat are taken from the partly
    // read fields.
    const AddressFields& f = reading.fields;
    Json j = refusal(std::get<AddressError>(reading.result), f.question, l);
    j["read"] = readJson(f, l);
    names(j, f.question, f.position, f.seat, l);
    return j;
}

// The one reading of a request: the address read, its view checked against those the call
// answers, then the call run on it.
template <typename Answer>
std::string withRequest(const std::string& address, Language l,
                        std::initializer_list<Question> answered, Answer answer) noexcept {
    // Reading, the view check and the answer all run inside guarded, so an exception in any of
    // them still becomes JSON. That is what lets this function be noexcept.
    return guarded(l, [&]() -> std::string {
        const AddressReading reading = mus39::readAddress(address);
        if (std::holds_alternative<AddressError>(reading.result)) {
            return dumped(readingJson(reading, l));
        }
        const Request& r = std::get<Request>(reading.result);
        // The address itself is valid here but belongs to a view this call does not serve, so the
        // refusal carries no "read" part.
        if (std::find(answered.begin(), answered.end(), r.question) == answered.end()) {
            return dumped(
                refusal(AddressError{.kind = AddressErrorKind::kWrongView}, r.question, l));
        }
        // r lives inside reading, so answer may use it only during this call and must return a
        // finished string.
        return answer(r);
    });
}

// An analysis, or the refusal to answer instead: signs caught from the rivals that no rival deal
// shows (the address reader has run every other check).
template <typename Analysis>
using Analysed = std::variant<Analysis, std::string>;

Analysed<HandsAnalysis> bothHands(const Request& r, Language l) {
    HandsAnalysis a = analyseHands(ourCards(r), r.rivals);
    // Only the finished analysis shows whether a rival deal is left. An analysis with none is
    // turned into a refusal here, so callers of either never work on an empty one.
    if (!hasRivalDeal(a)) {
        return dumped(
            refusal(AddressError{.kind = AddressErrorKind::kNoRivalDeal, .rivals = r.rivals},
                    r.question, l));
    }
    return a;
}

Analysed<OwnHandAnalysis> ownHand(const Request& r, Language l) {
    auto analysed = analyseOwnHand(ownHandRequest(r));
    if (const auto* error = std::get_if<OwnHandError>(&analysed)) {
        // describe sees nothing but the error, so the partner's and rivals' signs travel with it
        // for the message.
        return dumped(refusal(AddressError{.kind = AddressErrorKind::kOwnHand,
                                           .ownHand = *error,
                                           .signs = r.partner,
                                           .rivals = r.rivals},
                              r.question, l));
    }
    return std::get<OwnHandAnalysis>(std::move(analysed));
}

// Runs answer on the analysis, or answers the refusal.
template <typename Analysis, typename Answer>
std::string either(Analysed<Analysis> analysed, Answer answer) {
    // A string in the variant is always a finished JSON refusal and goes out unchanged; answer
    // then never runs. A new caller therefore only has to handle a real analysis.
    if (const auto* refused = std::get_if<std::string>(&analysed)) {
        return *refused;
    }
    return answer(std::get<Analysis>(analysed));
}

OwnHandAnswer ownHandAnswerAt(const OwnHandAnalysis& analysis, int score) {
    // std::get throws if decideOwnHand returns anything but values, and guarded would report that
    // as an internal error. The score must therefore have been checked already, as it has when it
    // comes from a read request.
    return ownHandAnswer(analysis, std::get<OwnHandValues>(decideOwnHand(analysis, score)));
}

// The caller's write turns one score's values into JSON. Order is kept, so the entry at index i of
// "scores" belongs to values[i], and an empty input gives empty arrays.
template <typename Values, typename Write>
Json sweepJson(const std::vector<Values>& values, const std::vector<BestRange>& ranges,
               Write write) {
    Json scores = Json::array();
    for (const Values& v : values) {
        scores.push_back(write(v));
    }
    Json bestRanges = Json::array();
    for (const BestRange& range : ranges) {
        bestRanges.push_back(bestRangeJson(range));
    }
    return {{"scores", scores}, {"bestRanges", bestRanges}};
}

// Both go out as text in the form readTrainerRecord and readTrainerSeries take back. The module
// keeps no trainer state: the page must store these two strings and pass them to its next call.
std::string records(const TrainerRecord& record, const std::optional<TrainerSeries>& series) {
    return dumped(Json{{"record", recordText(record)}, {"series", seriesText(series)}});
}

// The sheet's data the page handed over; one per module, as the page has one Chuleta.
std::optional<SheetData>& keptSheet() {
    // Empty until sheetLoad first succeeds, then kept between calls. sheet and sheetCell must
    // check it before use.
    static std::optional<SheetData> kept;
    return kept;
}

}  // namespace

std::string readAddress(const std::string& address, const std::string& language) {
    const Language l = languageOf(language);
    // The mus39:: is needed: the plain name would find this very function instead of the address
    // reader.
    return guarded(l, [&] { return dumped(readingJson(mus39::readAddress(address), l)); });
}

std::string readForm(const AddressForm& form, const std::string& language) {
    const Language l = languageOf(language);
    return guarded(l, [&]() -> std::string {
        // For an analysis the score is tested before the form becomes an address, so a bad score
        // is reported first even when the cards are wrong as well, and with the page's own wording
        // of the range.
        if (isAnalysis(form.question) &&
            std::holds_alternative<RequestError>(mus39::readScore(form.score))) {
            Json e = errorJson("score", std::string(text(l, Msg::kPageScoreRange)));
            e["error"]["field"] = "score";
            e["view"] = questionKey(form.question);
            return dumped(e);
        }
        // The form is written as an address and read like one, so a filled form and a shared link
        // go through the same checks and get replies of the same shape.
        return dumped(readingJson(mus39::readAddress(formAddress(form)), l));
    });
}

std::string answer(const std::string& address, const std::string& language) {
    const Language l = languageOf(language);
    return withRequest(
        address, l,
        {Question::kBothHands, Question::kOwnHand, Question::kTrainer, Question::kTrainerTable},
        [&](const Request& r) -> std::string {
            // withRequest has let through only four views, and three have a case, so the default
            // stands for both hands. A view added to the list above would land there too unless it
            // gets a case of its own.
            switch (r.question) {
                case Question::kOwnHand:
                    return either(ownHand(r, l), [&](const OwnHandAnalysis& analysis) {
                        const OwnHandAnswer a = ownHandAnswerAt(analysis, r.score);
                        Json j = ownHandJson(a);
                        j["address"] = writeAddress(r);
                        j["text"] = ownHandPageTextJson(a, l);
                        return dumped(j);
                    });
                case Question::kTrainer:
                case Question::kTrainerTable: {
                    // Without a seed there is no deal to show, so an address that reads well is
                    // still refused here.
                    if (!r.seed) {
                        return dumped(
                            refusal(AddressError{.kind = AddressErrorKind::kSeed}, r.question, l));
                    }
                    // Only the table view uses the caught-signs setting.
                    return dumped(r.question == Question::kTrainer
                                      ? trainerJson(*r.seed, l)
                                      : trainerTableJson(*r.seed, r.caughtSigns, l));
                }
                default:
                    return either(bothHands(r, l), [&](const HandsAnalysis& analysis) {
                        // The explanation is sent without the rival holdings; the page can ask for
                        // those separately through beatenBy.
                        const Answer a = answerAt(analysis, r.score, Holdings::kLeaveOut);
                        Json j = analysisJson(a, {.tallies = true, .explain = true});
                        j["text"] = pageTextJson(a, l);
                        return dumped(j);
                    });
            }
        });
}

std::string analyze(const std::string& address, bool withExplanation) {
    // The replies are figures without page text, so the call takes no language and only its
    // refusals are worded, in Spanish.
    return withRequest(
        address, Language::kSpanish, {Question::kBothHands, Question::kOwnHand},
        [&](const Request& r) {
            const Language l = Language::kSpanish;
            // withExplanation has no effect on an own-hand reply; it is read only for both hands.
            if (r.question == Question::kOwnHand) {
                return either(ownHand(r, l), [&](const OwnHandAnalysis& analysis) {
                    return dumped(ownHandJson(ownHandAnswerAt(analysis, r.score)));
                });
            }
            return either(bothHands(r, l), [&](const HandsAnalysis& analysis) {
                // The same flag decides whether the holdings are worked out and whether the
                // explanation is written, so the two cannot disagree.
                const Answer a = answerAt(
                    analysis, r.score, withExplanation ? Holdings::kInclude : Holdings::kLeaveOut);
                return dumped(analysisJson(a, {.tallies = true, .explain = withExplanation}));
            });
        });
}

std::string beatenBy(const std::string& address, const std::string& language) {
    const Language l = languageOf(language);
    return withRequest(address, l, {Question::kBothHands}, [&](const Request& r) {
        return either(bothHands(r, l), [&](const HandsAnalysis& analysis) {
            // Runs the analysis again from the address, this time with the holdings that answer
            // leaves out. Nothing is carried over from an earlier answer call, so the two can be
            // made in any order.
            const Answer a = answerAt(analysis, r.score, Holdings::kInclude);
            return dumped(
                Json{{"beatenBy", beatenByJson(a.why.beatenBy)}, {"text", holdingsTextJson(a, l)}});
        });
    });
}

std::string sweep(const std::string& address) {
    return withRequest(
        address, Language::kSpanish, {Question::kBothHands, Question::kOwnHand},
        [](const Request& r) {
            const Language l = Language::kSpanish;
            if (r.question == Question::kOwnHand) {
                return either(ownHand(r, l), [](const OwnHandAnalysis& analysis) {
                    const OwnHandSweepAnswer s = ownHandSweepAnswer(analysis);
                    // Copied into a vector because sweepJson takes one for both kinds of values.
                    const std::vector<OwnHandValues> values(s.values.begin(), s.values.end());
                    // One set of facts about the hand serves the whole sweep; only v changes from
                    // score to score.
                    return dumped(sweepJson(values, s.ranges, [&](const OwnHandValues& v) {
                        return ownHandJson(ownHandAnswer(s.facts, v));
                    }));
                });
            }
            return either(bothHands(r, l), [](const HandsAnalysis& analysis) {
                const SweepAnswer s = sweepAnswer(analysis);
                const std::vector<DecisionValues> values(s.values.begin(), s.values.end());
                return dumped(sweepJson(values, s.ranges, [&](const DecisionValues& d) {
                    // Holdings are left out of each score's entry, as they would be repeated
                    // throughout the sweep.
                    return analysisJson(answerFrom(s.analysis, d, Holdings::kLeaveOut));
                }));
            });
        });
}

std::string chart(const std::string& address, const std::string& language) {
    const Language l = languageOf(language);
    // The curve comes from a sweep over the scores, not from the address's score alone; r.score is
    // handed to the drawing as well. The sweep is wrapped in braces because the chart functions
    // take a list of them.
    return withRequest(
        address, l, {Question::kBothHands, Question::kOwnHand}, [&](const Request& r) {
            if (r.question == Question::kOwnHand) {
                return either(ownHand(r, l), [&](const OwnHandAnalysis& a) {
                    return dumped(
                        Json{{"svg", ownHandChart({ownHandSweepAnswer(a)}, styleOf(l), r.score)}});
                });
            }
            return either(bothHands(r, l), [&](const HandsAnalysis& a) {
                return dumped(Json{{"svg", sweepChart({sweepAnswer(a)}, styleOf(l), r.score)}});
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
        // The first code that names a language wins, so forced beats chosen, and one that is not
        // recognised is passed over without an error. The browser's tag is consulted last, with
        // Spanish when it matches nothing.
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
    return guarded(l, [&] { return dumped(partnerSignsJson(l)); });
}

std::string sheetLoad(const std::string& bytes, const std::string& language) {
    const Language l = languageOf(language);
    return guarded(l, [&]() -> std::string {
        std::optional<SheetData> data = readSheetFile(bytes);
        // Returning here leaves keptSheet untouched, so a failed load does not discard a sheet
        // loaded earlier.
        if (!data) {
            return dumped(errorJson("sheet", std::string(text(l, Msg::kAtlasLoadFailed))));
        }
        // Must be read before the move on the next line empties data.
        const bool margins = !data->margins.empty();
        keptSheet() = std::move(data);
        return dumped(Json{{"loaded", true}, {"margins", margins}});
    });
}

std::string sheet(const std::string& address, const std::string& language) {
    const Language l = languageOf(language);
    return withRequest(address, l, {Question::kSheet}, [&](const Request& r) {
        // sheetLoad has to succeed before this call can answer. Until then the reply is an error
        // that still carries the legend, so the page can show that much.
        if (!keptSheet()) {
            Json e = errorJson("sheet", std::string(text(l, Msg::kAtlasLoadFailed)));
            e["legend"] = sheetLegendJson(l);
            return dumped(e);
        }
        return dumped(sheetPageJson(*keptSheet(), r, l));
    });
}

std::string sheetCell(const std::string& address, int row, int score, const std::string& language) {
    const Language l = languageOf(language);
    return withRequest(address, l, {Question::kSheet}, [&](const Request& r) {
        // No sheet loaded and no cell for this row and score both end as an empty optional, and
        // the page gets the same error for either.
        const std::optional<Json> cell =
            keptSheet() ? sheetCellJson(*keptSheet(), r, row, score, l) : std::nullopt;
        return cell ? dumped(*cell)
                    : dumped(errorJson("sheet", std::string(text(l, Msg::kAtlasLoadFailed))));
    });
}

std::string trainerSettings() {
    return guarded(Language::kSpanish, [] {
        // The page takes its limits and series sizes from the solver's constants, so its form
        // cannot offer others.
        return dumped(Json{
            {"scoreMax", kTrainerMaxScore}, {"sizes", kSeriesSizes}, {"size", kDefaultSeriesSize}});
    });
}

std::string trainerSeed(std::uint32_t from, int scoreFrom, int scoreTo, const std::string& position,
                        const std::string& language) {
    const Language l = languageOf(language);
    return guarded(l, [&]() -> std::string {
        // The position starts open and is fixed only by one of the two exact position names. Any
        // other text leaves it open, so the seed may give either.
        TrainerSettings settings{scoreFrom, scoreTo, std::nullopt};
        if (position == positionName(Position::kMano)) {
            settings.position = Position::kMano;
        } else if (position == positionName(Position::kPostre)) {
            settings.position = Position::kPostre;
        }
        const std::optional<std::uint32_t> seed = seedFitting(from, settings);
        // No deal fits the settings, and the message quotes the range asked for: 30 and 35 read
        // "30–35".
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
        // Only presents the two texts; nothing is added to the record or the series.
        return dumped(trainerRecordJson(readTrainerRecord(record), readTrainerSeries(series), l));
    });
}

std::string trainerPick(const std::string& record, const std::string& series,
                        const std::string& address, const std::string& stage,
                        const std::string& choice, double cost, bool best, bool dealOver) {
    return withRequest(address, Language::kSpanish, {Question::kTrainer, Question::kTrainerTable},
                       [&](const Request& r) -> std::string {
                           TrainerPick pick;
                           // The deal is identified by the address, not by separate arguments; a
                           // missing seed is recorded as 0.
                           pick.seed = r.seed.value_or(0);
                           pick.table = r.question == Question::kTrainerTable;
                           pick.caughtSigns = r.caughtSigns;
                           // Any stage text other than "pares" or "juego" counts as the opening.
                           pick.stage = stage == "pares"   ? TrainerStage::kPares
                                        : stage == "juego" ? TrainerStage::kJuego
                                                           : TrainerStage::kOpening;
                           pick.choice = choice;
                           pick.cost = cost;
                           TrainerRecord rec = readTrainerRecord(record);
                           std::optional<TrainerSeries> ser = readTrainerSeries(series);
                           // Changes both parsed copies in place. The strings passed in stay as
                           // they were, so the pick is lost unless the page keeps the reply.
                           addPick(rec, ser, pick, best, dealOver);
                           return records(rec, ser);
                       });
}

std::string trainerNextDeal(const std::string& record, const std::string& series, int size) {
    return guarded(Language::kSpanish, [&] {
        std::optional<TrainerSeries> ser = readTrainerSeries(series);
        // Works on the series alone. The record is read and written back only so that the reply
        // has the same two keys as trainerPick's, and the page can store any of them the same way.
        nextDeal(ser, size);
        return records(readTrainerRecord(record), ser);
    });
}

std::string trainerDealShown(const std::string& record, const std::string& series) {
    return guarded(Language::kSpanish, [&] {
        std::optional<TrainerSeries> ser = readTrainerSeries(series);
        // As in trainerNextDeal, the series is the only part updated; it may be empty when the
        // page has none.
        dealShown(ser);
        return records(readTrainerRecord(record), ser);
    });
}

std::string trainerResize(const std::string& record, const std::string& series, int size) {
    return guarded(Language::kSpanish, [&] {
        std::optional<TrainerSeries> ser = readTrainerSeries(series);
        // The new size goes to the series the page already has, while the record keeps its
        // content.
        resizeSeries(ser, size);
        return records(readTrainerRecord(record), ser);
    });
}

std::string fault(const std::string& what) {
    return guarded(Language::kSpanish, [&]() -> std::string {
        // Each word takes a different way through guarded: "throw" reaches the std::exception
        // handler with its text, "throw-other" the catch-all that answers "?", and anything else
        // returns normally as {"fault": what}.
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
