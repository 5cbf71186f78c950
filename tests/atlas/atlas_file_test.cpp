// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The command's atlas files as a user gets them, with the built program (long: each run computes
// the atlas or a quarter of it; release tree only):
//   - a target that already exists is replaced whole: a hard link to the old file keeps the old
//     bytes (the new file was renamed over the target, never written through it), and nothing of
//     the old content is left in the new one;
//   - the CSV of the whole atlas agrees, case for case, with what the page reads from the build's
//     atlas.bin (report/sheet/sheet_file.h, report/page/sheet_page.h): best openings, the shade of
//     the margin, the margin and the cell's class;
//   - the printable sheet of a match to 30 is the sheet drawn from that file's cases at the
//     match's scores, byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "report/page/sheet_page.h"
#include "report/sheet/sheet_file.h"
#include "report/svg/atlas_sheet.h"
#include "solver/position.h"
#include "support/files.h"
#include "support/hands.h"
#include "support/process.h"

namespace mus39 {
namespace {

using testing::readFile;
using testing::TemporaryFolder;

constexpr int kCases = 2 * 2 * kHandCount * kScoreCount;

// The command's fields of one line, the quotes of a quoted field taken off.
std::vector<std::string> csvFields(const std::string& line) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (const char c : line) {
        if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        out.push_back(line);
    }
    return out;
}

// Runs the command on a target that exists and is also reachable by a second hard link, and
// checks that the link still holds the old bytes and that nothing else is left in the folder.
std::string replacing(const TemporaryFolder& folder, const std::string& name,
                      const std::string& old, const std::string& options) {
    const std::string target = folder.file(name);
    const std::string link = folder.file("old-" + name);
    testing::writeFile(target, old);
    std::filesystem::create_hard_link(target, link);
    const testing::ProcessRun r = testing::runProcess(std::string(MUS39_BINARY) + " atlas " +
                                                      options + " '" + target + "' 2>/dev/null");
    EXPECT_EQ(r.status, 0) << options;
    // Compared, not printed: the files are megabytes long.
    EXPECT_TRUE(readFile(link) == old) << "the old file was written through: " << name;
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        ++files;
    }
    EXPECT_EQ(files, 2u) << "a file in progress was left beside " << name;
    return readFile(target);
}

