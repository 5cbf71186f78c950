// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The one door out of the module: every call the page makes answers JSON text through it, so that
// whatever happens inside, a fault included, the page gets JSON and no exception reaches
// JavaScript.

#include <exception>
#include <string>

#include "report/words/catalogue.h"

namespace mus39::web {

// "es" or "en", alone for the lance names Mayor and Pequeña or with "+grande" for Grande and
// Chica ("es+grande"); anything else reads as "es".
inline Language languageOf(const std::string& code) {
    return wordsFromCode(code).value_or(Language::kSpanish);
}

// What a fault inside answers: {"error": {"kind": "internal", "message"}}. Never throws.
std::string faultAnswer(const char* what, Language language) noexcept;

template <typename Answer>
std::string guarded(Language language, Answer answer) noexcept {
    try {
        return answer();
    } catch (const std::exception& e) {
        return faultAnswer(e.what(), language);
    } catch (...) {
        return faultAnswer("?", language);
    }
}

}  // namespace mus39::web
