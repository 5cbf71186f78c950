// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "web/page_api.h"

#include <optional>
#include <stdexcept>
#include <variant>

#include "report/page/address.h"
#include "report/page/page_text.h"
#include "report/page/sign_choices.h"
#include "report/trainer/trainer_record.h"
#include "report/words/catalogue.h"
#include "report/words/wording.h"
#include "solver/engine/engine.h"
#include "solver/request_text.h"
#include "solver/trainer/trainer_settings.h"
#include "web/guarded.h"
#include "web/reading_json.h"

namespace mus39::web {

// Answers what the page asks without a current request: catalogue texts, its language, the choices
// of deck and rules, and the trainer's settings and seeds. The calls that answer text do their
// work inside guarded, so an exception becomes a JSON fault in the language settled beforehand.
// Where rules are given, readRules comes first and its refusal is answered before anything uses
// the rules. No function here keeps a result for a later call.
std::string messages(const std::string& language) {
    const Language l = languageOf(language);
    return guarded(l, [&] { return dumped(messagesJson(l)); });
}

std::string pageLanguage(const std::string& forced, const std::string& chosen,
                         const std::string& browser) {
    return guarded(Language::kSpanish, [&]() -> std::string {
        // The order is the priority. A code that languageFromCode does not read is no error: the
        // loop goes on to the next, and after both the browser's tag decides.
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

std::string cardChoices(const std::string& reyes, const std::string& language) {
    const Language l = languageOf(language);
    return guarded(l, [&]() -> std::string {
        // Only the deck matters to the card choices, so the target is passed empty, which stands
        // for the standard game's.
        const auto rules = readRules(reyes, "");
        if (const auto* refusal = std::get_if<Refusal>(&rules)) {
            return dumped(refusedJson(*refusal, Question::kBothHands, l));
        }
        return dumped(Json{{"cards", cardChoicesJson(std::get<Rules>(rules).reyes)}});
    });
}

std::string withRules(const std::string& address, const std::string& reyes, const std::string& to,
                      const std::string& language) {
    const Language l = languageOf(language);
    return guarded(l, [&]() -> std::string {
        const auto rules = readRules(reyes, to);
        if (const auto* refusal = std::get_if<Refusal>(&rules)) {
            return dumped(refusedJson(*refusal, Question::kBothHands, l));
        }
        return dumped(Json{{"address", addressUnderRules(address, std::get<Rules>(rules))}});
    });
}

std::string trainerSettings(const std::string& reyes, const std::string& to) {
    // There is no language parameter, so a refusal or a fault here is worded in Spanish.
    const Language l = Language::kSpanish;
    return guarded(l, [&]() -> std::string {
        const auto rules = readRules(reyes, to);
        if (const auto* refusal = std::get_if<Refusal>(&rules)) {
            return dumped(refusedJson(*refusal, Question::kTrainer, l));
        }
        return dumped(Json{{"scoreMax", trainerMaxScore(std::get<Rules>(rules))},
                           {"sizes", kSeriesSizes},
                           {"size", kDefaultSeriesSize}});
    });
}

std::string trainerSeed(std::uint32_t from, int scoreFrom, int scoreTo, const std::string& position,
                        const std::string& reyes, const std::string& to,
                        const std::string& language) {
    const Language l = languageOf(language);
    return guarded(l, [&]() -> std::string {
        const auto read = readRules(reyes, to);
        if (const auto* refusal = std::get_if<Refusal>(&read)) {
            return dumped(refusedJson(*refusal, Question::kTrainer, l));
        }
        // The position is passed on as positionNamed gives it, with no default: an empty name has
        // to stay "either position" for the search.
        const TrainerSettings settings{scoreFrom, scoreTo, positionNamed(position),
                                       std::get<Rules>(read)};
        const std::optional<std::uint32_t> seed = seedFitting(from, settings);
        if (!seed) {
            // No fitting seed is an error of the settings, not a refusal of the rules, so it is
            // built by hand with the range as typed: 10 and 20 read "10–20".
            const std::string range = std::to_string(scoreFrom) + "–" + std::to_string(scoreTo);
            return dumped(
                Json{{"error",
                      {{"kind", "settings"}, {"message", say(l, Msg::kTrSettingsNone, {range})}}}});
        }
        return dumped(Json{{"seed", *seed}});
    });
}

// This one answers a bare number, not JSON, and so does not go through guarded. A double reaches
// JavaScript as an ordinary number, exact for counts up to 2^53.
double analysesRun() {
    return static_cast<double>(Engine::analysesRun());
}

std::string fault(const std::string& what) {
    return guarded(Language::kSpanish, [&]() -> std::string {
        // "throw" takes guarded's std::exception branch, where the message is passed on; text that
        // names neither fault comes back as plain JSON.
        if (what == "throw") {
            throw std::runtime_error("fallo provocado");
        }
        // An int is no std::exception, so this reaches guarded's catch-all branch, which has no
        // message and passes "?".
        if (what == "throw-other") {
            throw 39;
        }
        return dumped(Json{{"fault", what}});
    });
}

}  // namespace mus39::web
