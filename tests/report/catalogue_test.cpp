// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "report/words/catalogue.h"

namespace mus39 {
namespace {

// Every language names every message (checked when it compiles), with the same places to fill:
// a translation that drops or invents a {n} would show a hole or a stray brace.
TEST(Catalogue, EveryLanguageFillsTheSamePlaces) {
    const auto places = [](std::string_view text) {
        std::set<char> found;
        for (std::size_t i = 0; i + 2 < text.size(); ++i) {
            if (text[i] == '{' && text[i + 2] == '}') {
                found.insert(text[i + 1]);
            }
        }
        return found;
    };
    std::set<std::string> keys;
    for (std::size_t i = 0; i < kMessageCount; ++i) {
        const auto m = static_cast<Msg>(i);
        EXPECT_TRUE(keys.insert(messageKey(m)).second) << messageKey(m);
        for (const Language l : kLanguages) {
            EXPECT_FALSE(text(l, m).empty()) << messageKey(m) << " " << languageCode(l);
            EXPECT_EQ(places(text(l, m)), places(text(Language::kSpanish, m))) << messageKey(m);
        }
    }
}

TEST(Catalogue, FillAndLanguages) {
    EXPECT_EQ(fill("{0} y {1}", {"a", "b"}), "a y b");
    EXPECT_EQ(fill("{1}{0}{1}", {"a", "b"}), "bab");
    EXPECT_EQ(fill("{2} {x} {", {"a"}), "{2} {x} {");  // nothing to fill: left as it is
    EXPECT_EQ(languageFromCode("en"), Language::kEnglish);
    EXPECT_EQ(languageFromCode("es"), Language::kSpanish);
    EXPECT_EQ(languageFromCode("fr"), std::nullopt);
    EXPECT_EQ(decimalSeparator(Language::kSpanish), ',');
    // The game's words are Spanish in every language.
    for (const Msg m : {Msg::kMayor, Msg::kPequena, Msg::kPares, Msg::kJuego, Msg::kPunto,
                        Msg::kMano, Msg::kPostre}) {
        EXPECT_EQ(text(Language::kEnglish, m), text(Language::kSpanish, m));
    }
    EXPECT_EQ(text(Language::kEnglish, Msg::kEsperar), "Wait");
}

}  // namespace
}  // namespace mus39
