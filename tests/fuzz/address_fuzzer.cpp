// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// libFuzzer target over the page's one address reader (report/page/address.h), on its own, so that
// a run reaches millions of inputs. The first byte picks the view whose prefix goes before the
// rest (so that the fuzzer need not find "mis-cartas/" first) and how it is written; whatever the
// input, reading never throws, a refusal names a field and words a message, and a request read
// writes back to an address that reads to the same request and writes back the same.

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

#include "report/page/address.h"
#include "report/words/refusals.h"

namespace {

constexpr const char* kPrefixes[] = {"",
                                     "#",
                                     "#mis-cartas/",
                                     "#entrenador/",
                                     "#entrenador/mesa/",
                                     "#chuleta/",
                                     "mis-cartas/",
                                     "#1,1,12,12-4,7,10,10-20-mano-",
                                     "#4reyes/chuleta/postre-2/"};

void roundTrip(const std::string& address) {
    const mus39::AddressReading reading = mus39::readAddress(address);
    if (const auto* refusal = std::get_if<mus39::Refusal>(&reading.result)) {
        (void)mus39::fieldKey(refusal->field);
        for (const auto language : {mus39::Language::kSpanish, mus39::Language::kEnglish}) {
            if (mus39::describe(*refusal, language, mus39::Source::kAddress, reading.text.question)
                    .empty()) {
                __builtin_trap();
            }
        }
        return;
    }
    const mus39::Request& request = std::get<mus39::Request>(reading.result);
    const std::string written = mus39::writeAddress(request);
    const mus39::AddressReading again = mus39::readAddress(written);
    const auto* same = std::get_if<mus39::Request>(&again.result);
    if (same == nullptr || !(*same == request) || mus39::writeAddress(*same) != written) {
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::size_t prefixes = sizeof kPrefixes / sizeof kPrefixes[0];
    try {
        roundTrip(std::string(kPrefixes[data[0] % prefixes]) + rest);
        roundTrip(rest);
    } catch (...) {
        __builtin_trap();  // reading an address never throws
    }
    return 0;
}
