// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "web/page_session.h"

#include <utility>
#include <variant>

#include "cards/typed_input.h"
#include "report/json/json.h"
#include "report/page/links.h"
#include "report/page/page_text.h"
#include "report/page/sheet_page.h"
#include "report/svg/chart.h"
#include "report/trainer/trainer_json.h"
#include "report/words/numbers.h"
#include "web/guarded.h"
#include "web/reading_json.h"
#include "web/trainer_log.h"

namespace mus39::web {
namespace {

// Turns an address or a form into the current request and answers each view from results worked
// out on first use and then kept. Both read and readForm end in take, which drops the kept results
// that no longer fit the new request; engine, analysisAnswer, explainedAnswer and sweepAnswer fill
// them again when asked. The calls that need a request start with refusedFor, and only its nullopt
// guarantees that request_ is set for the code after it. The sheets loaded are kept by deck, apart
// from the request, so a new request does not drop them.
Json sheetError(Language l) {
    return {{"error", {{"kind", "sheet"}, {"message", text(l, Msg::kAtlasLoadFailed)}}}};
}

// The form as its address would be read: the rules, the score box first, the trainer's seed, the
// sheet's position, seat and the hand looked up, if any.
AddressReading formReading(const PageForm& form) {
    const Question question = form.request.question;
    // The default refusal only fills the variant until the form is read; every path below replaces
    // it before returning.
    AddressReading reading{form.request, Refusal{}};
    if (isAnalysis(question)) {
        // The score box's own error comes first, whatever else the form holds; the rules read
        // the score.
        const auto rules = readRules(form.request.reyes, form.request.to);
        // The score can be read only under valid rules. When the rules are refused, the 0 just
        // means "no score error", so that readRequest goes on to read the whole form, rules
        // included.
        const auto score = std::holds_alternative<Rules>(rules)
                               ? readScore(form.request.score, std::get<Rules>(rules))
                               : std::variant<int, Refusal>(0);
        reading.result = std::holds_alternative<Refusal>(score)
                             ? std::variant<Request, Refusal>(std::get<Refusal>(score))
                             : readRequest(form.request);
        return reading;
    }
    const auto rules = readRules(form.request.reyes, form.request.to);
    if (const auto* refusal = std::get_if<Refusal>(&rules)) {
        reading.result = *refusal;
        return reading;
    }
    Request r;
    r.question = question;
    r.rules = std::get<Rules>(rules);
    if (question == Question::kSheet) {
        // Position and seat are never refused here: an unknown position reads as mano, and any
        // seat other than "2" as 1.
        r.position = positionNamed(form.request.position).value_or(Position::kMano);
        r.seat = form.request.seat == "2" ? 2 : 1;
        if (!form.request.player1.empty()) {
            // An empty player1 is a sheet with no hand looked up, so only a hand that was typed
            // can be refused.
            auto hand = readSheetHand(form.request.player1, r.rules);
            if (auto* refusal = std::get_if<Refusal>(&hand)) {
                reading.result = std::move(*refusal);
                return reading;
            }
            r.player1 = std::get<Hand>(hand);
            r.lookedUp = true;
        }
        reading.result = r;
        return reading;
    }
    // Caught signs belong to table mode alone. The box left ticked in the plain trainer gives
    // false, so it does not make a different request.
    r.caughtSigns = question == Question::kTrainerTable && form.caughtSigns;
    r.seed = parseDigits<std::uint32_t>(form.seed);
    // An empty seed is accepted and leaves the request without one; answer, trainerPick and
    // trainerShown then refuse it themselves. Only text that was typed and does not parse is
    // refused here, with the text kept for the message.
    if (!form.seed.empty() && !r.seed) {
        reading.result =
            Refusal{.kind = RefusalKind::kSeed, .field = Field::kSeed, .text = form.seed};
    } else {
        reading.result = r;
    }
    return reading;
}

}  // namespace

// A reading used again still goes through take, because the language or the source may have
// changed. The JSON is written anew, while take finds the request equal and keeps its results. A
// refused address is kept in the same way as one that was read.
std::string PageSession::read(const std::string& address, const std::string& language) {
    const Language l = languageOf(language);
    return guarded(l, [&] {
        // The page hands over the same address at every route to it: read once.
        AddressReading reading = reading_ && address == given_ ? *reading_ : readAddress(address);
        given_ = address;
        return take(std::move(reading), Source::kAddress, l);
    });
}

std::string PageSession::readForm(const PageForm& form, const std::string& language) {
    const Language l = languageOf(language);
    return guarded(l, [&] {
        AddressReading reading = formReading(form);
        // The page puts the form's address in its address bar: when it routes to it, it is the
        // request already read.
        const auto* r = std::get_if<Request>(&reading.result);
        // A refused form has no address to write. With given_ empty no address compares equal to
        // it, so the next read parses its address afresh.
        given_ = r ? std::optional<std::string>(writeAddress(*r)) : std::nullopt;
        return take(std::move(reading), Source::kForm, l);
    });
}

// Makes the reading the current request. The order matters: the JSON is written and the old
// request_ compared before either is replaced, and r points into reading, so it must not be used
// once reading is moved away.
std::string PageSession::take(AddressReading reading, Source source, Language l) {
    Json j = readingJson(reading, source, l);
    const auto* r = std::get_if<Request>(&reading.result);
    if (r == nullptr || !request_ || *request_ != *r) {
        // These three hold for one exact request, score included. Going from score 10 to 11 in the
        // same analysis drops them but keeps the engine and the sweep.
        answer_.reset();
        explained_.reset();
        round_.reset();
    }
    request_ = r ? std::optional<Request>(*r) : std::nullopt;
    // The engine and what it worked out stay while the analysis is the same at another score, so
    // that a score typed wrong and then right analyses nothing again.
    if (r && isAnalysis(r->question) && !(analysed_ && sameAnalysis(*analysed_, *r))) {
        // These four go together: engine() looks only at analysed_ to decide whether to open, and
        // the sweep and the refusal belong to that same analysis. A refused reading, a trainer
        // round or a sheet does not get here, so coming back to the same analysis finds its engine
        // still open.
        analysed_.reset();
        engine_.reset();
        refusal_.reset();
        sweep_.reset();
    }
    reading_ = std::move(reading);
    source_ = source;
    // The answer is worked out only now, since answerJson and what it calls read the members set
    // above. A trainer or sheet request gets its reading alone.
    if (request_ && isAnalysis(request_->question)) {
        j["answer"] = answerJson(l);
    }
    return dumped(j);
}

// Needs request_ to hold an analysis. A null result means that the analysis was refused, and
// refusal_ then holds the reason, which the callers dereference without a further check.
const Engine* PageSession::engine() {
    if (!analysed_) {
        auto opened = Engine::open(*request_);
        if (auto* refusal = std::get_if<Refusal>(&opened)) {
            refusal_ = *refusal;
        } else {
            engine_.emplace(std::move(std::get<Engine>(opened)));
        }
        // Set for a refusal as well as for an engine, so a refused analysis is not opened again at
        // each call. It comes last: if opening throws, analysed_ stays empty and the next call
        // tries again.
        analysed_ = *request_;
    }
    return engine_ ? &*engine_ : nullptr;
}

const Answer* PageSession::analysisAnswer() {
    const Engine* e = engine();
    if (e == nullptr) {
        return nullptr;
    }
    if (!answer_) {
        // The engine does not depend on the score, so a new score costs only this step and no new
        // analysis.
        answer_ = answerAt(*e, request_->score);
    }
    return &*answer_;
}

const Answer* PageSession::explainedAnswer() {
    const Engine* e = engine();
    if (e != nullptr && !explained_) {
        // Kept apart from answer_ because only an answer made with Holdings::kInclude is asked for
        // beatenBy, which holdings() dereferences.
        explained_ = answerAt(*e, request_->score, Holdings::kInclude);
    }
    return e != nullptr ? &*explained_ : nullptr;
}

// The engine must have opened: it is dereferenced unchecked, so sweep and chart test engine()
// first. The result covers the scores together, which is why take keeps it when only the score
// changes.
const SweepAnswer& PageSession::sweepAnswer() {
    if (!sweep_) {
        // The qualified name is needed, as the member of the same name hides the free function
        // here.
        sweep_ = mus39::sweepAnswer(*engine());
    }
    return *sweep_;
}

Json PageSession::answerJson(Language l) {
    const Answer* a = analysisAnswer();
    if (a == nullptr) {
        return refusedJson(*refusal_, request_->question, l);
    }
    // The explanation and the own-hand link below depend on the same condition, the partner's hand
    // being known; an own-hand analysis carries neither.
    Json j = analysisJson(*a, {.tallies = true, .explain = a->facts.partnerKnown()});
    j["address"] = writeAddress(*request_);
    j["text"] = pageTextJson(*a, l);
    if (a->facts.partnerKnown()) {
        j["ownHand"] = writeAddress(ownHandOf(*request_));
    }
    return j;
}

std::optional<std::string> PageSession::refusedFor(std::initializer_list<Question> answered,
                                                   Language l) const {
    // Without a request there are two cases. If the last reading was refused, that refusal is
    // repeated in the language now asked for; if nothing has been read yet, the answer is a
    // wrong-view refusal under the both-hands view.
    if (!request_) {
        return dumped(reading_ ? readingJson(*reading_, source_, l)
                               : refusedJson(Refusal{.kind = RefusalKind::kWrongView},
                                             Question::kBothHands, l));
    }
    for (const Question q : answered) {
        if (q == request_->question) {
            return std::nullopt;
        }
    }
    return dumped(refusedJson(Refusal{.kind = RefusalKind::kWrongView}, request_->question, l));
}

std::string PageSession::answer(const std::string& language) {
    const Language l = languageOf(language);
    return guarded(l, [&]() -> std::string {
        if (auto refused = refusedFor({Question::kBothHands, Question::kOwnHand, Question::kTrainer,
                                       Question::kTrainerTable},
                                      l)) {
            return *refused;
        }
        if (isAnalysis(request_->question)) {
            return dumped(answerJson(l));
        }
        if (!request_->seed) {
            return dumped(refusedJson(Refusal{.kind = RefusalKind::kSeed}, request_->question, l));
        }
        if (!round_) {
            // Graded once and kept until take sees another request. trainerPick fills and uses the
            // same round_, so a pick is judged on the round shown.
            round_ = gradedRound(*request_);
        }
        return dumped(trainerRoundJson(*round_, l));
    });
}

std::string PageSession::analyze(bool withExplanation) {
    const Language l = Language::kSpanish;
    return guarded(l, [&]() -> std::string {
        if (auto refused = refusedFor({Question::kBothHands, Question::kOwnHand}, l)) {
            return *refused;
        }
        // The two answers are kept in separate members, so asking with and without the explanation
        // in turn computes each once per request.
        const Answer* a = withExplanation ? explainedAnswer() : analysisAnswer();
        if (a == nullptr) {
            return dumped(refusedJson(*refusal_, request_->question, l));
        }
        return dumped(analysisJson(*a, {.tallies = true, .explain = withExplanation}));
    });
}

std::string PageSession::holdings(const std::string& language) {
    const Language l = languageOf(language);
    return guarded(l, [&]() -> std::string {
        if (auto refused = refusedFor({Question::kBothHands}, l)) {
            return *refused;
        }
        const Answer* a = explainedAnswer();
        if (a == nullptr) {
            return dumped(refusedJson(*refusal_, request_->question, l));
        }
        return dumped(
            Json{{"beatenBy", beatenByJson(*a->beatenBy)}, {"text", holdingsTextJson(*a, l)}});
    });
}

std::string PageSession::sweep() {
    const Language l = Language::kSpanish;
    return guarded(l, [&]() -> std::string {
        if (auto refused = refusedFor({Question::kBothHands, Question::kOwnHand}, l)) {
            return *refused;
        }
        // This check has to come before sweepAnswer, which dereferences the engine.
        if (engine() == nullptr) {
            return dumped(refusedJson(*refusal_, request_->question, l));
        }
        const SweepAnswer& s = sweepAnswer();
        Json scores = Json::array();
        for (const Answer& a : s.scores) {
            // The answers come straight from the sweep, so neither answer_ nor explained_ is
            // touched and the request's own score plays no part.
            scores.push_back(analysisJson(a));
        }
        Json ranges = Json::array();
        for (const BestRange& range : s.ranges) {
            ranges.push_back(bestRangeJson(range, s.facts.rules));
        }
        return dumped(Json{{"scores", scores}, {"bestRanges", ranges}});
    });
}

std::string PageSession::chart(const std::string& language) {
    const Language l = languageOf(language);
    return guarded(l, [&]() -> std::string {
        if (auto refused = refusedFor({Question::kBothHands, Question::kOwnHand}, l)) {
            return *refused;
        }
        if (engine() == nullptr) {
            return dumped(refusedJson(*refusal_, request_->question, l));
        }
        // The score only places the mark on the chart. Another score of the same analysis redraws
        // it from the sweep already kept.
        return dumped(Json{{"svg", sweepChart({sweepAnswer()}, styleOf(l), request_->score)}});
    });
}

// Needs no current request, so a sheet may be loaded before any address is read. A file that
// cannot be read returns before the assignment and leaves the sheet kept earlier in place.
std::string PageSession::sheetLoad(const std::string& bytes, const std::string& language) {
    const Language l = languageOf(language);
    return guarded(l, [&]() -> std::string {
        std::optional<SheetData> data = readSheetFile(bytes);
        if (!data) {
            return dumped(sheetError(l));
        }
        // Both values are taken out before data is moved into its slot, because the answer still
        // needs them afterwards.
        const bool margins = !data->margins.empty();
        const Reyes reyes = data->rules.reyes;
        sheets_[deckSlot(reyes)] = std::move(data);
        return dumped(Json{
            {"loaded", true}, {"margins", margins}, {"reyes", std::to_string(reyesCount(reyes))}});
    });
}

// The result indexes sheets_, which has two places: 1 for four reyes and 0 for any other value.
// Loading and looking up both go through here, so they agree on the slot.
std::size_t PageSession::deckSlot(Reyes reyes) {
    return reyes == Reyes::kFour ? 1 : 0;
}

// Needs request_ to be set. The deck picks the slot, but the sheet in it may still be for other
// rules, so sheetServes has the last word. The pointer is into sheets_, and loading another file
// for that deck changes what it points to.
const SheetData* PageSession::sheetData() const {
    const std::optional<SheetData>& data = sheets_[deckSlot(request_->rules.reyes)];
    return data && sheetServes(*data, request_->rules) ? &*data : nullptr;
}

std::string PageSession::sheet(const std::string& language) {
    const Language l = languageOf(language);
    return guarded(l, [&]() -> std::string {
        if (auto refused = refusedFor({Question::kSheet}, l)) {
            return *refused;
        }
        const SheetData* data = sheetData();
        if (data == nullptr) {
            Json e = sheetError(l);
            // The legend needs only the language and the rules, so the page can show it even when
            // there is no sheet.
            e["legend"] = sheetLegendJson(l, request_->rules);
            return dumped(e);
        }
        return dumped(sheetPageJson(*data, *request_, l));
    });
}

std::string PageSession::sheetCell(int row, int score, const std::string& language) {
    const Language l = languageOf(language);
    return guarded(l, [&]() -> std::string {
        if (auto refused = refusedFor({Question::kSheet}, l)) {
            return *refused;
        }
        const SheetData* data = sheetData();
        // No data for the rules and no cell for this row and score both end as nullopt, and the
        // page gets the same sheet error for either.
        const std::optional<Json> cell =
            data ? sheetCellJson(*data, *request_, row, score, l) : std::nullopt;
        return dumped(cell ? *cell : sheetError(l));
    });
}

std::string PageSession::sheetRow(int row, const std::string& language) {
    const Language l = languageOf(language);
    return guarded(l, [&]() -> std::string {
        if (auto refused = refusedFor({Question::kSheet}, l)) {
            return *refused;
        }
        const SheetData* data = sheetData();
        // As in sheetCell, a missing sheet and a row without cells give the same error.
        const std::optional<Json> cells =
            data ? sheetRowCellsJson(*data, *request_, row, l) : std::nullopt;
        return dumped(cells ? *cells : sheetError(l));
    });
}

// Judges the pick on the session's round and leaves the counting to the log, whose answer is
// returned as it is. The session keeps no note of picks, so each accepted call reaches the log.
std::string PageSession::trainerPick(TrainerLog& log, const std::string& stage,
                                     const std::string& choice) {
    const Language l = Language::kSpanish;
    return guarded(l, [&]() -> std::string {
        if (auto refused = refusedFor({Question::kTrainer, Question::kTrainerTable}, l)) {
            return *refused;
        }
        if (!request_->seed) {
            return dumped(refusedJson(Refusal{.kind = RefusalKind::kSeed}, request_->question, l));
        }
        // The pick does not rely on answer() having been called first: the round is graded here if
        // it is not there yet.
        if (!round_) {
            round_ = gradedRound(*request_);
        }
        // A stage and choice that match nothing in the round give nullopt, which is answered as an
        // internal fault; the log is then left untouched.
        const std::optional<RoundPick> picked = roundPick(*round_, stage, choice);
        if (!picked) {
            // The page offers only the round's own options.
            return faultAnswer((stage + " " + choice).c_str(), l);
        }
        return log.pick(picked->pick, picked->best, picked->dealOver);
    });
}

std::string PageSession::trainerShown(TrainerLog& log, const std::string& language) {
    const Language l = languageOf(language);
    return guarded(l, [&]() -> std::string {
        if (auto refused = refusedFor({Question::kTrainer, Question::kTrainerTable}, l)) {
            return *refused;
        }
        if (!request_->seed) {
            return dumped(refusedJson(Refusal{.kind = RefusalKind::kSeed}, request_->question, l));
        }
        // The seed alone does not identify a deal: the mode, the caught signs and the rules go
        // with it. No round is graded here, since the log is told only which deal is on show.
        const TrainerDeal deal{*request_->seed, request_->question == Question::kTrainerTable,
                               request_->caughtSigns, request_->rules};
        return log.dealShown(deal, language);
    });
}

}  // namespace mus39::web
