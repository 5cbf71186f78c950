// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The one door out of the module: every call the page makes answers JSON text through it, so that
// whatever happens inside, a fault included, the page gets JSON and no exception reaches
// JavaScript.

#include <exception>
#include <string>

#include "report/json/json_value.h"
#include "report/page/refusal_json.h"
#include "report/words/catalogue.h"

namespace mus39::web {

// "es" or "en", alone for the lance names Mayor and Pequeña or with "+grande" for Grande and
// Chica ("es+grande"); anything else reads as "es".
inline Language languageOf(const std::string& code) {
    return wordsFromCode(code).value_or(Language::kSpanish);
}

template <typename Answer>
std::string guarded(Language language, Answer answer) noexcept {
    try {
        try {
            return answer();
        } catch (const std::exception& e) {
            return dumped(internalErrorJson(e.what(), language));
        } catch (...) {
            return dumped(internalErrorJson("?", language));
        }
    } catch (...) {
        // Not even the message could be written (no memory left): a fixed text needs none.
        return R"({"error":{"kind":"internal","message":"Error interno"}})";
    }
}

}  // namespace mus39::web
