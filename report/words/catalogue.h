// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The message catalogue: the text of every message in each language, and the small rules of the
// faces' wording (which language a user reads, the decimal separator that goes with it).
//
// A language is one file, report/words/messages_<code>.cpp, that gives a text for every message of
// report/words/messages.h (checked when it compiles), and one line in languagePack().

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "report/words/messages.h"

namespace mus39 {

// A language, in either of the two sets of names players give the first two lances: Mayor and
// Pequeña, as the window names them, or Grande and Chica, as many players say at the table. The
// second set is the language's catalogue with the few messages that name those lances worded
// again (LanguagePack::grandeChica); every other word is the same.
enum class Language : std::uint8_t {
    kSpanish,
    kEnglish,
    kSpanishGrandeChica,
    kEnglishGrandeChica,
};
// The languages, each once, in the names of the window.
inline constexpr std::array<Language, 2> kLanguages{Language::kEnglish, Language::kSpanish};

enum class LanceNames : std::uint8_t { kMayorPequena, kGrandeChica };
inline constexpr std::array<LanceNames, 2> kLanceNames{LanceNames::kMayorPequena,
                                                       LanceNames::kGrandeChica};
LanceNames lanceNames(Language language);
Language withLanceNames(Language language, LanceNames names);

struct MessageText {
    Msg message;
    std::string_view text;
};

struct LanguagePack {
    std::string_view code;  // "es"
    char decimalSeparator;  // as the language writes numbers on the page
    std::span<const MessageText> texts;
    // The messages that name Mayor or Pequeña, as they read with Grande and Chica.
    std::span<const MessageText> grandeChica;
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

// A user's text echoed in a message: cut to its first kEchoedLength characters and "…" when
// longer, so that a refusal stays one readable line whatever was typed; shortened() without the
// quotes.
inline constexpr std::size_t kEchoedLength = 40;
std::string shortened(std::string_view text);
std::string quoted(std::string_view text, Language language);

// A clause as a sentence: its first letter a capital (an ASCII or a Latin-1 one, the catalogue's
// letters) and a full stop at its end unless it ends one already (".", "?", "!", "…", also
// before a closing ")", "»" or quote). A clause that starts with no small letter ("--reyes:",
// "«", "¿", "'5'") keeps its start: that is a sentence's start, an option's name or a user's text.
std::string sentence(std::string clause);

const char* languageCode(Language language);                      // "es", in either set of names
std::optional<Language> languageFromCode(std::string_view code);  // "es", "en"
// The page's words: a language's code, alone for Mayor and Pequeña or with "+grande" for Grande
// and Chica ("es+grande").
std::optional<Language> wordsFromCode(std::string_view code);
char decimalSeparator(Language language);

// The user's language from the environment, as LC_ALL, LC_MESSAGES and LANG give it (the first
// that is set and not empty): Spanish for es*, English otherwise.
Language languageFromEnvironment(const char* lcAll, const char* lcMessages, const char* lang);

// The language of a locale or a browser's language tag ("es_ES.UTF-8", "en-GB", "ES"): Spanish
// for es*, English for en*, `otherwise` for any other. The command falls back to English (a C
// locale is a machine's); the page to Spanish, the game's own language.
Language languageOfTag(std::string_view tag, Language otherwise);

}  // namespace mus39
