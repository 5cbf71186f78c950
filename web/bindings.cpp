// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The browser page's window onto the solver, bound with embind: the session of its current request
// (web/page_session.h), the trainer's log (web/trainer_log.h) and the calls that hold no request
// (web/page_api.h). Every method answers JSON text and none throws.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "web/guarded.h"
#include "web/page_api.h"
#include "web/page_session.h"
#include "web/trainer_log.h"

namespace {

using emscripten::val;

std::string textOf(const val& v) {
    return v.isString() ? v.as<std::string>() : std::string();
}

std::vector<std::string> textsOf(const val& list) {
    std::vector<std::string> out;
    if (!list.isArray()) {
        return out;
    }
    const auto n = list["length"].as<unsigned>();
    for (unsigned i = 0; i < n; ++i) {
        out.push_back(textOf(list[i]));
    }
    return out;
}

// Each sign chosen as the request reads it: {sign, required} as "reyes=2" or "no-reyes=2".
std::vector<std::string> choicesOf(const val& list) {
    std::vector<std::string> out;
    if (!list.isArray()) {
        return out;
    }
    const auto n = list["length"].as<unsigned>();
    for (unsigned i = 0; i < n; ++i) {
        out.push_back((list[i]["required"].isTrue() ? "" : "no-") + textOf(list[i]["sign"]));
    }
    return out;
}

// The cards of a form's slots, as a card list: "1,1,12,12".
std::string cardsOf(const val& list) {
    std::string out;
    for (const std::string& card : textsOf(list)) {
        out += out.empty() ? card : "," + card;
    }
    return out;
}

// The view a form names by its page name ("analysis", "ownHand", "trainer", "trainerTable",
// "sheet"); any other reads as the analysis of both hands.
mus39::Question questionOf(const std::string& view) {
    for (const mus39::Question q : {mus39::Question::kOwnHand, mus39::Question::kTrainer,
                                    mus39::Question::kTrainerTable, mus39::Question::kSheet}) {
        if (view == mus39::questionKey(q)) {
            return q;
        }
    }
    return mus39::Question::kBothHands;
}

// The form as the page hands it over: {view, reyes, to, player1: [...], player2: [...], seat,
// score, position, partner: [{sign, required}], rival1, rival2, seed, caughtSigns}; a field missing
// or of another type reads as empty, which the address reader then refuses by name.
std::string readForm(mus39::web::PageSession& session, const val& form,
                     const std::string& language) {
    mus39::web::PageForm f;
    mus39::RequestText& r = f.request;
    r.question = questionOf(textOf(form["view"]));
    r.reyes = textOf(form["reyes"]);
    r.to = textOf(form["to"]);
    r.player1 = cardsOf(form["player1"]);
    r.player2 = cardsOf(form["player2"]);
    r.seat = textOf(form["seat"]);
    r.score = textOf(form["score"]);
    r.position = textOf(form["position"]);
    r.partner = choicesOf(form["partner"]);
    r.rivals[0] = choicesOf(form["rival1"]);
    r.rivals[1] = choicesOf(form["rival2"]);
    f.seed = textOf(form["seed"]);
    f.caughtSigns = form["caughtSigns"].isTrue();
    return session.readForm(f, language);
}

// A value the browser parsed (JSON.parse of what it kept) as the module's JSON value: the JSON
// reader stays the browser's, out of the module. Numbers as a JSON reader reads them: a whole
// number without a sign as unsigned, with one as signed, any other as a double.
mus39::Json jsonOf(const val& v, int depth = 0) {
    constexpr double kWhole = 9007199254740992.0;  // 2^53: every whole double below is exact
    if (depth > 16 || v.isNull() || v.isUndefined()) {
        return nullptr;
    }
    if (v.isTrue() || v.isFalse()) {
        return v.isTrue();
    }
    if (v.isNumber()) {
        const double d = v.as<double>();
        if (std::floor(d) != d || std::fabs(d) >= kWhole) {
            return d;
        }
        return d >= 0 ? mus39::Json(static_cast<std::uint64_t>(d))
                      : mus39::Json(static_cast<std::int64_t>(d));
    }
    if (v.isString()) {
        return v.as<std::string>();
    }
    const bool array = v.isArray();
    const val keys = array ? v : val::global("Object").call<val>("keys", v);
    const auto n = keys["length"].as<unsigned>();
    mus39::Json j = array ? mus39::Json::array() : mus39::Json::object();
    for (unsigned i = 0; i < n; ++i) {
        if (array) {
            j.push_back(jsonOf(v[i], depth + 1));
        } else {
            const std::string key = keys[i].as<std::string>();
            j[key] = jsonOf(v[key], depth + 1);
        }
    }
    return j;
}

std::string openLog(mus39::web::TrainerLog& log, const val& kept, const std::string& record,
                    const std::string& series, int size) {
    return mus39::web::guarded(mus39::Language::kSpanish,
                               [&] { return log.open(jsonOf(kept), record, series, size); });
}

}  // namespace

EMSCRIPTEN_BINDINGS(mus39) {
    using mus39::web::PageSession;
    using mus39::web::TrainerLog;
    emscripten::class_<PageSession>("PageSession")
        .constructor<>()
        .function("read", &PageSession::read)
        .function("readForm", &readForm)
        .function("answer", &PageSession::answer)
        .function("analyze", &PageSession::analyze)
        .function("holdings", &PageSession::holdings)
        .function("sweep", &PageSession::sweep)
        .function("chart", &PageSession::chart)
        .function("sheetLoad", &PageSession::sheetLoad)
        .function("sheet", &PageSession::sheet)
        .function("sheetCell", &PageSession::sheetCell)
        .function("sheetRow", &PageSession::sheetRow)
        .function("trainerPick", &PageSession::trainerPick)
        .function("trainerShown", &PageSession::trainerShown);
    emscripten::class_<TrainerLog>("TrainerLog")
        .constructor<>()
        .function("open", &openLog)
        .function("nextDeal", &TrainerLog::nextDeal)
        .function("resize", &TrainerLog::resize)
        .function("clearRecord", &TrainerLog::clearRecord)
        .function("text", &TrainerLog::text);
    emscripten::function("messages", &mus39::web::messages);
    emscripten::function("pageLanguage", &mus39::web::pageLanguage);
    emscripten::function("signs", &mus39::web::signs);
    emscripten::function("cardChoices", &mus39::web::cardChoices);
    emscripten::function("withRules", &mus39::web::withRules);
    emscripten::function("trainerSettings", &mus39::web::trainerSettings);
    emscripten::function("trainerSeed", &mus39::web::trainerSeed);
    emscripten::function("analysesRun", &mus39::web::analysesRun);
#ifdef MUS39_FAULT_BINDING
    // Only in the module the tests run under Node: drives a fault through the boundary.
    emscripten::function("fault", &mus39::web::fault);
#endif
}
