// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "report/words/catalogue.h"

#include <cctype>

#include <cstddef>

namespace mus39 {

const LanguagePack& spanishPack();
const LanguagePack& englishPack();

namespace {

constexpr const char* kKeys[] = {
#define MUS39_MESSAGE_KEY(name, key) key,
    MUS39_MESSAGES(MUS39_MESSAGE_KEY)
#undef MUS39_MESSAGE_KEY
};
static_assert(std::size(kKeys) == kMessageCount);

using Index = std::array<std::string_view, kMessageCount>;

Index indexOf(const LanguagePack& pack) {
    Index index{};
    for (const MessageText& t : pack.texts) {
        index[static_cast<std::size_t>(t.message)] = t.text;
    }
    return index;
}

const Index& indexFor(Language language) {
    static const Index spanish = indexOf(spanishPack());
    static const Index english = indexOf(englishPack());
    return language == Language::kEnglish ? english : spanish;
}

}  // namespace

const char* messageKey(Msg message) {
    const auto i = static_cast<std::size_t>(message);
    return i < kMessageCount ? kKeys[i] : "";
}

const LanguagePack& languagePack(Language language) {
    switch (language) {
        case Language::kEnglish:
            return englishPack();
        case Language::kSpanish:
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
        if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' &&
            pattern[i + 1] >= '0' && pattern[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '0');
            if (n < args.size()) {
                out += *(args.begin() + n);
                i += 2;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

const char* languageCode(Language language) {
    return languagePack(language).code.data();  // a literal: its end is a terminating zero
}

std::optional<Language> languageFromCode(std::string_view code) {
    for (const Language l : kLanguages) {
        if (code == languagePack(l).code) {
            return l;
        }
    }
    return std::nullopt;
}

char decimalSeparator(Language language) {
    return languagePack(language).decimalSeparator;
}

Language languageOfTag(std::string_view tag, Language otherwise) {
    const auto starts = [&](std::string_view code) {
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
        if (value != nullptr && value[0] != '\0') {
            return languageOfTag(value, Language::kEnglish);
        }
    }
    return Language::kEnglish;
}

}  // namespace mus39
