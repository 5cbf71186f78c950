// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "support/files.h"

namespace mus39 {
namespace {

using testing::TemporaryFolder;

// Every refusal: status 2, one line naming what is wrong and what is accepted, nothing on
// stdout, no file left behind; in the user's language.
TEST(AtlasRefusals, OneLineNoFile) {
    const TemporaryFolder folder;
    // Both paths are only names at this point; no file may exist at either one after a refused
    // run.
    const std::string out = folder.file("atlas.sqlite");
    const std::string svg = folder.file("sheet.svg");
    // The message is the text between the "mus39: " prefix and the final newline. Cases about one
    // option give the others it needs: --format with --chart comes with a valid position and seat,
    // so that --format is the only fault left. For --jobs, 0 and 257 lie just outside 1 to 256.
    // The last three targets lie outside the temporary folder: a path in a folder that does not
    // exist, a folder, and a device.
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"atlas"},
         "atlas needs --out FILE (the whole atlas) or --chart FILE.svg (a printable sheet)"},
        {{"atlas", "--out", out, "--chart", svg},
         "atlas: --out and --chart go one at a time; give one of them"},
        {{"atlas", "--out", out, "--format", "xml"},
         "--format: 'xml' is not an atlas format; accepted formats are sqlite, csv and json"},
        {{"atlas", "--out", out, "--jobs", "0"},
         "--jobs: '0' is not a number of threads; accepted are whole numbers from 1 to 256, e.g. "
         "--jobs 2"},
        {{"atlas", "--out", out, "--jobs", "two"},
         "--jobs: 'two' is not a number of threads; accepted are whole numbers from 1 to 256, "
         "e.g. --jobs 2"},
        {{"atlas", "--out", out, "--jobs", "257"},
         "--jobs: '257' is not a number of threads; accepted are whole numbers from 1 to 256, "
         "e.g. --jobs 2"},
        {{"atlas", "--out", out, "--seat", "1"}, "--seat goes with --chart"},
        {{"atlas", "--chart", svg, "--position", "mano", "--seat", "1", "--format", "csv"},
         "--format goes with --out"},
        {{"atlas", "--chart", svg, "--seat", "1"},
         "--chart needs --position mano|postre and --seat 1|2"},
        {{"atlas", "--chart", svg, "--position", "both", "--seat", "1"},
         "--position: 'both' is not a position; accepted positions are mano and postre"},
        {{"atlas", "--chart", svg, "--position", "mano", "--seat", "3"},
         "--seat: '3' is not a seat; accepted seats are 1 (the first player of our team) and 2 "
         "(the second)"},
        {{"atlas", "--out", out, "--lang", "fr"},
         "--lang: 'fr' is not a language; accepted languages are es and en"},
        {{"atlas", "--out", out, "--reyes", "6"},
         "--reyes: '6' is not a deck; accepted are 8 and 4"},
        {{"atlas", "--chart", svg, "--position", "mano", "--seat", "1", "--to", "41"},
         "--to: '41' is not a match; accepted matches are to 40, 35 and 30"},
        {{"atlas", "--out", "/nonexistent-folder/atlas.sqlite"},
         "--out: cannot write '/nonexistent-folder/atlas.sqlite': No such file or directory; give "
         "a file path in a writable folder"},
        {{"atlas", "--chart", "/", "--position", "mano", "--seat", "1"},
         "--chart: cannot write '/': it is a folder; give a file path in a writable folder"},
        {{"atlas", "--out", "/dev/null"},
         "--out: cannot write '/dev/null': it is not a regular file; give a file path in a "
         "writable folder"},
    };
    for (const auto& c : cases) {
        // New streams for each case, so that no output carries over into the next comparison.
        std::ostringstream o;
        std::ostringstream e;
        EXPECT_EQ(cli::runCli(c.args, o, e), cli::kExitRefused) << c.message;
        EXPECT_EQ(o.str(), "");
        // Equality with the whole of stderr also proves that there is one line and nothing after
        // it.
        EXPECT_EQ(e.str(), "mus39: " + c.message + "\n");
        // The folder is shared by all the cases, so a file left by one would make the later ones
        // fail as well; the first message reported is the one to look at.
        EXPECT_TRUE(folder.isEmpty()) << c.message;
    }

    std::ostringstream o;
    std::ostringstream e;
    // The option stands before the command name here and must be refused just the same. Spanish
    // comes from the last argument of runCli, as there is no --lang among the arguments.
    EXPECT_EQ(cli::runCli({"--jobs", "0", "atlas", "--out", out}, o, e, {',', Language::kSpanish}),
              cli::kExitRefused);
    EXPECT_EQ(e.str(),
              "mus39: --jobs: «0» no es un número de hilos; se admiten enteros de 1 a 256, por "
              "ejemplo --jobs 2.\n");
}

// A refused run over a target that is already there leaves it as it was, and nothing beside it.
TEST(AtlasRefusals, LeaveAnExistingTargetAsItWas) {
    const TemporaryFolder folder;
    const std::string target = folder.file("atlas.sqlite");
    // Not a real atlas, only known bytes to compare with after each run.
    const std::string previous = "the previous atlas\n";
    testing::writeFile(target, previous);
    // The faults are all in the options, never in the path, and the existing file is the target of
    // --out in some runs and of --chart in others. In the run that gives both, sheet.svg must not
    // appear either.
    const std::vector<std::vector<std::string>> refused{
        {"atlas", "--out", target, "--format", "xml"},
        {"atlas", "--out", target, "--jobs", "0"},
        {"atlas", "--out", target, "--seat", "1"},
        {"atlas", "--out", target, "--lang", "fr"},
        {"atlas", "--out", target, "--reyes", "ocho"},
        {"atlas", "--out", target, "--to", "35.5"},
        {"atlas", "--out", target, "--chart", folder.file("sheet.svg")},
        {"atlas", "--chart", target, "--position", "both", "--seat", "1"},
        {"atlas", "--chart", target, "--position", "mano", "--seat", "1", "--format", "csv"},
    };
    for (const auto& args : refused) {
        std::ostringstream o;
        std::ostringstream e;
        // The refusal text is printed on failure because it tells which run of the list it was.
        EXPECT_EQ(cli::runCli(args, o, e), cli::kExitRefused) << e.str();
        EXPECT_EQ(testing::readFile(target), previous) << e.str();
        // A default directory_iterator is the end, so the distance counts the entries of the
        // folder. The target itself is the one allowed; a partial or temporary file beside it
        // would make two.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                                std::filesystem::directory_iterator()),
                  1)
            << e.str();
    }
}

// The chart is the sheet of the position and seat asked: its subtitle says them, for the two
// that are not the defaults.
TEST(AtlasChart, IsTheSheetOfThePositionAndSeatAsked) {
    const TemporaryFolder folder;
    const std::string svg = folder.file("sheet.svg");
    std::ostringstream o;
    std::ostringstream e;
    // Asserted, because the next step reads the file that this run has to write. --lang es fixes
    // the language of the sheet, which the Spanish subtitle below depends on.
    ASSERT_EQ(
        cli::runCli(
            {"atlas", "--chart", svg, "--position", "postre", "--seat", "2", "--lang", "es"}, o, e),
        0)
        << e.str();
    // Only the subtitle is searched for, so the rest of the sheet can change freely. "postre"
    // answers to --position and "jugador 2" to --seat, so ignoring either option would fail here.
    EXPECT_NE(testing::readFile(svg).find("Somos postre y yo soy el jugador 2 de la pareja"),
              std::string::npos);
}

}  // namespace
}  // namespace mus39
