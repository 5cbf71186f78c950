// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The browser page's window onto the solver (web/page_api.h), bound with embind.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "web/page_api.h"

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

// The form as the page hands it over: {view, player1: [...], player2: [...], seat, score,
// position, partner: [{sign, required}], rival1, rival2, seed, caughtSigns}; a field missing or of
// another type reads as empty, which the address reader then refuses by name.
std::string readForm(const val& form, const std::string& language) {
    mus39::web::PageForm f;
    mus39::RequestText& r = f.request;
    r.question = questionOf(textOf(form["view"]));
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
    return mus39::web::readForm(f, language);
}

}  // namespace

EMSCRIPTEN_BINDINGS(mus39) {
    emscripten::function("readAddress", &mus39::web::readAddress);
    emscripten::function("readForm", &readForm);
    emscripten::function("answer", &mus39::web::answer);
    emscripten::function("analyze", &mus39::web::analyze);
    emscripten::function("beatenBy", &mus39::web::beatenBy);
    emscripten::function("sweep", &mus39::web::sweep);
    emscripten::function("chart", &mus39::web::chart);
    emscripten::function("messages", &mus39::web::messages);
    emscripten::function("pageLanguage", &mus39::web::pageLanguage);
    emscripten::function("signs", &mus39::web::signs);
    emscripten::function("sheetLoad", &mus39::web::sheetLoad);
    emscripten::function("sheet", &mus39::web::sheet);
    emscripten::function("sheetCell", &mus39::web::sheetCell);
    emscripten::function("trainerSettings", &mus39::web::trainerSettings);
    emscripten::function("trainerSeed", &mus39::web::trainerSeed);
    emscripten::function("trainerRecord", &mus39::web::trainerRecord);
    emscripten::function("trainerPick", &mus39::web::trainerPick);
    emscripten::function("trainerNextDeal", &mus39::web::trainerNextDeal);
    emscripten::function("trainerDealShown", &mus39::web::trainerDealShown);
    emscripten::function("trainerResize", &mus39::web::trainerResize);
#ifdef MUS39_FAULT_BINDING
    // Only in the module the tests run under Node: drives a fault through the boundary.
    emscripten::function("fault", &mus39::web::fault);
#endif
}
