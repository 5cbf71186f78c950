// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// `mus39 table` refuses every bad option value before it derives anything: status 2, one line in
// the catalogue's words, nothing on stdout, no chart written. Its derivations are the release
// build's (table_derivation_test.cpp).
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "support/files.h"

namespace mus39 {
namespace {

using testing::TemporaryFolder;

// Each case puts one bad value beside options that are otherwise acceptable, so the expected
// message can only come from that value. The first five cases name a chart path inside an empty
// temporary folder, where a run that got past its refusal could leave a file; the last two make
// the path itself the bad value.
TEST(TableRefusals, OneLineNoFile) {
    const TemporaryFolder folder;
    const std::string svg = folder.file("table.svg");
    // Both texts stand without the "mus39: " prefix and the final newline, which the comparison
    // adds. The Spanish ones end in a full stop and the English ones do not. The system's own
    // words, "No such file or directory", stay in English in both.
    const struct {
        std::vector<std::string> args;
        std::string english;
        std::string spanish;
    } cases[] = {
        {{"table", "--reyes", "6", "--svg", svg},
         "--reyes: '6' is not a deck; accepted are 8 and 4",
         "--reyes: «6» no es una baraja; se admiten 8 y 4."},
        {{"table", "--to", "25", "--svg", svg},
         "--to: '25' is not a match; accepted matches are to 40, 35 and 30",
         "--to: «25» no es una partida; se admiten a 40, a 35 y a 30."},
        {{"table", "--check", "--format", "sqlite", "--svg", svg},
         "--format: 'sqlite' is not a format; accepted formats are text, json and csv",
         "--format: «sqlite» no es un formato; se admiten text, json y csv."},
        {{"table", "--jobs", "0", "--svg", svg},
         "--jobs: '0' is not a number of threads; accepted are whole numbers from 1 to 256, e.g. "
         "--jobs 2",
         "--jobs: «0» no es un número de hilos; se admiten enteros de 1 a 256, por ejemplo --jobs "
         "2."},
        {{"table", "--jobs", "all", "--svg", svg},
         "--jobs: 'all' is not a number of threads; accepted are whole numbers from 1 to 256, "
         "e.g. --jobs 2",
         "--jobs: «all» no es un número de hilos; se admiten enteros de 1 a 256, por ejemplo "
         "--jobs 2."},
        {{"table", "--svg", "/nonexistent-folder/table.svg"},
         "--svg: cannot write '/nonexistent-folder/table.svg': No such file or directory; give a "
         "file path in a writable folder",
         "--svg: no se puede escribir «/nonexistent-folder/table.svg»: No such file or directory; "
         "da la ruta de un fichero en una carpeta con permiso de escritura."},
        {{"table", "--svg", folder.path().string()},
         "--svg: cannot write '" + folder.path().string() +
             "': it is a folder; give a file path in a writable folder",
         "--svg: no se puede escribir «" + folder.path().string() +
             "»: es una carpeta; da la ruta de un fichero en una carpeta con permiso de "
             "escritura."},
    };
    for (const auto& c : cases) {
        // Every case runs twice with the same arguments; only the language handed to runCli and
        // the text expected back change.
        for (const auto& [language, message] :
             {std::pair{Language::kEnglish, c.english}, std::pair{Language::kSpanish, c.spanish}}) {
            // New streams for each run, so that output left by an earlier one can neither satisfy
            // nor spoil the comparisons.
            std::ostringstream o;
            std::ostringstream e;
            EXPECT_EQ(cli::runCli(c.args, o, e, {',', language}), cli::kExitRefused) << message;
            EXPECT_EQ(o.str(), "");
            // The whole of stderr is compared, so a second line, a usage hint or a missing newline
            // fails as surely as a wrong word.
            EXPECT_EQ(e.str(), "mus39: " + message + "\n");
            // The folder is shared by all the runs: a file left by one makes the later checks fail
            // too, so the first failure names the culprit.
            EXPECT_TRUE(folder.isEmpty()) << message;
        }
    }
}

// --lang words the refusal, and a language it does not know is refused in the user's; options
// may come before the command.
TEST(TableRefusals, LanguageAndOptionsBeforeTheCommand) {
    // Here the user's language is part of the case and one message is expected. With an English
    // user, "--lang es --reyes x" must answer in Spanish; in "--reyes 4 --to 20 table" the 4 is
    // accepted, so the refusal must be about the 20.
    const struct {
        std::vector<std::string> args;
        Language user;
        std::string message;
    } cases[] = {
        {{"table", "--lang", "fr"},
         Language::kEnglish,
         "--lang: 'fr' is not a language; accepted languages are es and en"},
        {{"table", "--lang", "fr"},
         Language::kSpanish,
         "--lang: «fr» no es un idioma; se admiten es y en."},
        {{"table", "--lang", "es", "--reyes", "x"},
         Language::kEnglish,
         "--reyes: «x» no es una baraja; se admiten 8 y 4."},
        {{"--reyes", "4", "--to", "20", "table"},
         Language::kEnglish,
         "--to: '20' is not a match; accepted matches are to 40, 35 and 30"},
        {{"table", "--check", "extra"},
         Language::kEnglish,
         "The following argument was not expected: extra; see mus39 --help"},
    };
    for (const auto& c : cases) {
        std::ostringstream o;
        std::ostringstream e;
        EXPECT_EQ(cli::runCli(c.args, o, e, {'.', c.user}), cli::kExitRefused) << c.message;
        EXPECT_EQ(o.str(), "");
        EXPECT_EQ(e.str(), "mus39: " + c.message + "\n");
    }
}

// Help is a success: status 0, with its text on stdout. The searches look for substrings, so
// layout, order and wording may change freely as long as each name appears.
TEST(TableHelp, NamesEveryOption) {
    std::ostringstream o;
    std::ostringstream e;
    EXPECT_EQ(cli::runCli({"table", "--help"}, o, e), 0);
    for (const char* option :
         {"--reyes", "--to", "--check", "--format", "--svg", "--jobs", "--lang"}) {
        EXPECT_NE(o.str().find(option), std::string::npos) << option;
    }
    // A separate stream, so that the command's own help cannot satisfy the search in the general
    // one.
    std::ostringstream all;
    EXPECT_EQ(cli::runCli({"--help"}, all, e), 0);
    EXPECT_NE(all.str().find("table"), std::string::npos);
}

}  // namespace
}  // namespace mus39