TEST(AtlasFile, SheetReplacesAnExistingFile) {
    const TemporaryFolder folder;
    const std::string old(400'000, 'x');  // longer than the sheet
    const std::string svg =
        replacing(folder, "sheet.svg", old, "--position postre --seat 2 --jobs 2 --chart");
    EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
    EXPECT_EQ(svg.size() - svg.rfind("</svg>\n"), 7u);
    EXPECT_EQ(svg.find('x' + std::string(100, 'x')), std::string::npos);
}

// The CSV's opening bits, by the page's order: mayor 1, esperar 2, pequena 4.
int bestBits(const std::string& best) {
    int bits = 0;
    std::istringstream in(best);
    for (std::string key; std::getline(in, key, ',');) {
        bits |= key == "mayor" ? 1 : key == "esperar" ? 2 : key == "pequena" ? 4 : 64;
    }
    return bits;
}

// The sheet's shade of a margin in percentage points: under 1, 1 to 3, 3 to 10, 10 or more.
int shadeOf(double margin) {
    const double points = 100 * margin;
    return points >= 10 ? 3 : points >= 3 ? 2 : points >= 1 ? 1 : 0;
}

TEST(AtlasFile, CsvReplacesAnExistingFileAndIsWhatThePageReads) {
    const TemporaryFolder folder;
    // An atlas of an older build, longer than the new one: its rows must not survive.
    std::string old = "hand,seat,position,score,mayor,esperar,pequena,best,margin\n";
    for (int i = 0; i < 3 * kCases; ++i) {
        old += "\"1,1,1,1\",1,mano,0,0.5,0.5,0.5,\"mayor,esperar,pequena\",0,leftover\n";
    }
    const std::string csv = replacing(folder, "atlas.csv", old, "--format csv --jobs 2 --out");
    ASSERT_LT(csv.size(), old.size()) << "a leftover would not show";
    const std::vector<std::string> rows = lines(csv);
    ASSERT_EQ(rows.size(), 1u + kCases);
    EXPECT_EQ(csv.find("leftover"), std::string::npos);
    const std::vector<std::string> header = csvFields(rows[0]);
    ASSERT_EQ(header.size(), 15u);
    const auto column = [&](const char* name) {
        return static_cast<std::size_t>(std::find(header.begin(), header.end(), name) -
                                        header.begin());
    };
    const std::size_t hand = column("hand");
    const std::size_t seat = column("seat");
    const std::size_t position = column("position");
    const std::size_t score = column("score");
    const std::size_t best = column("best");
    const std::size_t margin = column("margin");
    ASSERT_LT(margin, header.size());

    // The command's cases, by (position, seat, hand, score).
    std::map<std::tuple<std::string, int, std::string, int>, std::vector<std::string>> cases;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        std::vector<std::string> f = csvFields(rows[i]);
        ASSERT_EQ(f.size(), header.size()) << rows[i];
        auto key = std::tuple{f[position], std::stoi(f[seat]), f[hand], std::stoi(f[score])};
        cases.emplace(std::move(key), std::move(f));
    }
    ASSERT_EQ(cases.size(), static_cast<std::size_t>(kCases));

    const std::optional<SheetData> data = readSheetFile(readFile(MUS39_WEB_ATLAS));
    ASSERT_TRUE(data) << MUS39_WEB_ATLAS << " is not the page's atlas";
    ASSERT_EQ(data->hands.size(), static_cast<std::size_t>(kHandCount));
    const char letters[] = {'m', 'e', 'q'};
    int compared = 0;
    for (const Position p : {Position::kMano, Position::kPostre}) {
        for (const int s : {1, 2}) {
            Request request;
            request.question = Question::kSheet;
            request.position = p;
            request.seat = s;
            const Json page = sheetPageJson(*data, request, Language::kSpanish);
            for (const Json& group : page["groups"]) {
                for (const Json& row : group["rows"]) {
                    const int r = row["row"].get<int>();
                    const std::string text = testing::handText(row["hand"].get<Hand>());
                    for (int sc = 0; sc < kScoreCount; ++sc) {
                        SCOPED_TRACE(::testing::Message() << positionName(p) << " seat " << s << " "
                                                          << text << " at " << sc);
                        const auto found = cases.find({positionName(p), s, text, sc});
                        ASSERT_NE(found, cases.end());
                        const std::vector<std::string>& c = found->second;
                        const int bits = bestBits(c[best]);
                        const bool hasMargin = !c[margin].empty();
                        const double m = hasMargin ? std::stod(c[margin]) : NAN;
                        const int shade = hasMargin ? shadeOf(m) : -1;

                        const std::size_t i = data->caseIndex(sheetTable(p, s), r, sc);
                        EXPECT_EQ(data->openings[i] & 7, bits);
                        EXPECT_EQ((data->openings[i] >> 3) - 1, shade);
                        EXPECT_EQ(data->margins[i],
                                  hasMargin ? std::lround(m * 10'000) : kSheetNoMargin);

                        const std::size_t at = static_cast<std::size_t>(sc);
                        const bool tie = (bits & (bits - 1)) != 0;
                        const int one = bits == 1 ? 0 : bits == 2 ? 1 : 2;
                        EXPECT_EQ(row["best"][at], bits);
                        EXPECT_EQ(row["classes"][at],
                                  tie          ? "tie"
                                  : !hasMargin ? "none"
                                               : std::string{letters[one]} + std::to_string(shade));
                        EXPECT_EQ(row["margins"][at],
                                  hasMargin ? Json(std::lround(m * 10'000)) : Json(nullptr));
                        cases.erase(found);
                        ++compared;
                    }
                }
            }
        }
    }
    EXPECT_EQ(compared, kCases);
    EXPECT_TRUE(cases.empty());
}

// The command's sheet of a match to 30, computed now from the analyses of its own scores, and the
// sheet drawn from the page's to-40 data at standard scores 10 to 39: the same drawing. A cell's
// fill is its best openings and their margin's shade, which the data holds.
TEST(AtlasFile, SheetOfAMatchTo30IsThePageDataFromTen) {
    const TemporaryFolder folder;
    const std::string target = folder.file("sheet.svg");
    const testing::ProcessRun r = testing::runProcess(
        std::string(MUS39_BINARY) + " atlas --to 30 --position postre --seat 2 " +
        "--lang en --jobs 2 --chart '" + target + "' 2>/dev/null");
    ASSERT_EQ(r.status, 0);
    const std::optional<SheetData> data = readSheetFile(readFile(MUS39_WEB_ATLAS));
    ASSERT_TRUE(data);
    ASSERT_EQ(data->rules, kStandardRules);
    const Rules rules{Reyes::kEight, MatchTo::k30};
    AtlasSheet sheet = atlasSheetOf(rules, Position::kPostre, 2);
    for (int row = 0; row < kHandCount; ++row) {
        for (int score = 0; score < 30; ++score) {
            const std::uint8_t cell =
                data->openings[data->caseIndex(sheetTable(Position::kPostre, 2), row, score + 10)];
            const int shade = (cell >> 3) - 1;
            // A margin in the middle of its shade: under 1, 1 to 3, 3 to 10, 10 or more points.
            const double margins[] = {0.005, 0.02, 0.05, 0.2};
            sheet.cells[static_cast<std::size_t>(sheetOrder()[static_cast<std::size_t>(row)])]
                       [static_cast<std::size_t>(score)] = {
                static_cast<std::uint8_t>(cell & 7U),
                shade < 0 ? NAN : margins[static_cast<std::size_t>(shade)]};
        }
    }
    EXPECT_TRUE(readFile(target) == atlasSheetSvg(sheet, styleOf(Language::kEnglish)))
        << "the command's sheet of a match to 30 is not the page's data from 10 on";
}

}  // namespace
}  // namespace mus39
