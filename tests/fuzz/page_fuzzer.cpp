// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// libFuzzer target over what the page asks of the module as a whole: its session
// (web/page_session.h), the trainer's log (web/trainer_log.h) and the calls that hold no request
// (web/page_api.h). The first byte picks the call,
// the view's prefix and the language, the rest is its argument. Whatever the input, every call
// answers a JSON object and nothing escapes. The address reader alone has a target of its own
// (address_fuzzer.cpp), which runs far more inputs.

#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "web/page_api.h"
#include "web/page_session.h"
#include "web/trainer_log.h"

namespace {

void mustBeJsonObject(const std::string& answer) {
    const auto parsed = nlohmann::json::parse(answer, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::uint8_t pick = data[0];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::string language = (pick & 0x80) != 0 ? "en" : "es";
    // Most calls take an address: the view's prefix comes from the selector, so that the fuzzer
    // need not find "mis-cartas/" or "entrenador/" first.
    const char* prefixes[] = {"#", "#mis-cartas/", "#entrenador/", "#entrenador/mesa/"};
    const std::string address = prefixes[(pick >> 3) & 3] + text;
    try {
        mus39::web::PageSession session;
        mustBeJsonObject(session.read(text, language));
        mus39::web::PageForm form;
        form.request.question =
            (pick & 0x40) != 0 ? mus39::Question::kOwnHand : mus39::Question::kBothHands;
        form.request.player1 = text;
        form.request.player2 = text;
        form.request.score = text;
        form.request.position = text;
        form.request.partner = {((pick & 1) != 0 ? "" : "no-") + text};
        form.seed = text;
        mustBeJsonObject(session.readForm(form, language));
        // The rules as the page's setting hands them over, as typed.
        form.request.reyes = text;
        form.request.to = text;
        mustBeJsonObject(session.readForm(form, language));
        // The calls that analyse run only on inputs that ask for them, so that the fixed number
        // of runs of the gate stays quick.
        switch (pick & 0x07) {
            case 1:
                mustBeJsonObject(session.read(address, language));
                mustBeJsonObject(session.answer(language));
                break;
            case 2:
                mustBeJsonObject(session.read(address, language));
                mustBeJsonObject(session.chart(language));
                mustBeJsonObject(session.holdings(language));
                break;
            case 3:
                mustBeJsonObject(session.sheetLoad(text, language));
                mustBeJsonObject(session.read(std::string("#chuleta/") + text, language));
                mustBeJsonObject(session.sheet(language));
                mustBeJsonObject(session.sheetRow(pick, language));
                break;
            case 4:
                mustBeJsonObject(mus39::web::messages(text));
                mustBeJsonObject(mus39::web::signs(text));
                mustBeJsonObject(mus39::web::cardChoices(text, language));
                mustBeJsonObject(mus39::web::withRules(text, text, text, language));
                mustBeJsonObject(mus39::web::trainerSettings(text, text));
                break;
            case 5: {
                mus39::web::TrainerLog log;
                mustBeJsonObject(
                    log.open(mus39::Json::parse(text, nullptr, false), text, text, 10));
                mustBeJsonObject(session.read(address, language));
                mustBeJsonObject(session.trainerPick(log, text, text));
                mustBeJsonObject(session.trainerShown(log, language));
                break;
            }
            case 6: {
                mus39::web::TrainerLog log;
                mustBeJsonObject(log.open(nullptr, text, text, 10));
                mustBeJsonObject(log.text(language));
                mustBeJsonObject(log.nextDeal(10));
                break;
            }
            default:
                break;
        }
    } catch (...) {
        __builtin_trap();  // the page API promises that nothing escapes it
    }
    return 0;
}
