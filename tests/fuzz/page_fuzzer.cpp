// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// libFuzzer target over the page API as a whole (web/page_api.h). The first byte picks the call,
// the view's prefix and the language, the rest is its argument. Whatever the input, every call
// answers a JSON object and nothing escapes. The address reader alone has a target of its own
// (address_fuzzer.cpp), which runs far more inputs.

#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "web/page_api.h"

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
        mustBeJsonObject(mus39::web::readAddress(text, language));
        mus39::AddressForm form;
        form.question =
            (pick & 0x40) != 0 ? mus39::Question::kOwnHand : mus39::Question::kBothHands;
        form.player1 = {text, text};
        form.score = text;
        form.position = text;
        form.partner = {{text, (pick & 1) != 0}};
        mustBeJsonObject(mus39::web::readForm(form, language));
        // The calls that analyse run only on inputs that ask for them, so that the fixed number
        // of runs of the gate stays quick.
        switch (pick & 0x07) {
            case 1:
                mustBeJsonObject(mus39::web::answer(address, language));
                break;
            case 2:
                mustBeJsonObject(mus39::web::chart(address, language));
                break;
            case 3:
                mustBeJsonObject(mus39::web::sheet(std::string("#chuleta/") + text, language));
                mustBeJsonObject(mus39::web::sheetLoad(text, language));
                break;
            case 4:
                mustBeJsonObject(mus39::web::messages(text));
                mustBeJsonObject(mus39::web::signs(text));
                break;
            case 5:
                mustBeJsonObject(mus39::web::trainerPick(text, text, address, text, text, 1.5,
                                                         (pick & 8) != 0, (pick & 16) != 0));
                break;
            case 6:
                mustBeJsonObject(mus39::web::trainerRecord(text, text, language));
                mustBeJsonObject(mus39::web::trainerNextDeal(text, text, 10));
                break;
            default:
                break;
        }
    } catch (...) {
        __builtin_trap();  // the page API promises that nothing escapes it
    }
    return 0;
}
