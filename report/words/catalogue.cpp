// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "report/words/catalogue.h"

#include <cctype>

#include <cstddef>

namespace mus39 {

// Looks up the text of a message in a language, fills its places, and reads which language a user
// wants. Each pack's list is spread once into an array indexed by message, so text() is a plain
// array read, and say() passes what it finds to fill(). A Language carries two choices at once,
// the tongue and the names of two lances; withLanceNames() changes the second and keeps the first,
// and the readers of codes build on it.
const LanguagePack& spanishPack();
const LanguagePack& englishPack();

namespace {

constexpr const char* kKeys[] = {
#define MUS39_MESSAGE_KEY(name, key) key,
    MUS39_MESSAGES(MUS39_MESSAGE_KEY)
#undef MUS39_MESSAGE_KEY
};
// messageKey() checks its index against kMessageCount alone, so the array must have exactly that
// length.
static_assert(std::size(kKeys) == kMessageCount);

using Index = std::array<std::string_view, kMessageCount>;

// The order of the loops matters: a later text for the same message overwrites the earlier one,
// which is how the grandeChica texts replace the base ones. A message that neither list names
// keeps an empty view. The views point at the pack's characters, which must outlive the index.
Index indexOf(const LanguagePack& pack, LanceNames names) {
    Index index{};
    for (const MessageText& t : pack.texts) {
        index[static_cast<std::size_t>(t.message)] = t.text;
    }
    if (names == LanceNames::kGrandeChica) {
        for (const MessageText& t : pack.grandeChica) {
            index[static_cast<std::size_t>(t.message)] = t.text;
        }
    }
    return index;
}

const Index& indexFor(Language language) {
    // All four arrays are built on the first call, whichever language it asks for, and reused
    // afterwards; the references returned stay valid.
    static const Index spanish = indexOf(spanishPack(), LanceNames::kMayorPequena);
    static const Index english = indexOf(englishPack(), LanceNames::kMayorPequena);
    static const Index spanishGrande = indexOf(spanishPack(), LanceNames::kGrandeChica);
    static const Index englishGrande = indexOf(englishPack(), LanceNames::kGrandeChica);
    switch (language) {
        case Language::kEnglish:
            return english;
        case Language::kSpanishGrandeChica:
            return spanishGrande;
        case Language::kEnglishGrandeChica:
            return englishGrande;
        case Language::kSpanish:
            break;
    }
    return spanish;
}

constexpr std::string_view kGrandeSuffix = "+grande";

}  // namespace

const char* messageKey(Msg message) {
    const auto i = static_cast<std::size_t>(message);
    return i < kMessageCount ? kKeys[i] : "";
}

LanceNames lanceNames(Language language) {
    return language == Language::kSpanishGrandeChica || language == Language::kEnglishGrandeChica
               ? LanceNames::kGrandeChica
               : LanceNames::kMayorPequena;
}

Language withLanceNames(Language language, LanceNames names) {
    // The tongue comes from the argument and the names from the other: kEnglishGrandeChica with
    // kMayorPequena gives kEnglish.
    const bool english =
        language == Language::kEnglish || language == Language::kEnglishGrandeChica;
    if (names == LanceNames::kGrandeChica) {
        return english ? Language::kEnglishGrandeChica : Language::kSpanishGrandeChica;
    }
    return english ? Language::kEnglish : Language::kSpanish;
}

const LanguagePack& languagePack(Language language) {
    // Folding both sets of names into one first leaves a single case per tongue, so
    // kEnglishGrandeChica also reaches the English pack.
    switch (withLanceNames(language, LanceNames::kMayorPequena)) {
        case Language::kEnglish:
            return englishPack();
        default:
            break;
    }
    return spanishPack();
}

std::string_view text(Language language, Msg message) {
    const auto i = static_cast<std::size_t>(message);
    return i < kMessageCount ? indexFor(language)[i] : std::string_view{};
}

std::string fill(std::string_view pattern, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // The bound on i + 2 is tested before the two reads ahead. A place holds a single digit,
        // so "{10}" is copied as it stands.
        if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' &&
            pattern[i + 1] >= '0' && pattern[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '0');
            if (n < args.size()) {
                // The argument goes straight to the output and is not scanned again, so a "{0}"
                // inside a user's text stays literal.
                out += *(args.begin() + n);
                // With the loop's own ++i this passes the three characters of the place.
                i += 2;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

std::string shortened(std::string_view text) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A character starts at every byte that does not continue a UTF-8 sequence.
        if ((static_cast<unsigned char>(text[i]) & 0xC0U) != 0x80U &&
            characters++ == kEchoedLength) {
            return std::string(text.substr(0, i)) + "…";
        }
    }
    return std::string(text);
}

std::string quoted(std::string_view text, Language language) {
    return say(language, Msg::kQuoted, {shortened(text)});
}

namespace {

// The last character of a text (a whole UTF-8 sequence), cut off it; empty at its start.
std::string_view lastCharacter(std::string_view& text) {
    std::size_t start = text.size();
    // Steps back over continuation bytes to the byte that starts the character; start > 0 ends the
    // walk on an empty text or one made of continuation bytes alone.
    while (start > 0 && (static_cast<unsigned char>(text[--start]) & 0xC0U) == 0x80U) {
    }
    const std::string_view last = text.substr(start);
    text.remove_suffix(last.size());
    return last;
}

// Takes its view by value, so cutting characters off it leaves the caller's text alone. It looks
// behind one closing mark only.
bool endsSentence(std::string_view text) {
    std::string_view last = lastCharacter(text);
    if (last == ")" || last == "»" || last == "'" || last == "\"" || last == "”") {
        last = lastCharacter(text);
    }
    return last == "." || last == "?" || last == "!" || last == "…";
}

}  // namespace

std::string sentence(std::string clause) {
    // An empty clause stays empty instead of becoming a lone full stop.
    if (clause.empty()) {
        return clause;
    }
    const auto first = static_cast<unsigned char>(clause[0]);
    const auto second = clause.size() > 1 ? static_cast<unsigned char>(clause[1]) : 0U;
    if (first >= 'a' && first <= 'z') {
        clause[0] = static_cast<char>(first - 'a' + 'A');
    } else if (first == 0xC3U && second >= 0xA0U && second <= 0xBEU && second != 0xB7U) {
        // U+00E0 to U+00FE (à to þ, not ÷): the capital is 0x20 below, in the same two bytes.
        clause[1] = static_cast<char>(second - 0x20U);
    }
    if (!endsSentence(clause)) {
        clause += '.';
    }
    return clause;
}

const char* languageCode(Language language) {
    return languagePack(language).code.data();  // a literal: its end is a terminating zero
}

// The match is exact, so "ES" is not found; what is found comes from kLanguages and so has the
// Mayor and Pequeña names.
std::optional<Language> languageFromCode(std::string_view code) {
    for (const Language l : kLanguages) {
        if (code == languagePack(l).code) {
            return l;
        }
    }
    return std::nullopt;
}

std::optional<Language> wordsFromCode(std::string_view code) {
    // "es+grande" loses its seven-character suffix and leaves "es". The suffix alone is not cut,
    // and then matches no language.
    const bool grande = code.size() > kGrandeSuffix.size() && code.ends_with(kGrandeSuffix);
    if (grande) {
        code.remove_suffix(kGrandeSuffix.size());
    }
    const std::optional<Language> language = languageFromCode(code);
    if (!language) {
        return std::nullopt;
    }
    return withLanceNames(*language, grande ? LanceNames::kGrandeChica : LanceNames::kMayorPequena);
}

char decimalSeparator(Language language) {
    return languagePack(language).decimalSeparator;
}

Language languageOfTag(std::string_view tag, Language otherwise) {
    const auto starts = [&](std::string_view code) {
        // The size is tested before the two reads, and the casts matter because tolower is
        // undefined for a negative char.
        return tag.size() >= 2 && std::tolower(static_cast<unsigned char>(tag[0])) == code[0] &&
               std::tolower(static_cast<unsigned char>(tag[1])) == code[1];
    };
    if (starts("es")) {
        return Language::kSpanish;
    }
    if (starts("en")) {
        return Language::kEnglish;
    }
    return otherwise;
}

Language languageFromEnvironment(const char* lcAll, const char* lcMessages, const char* lang) {
    for (const char* value : {lcAll, lcMessages, lang}) {
        // The first value that is set decides, even when it names neither language: LC_ALL "C"
        // gives English although LANG is "es_ES.UTF-8".
        if (value != nullptr && value[0] != '\0') {
            return languageOfTag(value, Language::kEnglish);
        }
    }
    return Language::kEnglish;
}

}  // namespace mus39
