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

// A clause made a sentence: its first small letter a capital, in whole UTF-8 characters, and a
// full stop unless one ends it already; the start of anything else is not touched.
TEST(Catalogue, AClauseMadeASentence) {
    const struct {
        const char* clause;
        const char* sentence;
    } cases[] = {
        {"rival score 45 is out of range", "Rival score 45 is out of range."},
        {"Los tantos van de 0 a 39.", "Los tantos van de 0 a 39."},
        {"está vacía", "Está vacía."},   // an accented small letter: both its bytes
        {"ñu", "Ñu."},                   //
        {"Élite", "Élite."},             // a capital already
        {"¿qué falta?", "¿qué falta?"},  // a Spanish question opens with its own mark
        {"«a31» no es una partida", "«a31» no es una partida."},  // a user's text, as written
        {"'5reyes' is not a deck", "'5reyes' is not a deck."},
        {"--reyes: '5' is not a deck", "--reyes: '5' is not a deck."},  // an option's name
        {"(mano or postre.)", "(mano or postre.)"},
        {"and 2 (the second)", "And 2 (the second)."},  // a bracket closes no sentence alone
        {"«hecho.»", "«hecho.»"},
        {"what follows = is ¡no!", "What follows = is ¡no!"},
        {"cut to forty characters…", "Cut to forty characters…"},
        {"÷ is no letter", "÷ is no letter."},
        {"z", "Z."},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sentence(c.clause), c.sentence) << c.clause;
    }
}

// Grande and Chica: every message that names the first two lances in a language is worded again
// in its second set, and nothing else changes. A message the set forgot would name Mayor beside
// Grande on the same page.
TEST(Catalogue, GrandeAndChicaReplaceEveryMentionOfMayorAndPequena) {
    const auto names = [](std::string_view text) {
        for (const std::string_view name : {"Mayor", "mayor", "Pequeña", "pequeña"}) {
            if (text.find(name) != std::string_view::npos) {
                return true;
            }
        }
        return false;
    };
    for (const Language l : kLanguages) {
        const Language grande = withLanceNames(l, LanceNames::kGrandeChica);
        EXPECT_NE(grande, l);
        EXPECT_EQ(withLanceNames(grande, LanceNames::kMayorPequena), l);
        EXPECT_EQ(lanceNames(grande), LanceNames::kGrandeChica);
        EXPECT_STREQ(languageCode(grande), languageCode(l));
        EXPECT_EQ(decimalSeparator(grande), decimalSeparator(l));
        for (std::size_t i = 0; i < kMessageCount; ++i) {
            const auto m = static_cast<Msg>(i);
            if (m == Msg::kPageNamesMayor) {
                continue;  // the choice itself names both sets
            }
            EXPECT_FALSE(names(text(grande, m))) << messageKey(m) << " " << text(grande, m);
            // Only the messages that name them change.
            if (!names(text(l, m))) {
                EXPECT_EQ(text(grande, m), text(l, m)) << messageKey(m);
            }
        }
        EXPECT_EQ(text(grande, Msg::kMayor), "Grande");
        EXPECT_EQ(text(grande, Msg::kPequena), "Chica");
    }
    EXPECT_EQ(wordsFromCode("es+grande"), Language::kSpanishGrandeChica);
    EXPECT_EQ(wordsFromCode("en+grande"), Language::kEnglishGrandeChica);
    EXPECT_EQ(wordsFromCode("en"), Language::kEnglish);
    for (const char* code : {"+grande", "fr+grande", "es+chica", "es+", "grande", ""}) {
        EXPECT_EQ(wordsFromCode(code), std::nullopt) << code;
    }
    // The command's --lang takes a language alone.
    EXPECT_EQ(languageFromCode("es+grande"), std::nullopt);
}

}  // namespace
}  // namespace mus39
