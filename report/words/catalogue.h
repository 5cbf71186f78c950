// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The message catalogue: the text of every message in each language, and the small rules of the
// faces' wording (which language a user reads, the decimal separator that goes with it).
//
// A language is one file, report/words/messages_<code>.cpp, that gives a text for every message of
// report/words/messages.h (checked when it compiles), and one line in languagePack().

#include <array>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "report/words/messages.h"

namespace mus39 {

enum class Language { kSpanish, kEnglish };
inline constexpr std::array<Language, 2> kLanguages{Language::kEnglish, Language::kSpanish};

struct MessageText {
    Msg message;
    std::string_view text;
};

struct LanguagePack {
    std::string_view code;  // "es"
    char decimalSeparator;  // as the language writes numbers on the page
    std::span<const MessageText> texts;
};

// Whether a list of texts names every message exactly once.
constexpr bool coversEveryMessage(std::span<const MessageText> texts) {
    std::array<int, kMessageCount> seen{};
    for (const MessageText& t : texts) {
        ++seen[static_cast<std::size_t>(t.message)];
    }
    for (const int n : seen) {
        if (n != 1) {
            return false;
        }
    }
    return true;
}

const LanguagePack& languagePack(Language language);

std::string_view text(Language language, Msg message);

// The pattern with {0}, {1}, ... replaced by the arguments; a place without an argument stays.
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> args);
inline std::string say(Language language, Msg message,
                       std::initializer_list<std::string_view> args = {}) {
    return fill(text(language, message), args);
}

const char* languageCode(Language language);
std::optional<Language> languageFromCode(std::string_view code);  // "es", "en"
char decimalSeparator(Language language);

// The user's language from the environment, as LC_ALL, LC_MESSAGES and LANG give it (the first
// that is set and not empty): Spanish for es*, English otherwise.
Language languageFromEnvironment(const char* lcAll, const char* lcMessages, const char* lang);

// The language of a locale or a browser's language tag ("es_ES.UTF-8", "en-GB", "ES"): Spanish
// for es*, English for en*, `otherwise` for any other. The command falls back to English (a C
// locale is a machine's); the page to Spanish, the game's own language.
Language languageOfTag(std::string_view tag, Language otherwise);

}  // namespace mus39
