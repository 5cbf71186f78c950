// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// libFuzzer target over what the page sends: the share address readers (the analysis' and the
// own-hand view's) and the page API. The first byte picks the call and the language, the rest is
// its argument. Whatever the input, every call answers a JSON object and nothing escapes; an
// address that reads back gives the same request when its own written form is read again.

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include "report/page/share_address.h"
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
    try {
        const auto read = mus39::readShareAddress(text);
        if (const auto* request = std::get_if<mus39::ShareRequest>(&read)) {
            const std::string written = mus39::shareAddress(*request);
            const auto again = mus39::readShareAddress(written);
            const auto* same = std::get_if<mus39::ShareRequest>(&again);
            if (same == nullptr || !(*same == *request) || mus39::shareAddress(*same) != written) {
                __builtin_trap();
            }
        } else {
            (void)mus39::describe(std::get<mus39::AddressError>(read), mus39::Language::kSpanish);
        }

        // The own-hand address, read as given and behind its prefix, so that the fuzzer need not
        // find "mis-cartas/" first.
        for (const std::string& own :
             {text, std::string("#") + mus39::kOwnHandAddressPrefix + text}) {
            const auto ownRead = mus39::readOwnHandAddress(own);
            if (const auto* request = std::get_if<mus39::OwnHandShareRequest>(&ownRead)) {
                const std::string written = mus39::ownHandAddress(*request);
                const auto again = mus39::readOwnHandAddress(written);
                const auto* same = std::get_if<mus39::OwnHandShareRequest>(&again);
                if (same == nullptr || !(*same == *request) ||
                    mus39::ownHandAddress(*same) != written) {
                    __builtin_trap();
                }
            } else {
                (void)mus39::describe(std::get<mus39::OwnHandAddressError>(ownRead),
                                      mus39::Language::kEnglish);
            }
            mustBeJsonObject(mus39::web::readOwnHandAddress(own, language));
        }

        mustBeJsonObject(mus39::web::readAddress(text, language));
        // The calls that analyse run only on inputs that ask for them, so that the fixed number
        // of runs of the gate stays quick.
        switch (pick & 0x07) {
            case 1:
                mustBeJsonObject(mus39::web::overview(text, language));
                break;
            case 2:
                mustBeJsonObject(mus39::web::chart(text, language));
                break;
            case 3:
                mustBeJsonObject(mus39::web::trainer(text, language));
                break;
            case 4:
                mustBeJsonObject(mus39::web::messages(text));
                break;
            case 5:
                mustBeJsonObject(mus39::web::readScore(text, language));
                break;
            case 6:
                mustBeJsonObject(mus39::web::trainerRecord(text, text, language));
                break;
            default:
                break;
        }
        // The own-hand analysis and table mode cost more than the rest together: only on one
        // value of the whole selector each.
        switch (pick & 0x7F) {
            case 0x05:
                mustBeJsonObject(mus39::web::ownHand(
                    std::string("#") + mus39::kOwnHandAddressPrefix + text, language));
                break;
            case 0x06:
                mustBeJsonObject(mus39::web::trainerTable(text, language));
                break;
            default:
                break;
        }
    } catch (...) {
        __builtin_trap();  // the page API promises that nothing escapes it
    }
    return 0;
}
