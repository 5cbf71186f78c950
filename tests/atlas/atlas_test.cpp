// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <variant>

#include "atlas/atlas.h"
#include "atlas/files.h"
#include "atlas/page_data.h"
#include "atlas/run.h"
#include "cards/hand_table.h"
#include "report/json/json_value.h"
#include "report/page/sheet_page.h"
#include "report/sheet/sheet_file.h"
#include "report/svg/atlas_sheet.h"
#include "report/words/numbers.h"
#include "support/atlas_cases.h"
#include "support/files.h"
#include "support/hands.h"
#include "support/values.h"

namespace mus39 {
namespace {

using testing::expectCasesOfTheOwnHandAnalysis;
using testing::readFile;
using testing::same;
using testing::TemporaryFolder;

// Loops and card indexes here are int while containers index by size_t, so the cast is made in one
// place. i must not be negative: -1 would wrap to a huge index.
std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

// Random groups from a fixed seed, and the corners: the first and the last hand.
std::vector<AtlasGroup> sampleGroups(int count) {
    // The fixed seed makes a failure repeatable. The standard fixes the generator's numbers but
    // not how uniform_int_distribution maps them, so another standard library may draw other
    // groups.
    std::mt19937 random(39);
    // Both ends of this distribution are included, hence the - 1.
    std::uniform_int_distribution<int> index(0, kAtlasGroupCount - 1);
    std::vector<AtlasGroup> groups{{0, 2, Position::kPostre}, {kHandCount - 1, 1, Position::kMano}};
    // The two corners count towards count, so sampleGroups(5) adds three random groups and a count
    // below 2 still returns both corners. Draws are independent, so a group may come twice.
    while (static_cast<int>(groups.size()) < count) {
        groups.push_back(atlasGroup(index(random)));
    }
    return groups;
}

// Nothing is escaped, so the text must hold no quote or backslash of its own for the result to
// match a JSON string or a quoted CSV field.
std::string inQuotes(std::string_view text) {
    std::string out(1, '"');
    out.append(text);
    out.push_back('"');
    return out;
}

// Random cases of a parallel run against the own-hand analysis of the same hand, seat and
// position computed on its own, score by score.
TEST(Atlas, CasesEqualTheOwnHandAnalysis) {
    const std::vector<AtlasGroup> groups = sampleGroups(5);
    const AtlasRun run = runAtlas(groups, {.jobs = 2});
    ASSERT_EQ(run.cases.size(), groups.size() * kScoreCount);
    expectCasesOfTheOwnHandAnalysis(groups, run);
}

// The same in matches to 30 and 35, the groups of a run under several rules at once, each with as
// many cases as its match has scores (with 4 reyes: four_reyes_atlas_test.cpp).
TEST(Atlas, CasesOfShorterMatchesEqualTheOwnHandAnalysis) {
    const Rules thirty{Reyes::kEight, MatchTo::k30};
    const Rules thirtyFive{Reyes::kEight, MatchTo::k35};
    const auto handOf = [](const Hand& hand) {
        return static_cast<int>(std::find_if(allHands().begin(), allHands().end(),
                                             [&](const HandFacts& h) { return h.cards == hand; }) -
                                allHands().begin());
    };
    const std::vector<AtlasGroup> groups{
        {handOf({1, 5, 11, 12}), 1, Position::kMano, thirty},
        {handOf({4, 5, 12, 12}), 2, Position::kPostre, thirtyFive},
    };
    const AtlasRun run = runAtlas(groups, {.jobs = 2});
    ASSERT_EQ(run.cases.size(), 30u + 35u);
    expectCasesOfTheOwnHandAnalysis(groups, run);
}

// A match to 30 is the match to 40 with both teams 10 tantos further on: every case of the one at
// a score is the other's at 10 more, whatever the analysis says.
TEST(Atlas, AMatchTo30IsTheMatchTo40TenFurtherOn) {
    for (const AtlasGroup& group : sampleGroups(2)) {
        AtlasGroup thirty = group;
        thirty.rules.to = MatchTo::k30;
        const std::vector<AtlasCase> to40 = atlasGroupCases(group);
        const std::vector<AtlasCase> to30 = atlasGroupCases(thirty);
        ASSERT_EQ(to40.size(), 40u);
        ASSERT_EQ(to30.size(), 30u);
        for (std::size_t s = 0; s < to30.size(); ++s) {
            SCOPED_TRACE(::testing::Message() << atlasHandText(group) << " at " << s);
            const AtlasCase& a = to30[s];
            const AtlasCase& b = to40[s + 10];
            EXPECT_EQ(a.group, thirty);
            EXPECT_EQ(a.score, static_cast<int>(s));
            for (std::size_t o = 0; o < 3; ++o) {
                EXPECT_TRUE(same(a.opening[o], b.opening[o]));
            }
            EXPECT_EQ(a.best, b.best);
            EXPECT_TRUE(same(a.margin, b.margin));
            EXPECT_EQ(a.hasPlan, b.hasPlan);
            EXPECT_EQ(a.pares, b.pares);
            EXPECT_EQ(a.juego, b.juego);
        }
    }
}

// Whatever the number of threads, the same cases in the same places, and the same bytes in
// every format.
TEST(Atlas, SameFilesWhateverTheThreads) {
    const std::vector<AtlasGroup> groups = sampleGroups(4);
    const TemporaryFolder folder;
    std::vector<std::string> databases;
    std::vector<std::string> csvs;
    std::vector<std::string> jsons;
    for (const int jobs : {1, 3}) {
        const AtlasRun run = runAtlas(groups, {.jobs = jobs});
        ASSERT_FALSE(run.stopped);
        const auto path = folder.path() / ("jobs" + std::to_string(jobs) + ".sqlite");
        ASSERT_EQ(writeAtlasSqlite(path, run.cases).end, FileWrite::End::kWritten);
        databases.push_back(readFile(path));
        csvs.push_back(atlasCsv(run.cases));
        jsons.push_back(atlasJson(run.cases));
    }
    for (std::size_t i = 1; i < databases.size(); ++i) {
        EXPECT_TRUE(databases[i] == databases[0]) << "the database differs with more threads";
        EXPECT_EQ(csvs[i], csvs[0]);
        EXPECT_EQ(jsons[i], jsons[0]);
    }
}

TEST(Atlas, StopsWhenAskedAndReportsProgress) {
    const std::vector<AtlasGroup> groups = atlasGroupsOf(Position::kPostre, 2);
    std::atomic<bool> stop{false};
    std::vector<std::size_t> reports;
    // The first progress report raises the stop flag, so the run is cut short from inside its own
    // callback. Reports are asked for each millisecond so that one comes well before the groups
    // are finished.
    const AtlasRun run = runAtlas(groups, {.jobs = 2,
                                           .stop = &stop,
                                           .progress =
                                               [&](std::size_t done) {
                                                   // The vector has no lock, so this relies on the
                                                   // progress calls coming one at a time. It is read
                                                   // only after runAtlas has returned.
                                                   reports.push_back(done);
                                                   stop.store(true);
                                               },
                                           .every = std::chrono::milliseconds(1)});
    EXPECT_TRUE(run.stopped);
    // A stopped run hands back no partial cases: callers can tell it by the flag and never see a
    // half-filled vector.
    EXPECT_TRUE(run.cases.empty());
    ASSERT_FALSE(reports.empty());
    // Progress counts cases, not groups, hence the factor kScoreCount. A last report equal to the
    // total would mean that the stop had no effect.
    EXPECT_LT(reports.back(), groups.size() * kScoreCount);
    EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
}

// The three formats carry the same columns and values; what a score does not offer is NULL.
TEST(Atlas, EveryFormatCarriesTheSameColumns) {
    const AtlasGroup group{0, 1, Position::kMano};  // 1,1,1,1
    const std::vector<AtlasCase> all = atlasGroupCases(group);
    const std::vector<AtlasCase> cases{all[20], all[38], all[39]};
    const TemporaryFolder folder;
    const auto path = folder.path() / "cases.sqlite";
    ASSERT_EQ(writeAtlasSqlite(path, cases).end, FileWrite::End::kWritten);

    std::string header;
    for (const AtlasColumn& column : kAtlasColumns) {
        header += header.empty() ? "" : ",";
        header += column.name;
    }
    const std::string csv = atlasCsv(cases);
    EXPECT_EQ(csv.substr(0, csv.find('\n')), header);

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* s = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT * FROM cases ORDER BY rowid", -1, &s, nullptr),
              SQLITE_OK);
    std::istringstream csvLines(csv);
    std::string line;
    std::getline(csvLines, line);
    const Json json = Json::parse(atlasJson(cases));
    ASSERT_EQ(json["cases"].size(), cases.size());
    for (std::size_t n = 0; n < cases.size(); ++n) {
        ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
        ASSERT_EQ(sqlite3_column_count(s), static_cast<int>(kAtlasColumns.size()));
        std::string row;
        Json object = Json::object();
        for (int i = 0; i < sqlite3_column_count(s); ++i) {
            const char* name = kAtlasColumns[at(i)].name;
            EXPECT_STREQ(sqlite3_column_name(s, i), name);
            std::string cell;
            Json value = nullptr;
            switch (sqlite3_column_type(s, i)) {
                case SQLITE_INTEGER:
                    value = sqlite3_column_int64(s, i);
                    cell = std::to_string(sqlite3_column_int64(s, i));
                    break;
                case SQLITE_FLOAT:
                    value = sqlite3_column_double(s, i);
                    cell = formatShortest(sqlite3_column_double(s, i));
                    break;
                case SQLITE_TEXT: {
                    const std::string t(reinterpret_cast<const char*>(sqlite3_column_text(s, i)));
                    value = t;
                    cell = t.find(',') == std::string::npos ? t : inQuotes(t);
                    break;
                }
                default:
                    break;
            }
            row += i == 0 ? "" : ",";
            row += cell;
            object[name] = value;
        }
        std::getline(csvLines, line);
        EXPECT_EQ(line, row);
        // The same columns in the same order, and every value the same to the bit.
        EXPECT_EQ(json["cases"][n].dump(), object.dump());
    }
    sqlite3_finalize(s);

    // At 20 everything is offered; at 38 no Esperar and no Pares or Juego stage; at 39 Mayor
    // alone, with no margin.
    const auto nulls = [&](int score) {
        const std::string sql =
            "SELECT mayor IS NULL, esperar IS NULL, pequena IS NULL, margin IS NULL, "
            "pares_no IS NULL, juego_sisi IS NULL, best FROM cases WHERE score = " +
            std::to_string(score);
        sqlite3_stmt* q = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &q, nullptr), SQLITE_OK);
        EXPECT_EQ(sqlite3_step(q), SQLITE_ROW);
        std::string flags;
        for (int i = 0; i < 6; ++i) {
            flags += sqlite3_column_int(q, i) != 0 ? 'N' : '.';
        }
        flags += std::string(" ") + reinterpret_cast<const char*>(sqlite3_column_text(q, 6));
        sqlite3_finalize(q);
        return flags;
    };
    EXPECT_EQ(nulls(20).substr(0, 6), "......");
    EXPECT_EQ(nulls(38).substr(0, 6), ".N..NN");
    EXPECT_EQ(nulls(39), ".NNNNN mayor");
    sqlite3_close(db);
}

// Each plan under the name of what the partner declares: pares_no and pares_si the Pares plans
// when he has no pares and when he has them, juego_XY the Juego plans when his pares are X and
// his juego Y (no or sí), whatever the file. Over hands whose plans differ from one declaration to
// another, so that one written under another's name shows.
TEST(Atlas, EachPlanUnderItsDeclarationsName) {
    const std::array<const char*, 2> kDeclared{"no", "si"};
    int differing = 0;
    for (const AtlasGroup& group : sampleGroups(6)) {
        const std::vector<AtlasCase> cases = atlasGroupCases(group);
        const Json json = Json::parse(atlasJson(cases));
        ASSERT_EQ(json["cases"].size(), cases.size());
        for (std::size_t n = 0; n < cases.size(); ++n) {
            const AtlasCase& c = cases[n];
            const Json& row = json["cases"][n];
            EXPECT_EQ(row["seat"], group.seat);
            EXPECT_EQ(row["position"], positionName(group.position));
            EXPECT_EQ(row["score"], c.score);
            if (!c.hasPlan) {
                EXPECT_TRUE(row["pares_no"].is_null());
                continue;
            }
            for (std::size_t pares = 0; pares < 2; ++pares) {
                EXPECT_EQ(row[std::string("pares_") + kDeclared[pares]],
                          atlasPlanText(c.pares[pares]));
                for (std::size_t juego = 0; juego < 2; ++juego) {
                    EXPECT_EQ(row[std::string("juego_") + kDeclared[pares] + kDeclared[juego]],
                              atlasPlanText(c.juego[2 * pares + juego]));
                }
            }
            differing += c.pares[0] != c.pares[1] && c.juego[0] != c.juego[3] ? 1 : 0;
        }
    }
    EXPECT_GT(differing, 0);
}

// The page's file, read back as the page reads it (docs/atlas.md), from cases made up for it.
TEST(Atlas, PageDataReadsBack) {
    std::vector<AtlasCase> cases(kAtlasCaseCount);
    for (int i = 0; i < kAtlasCaseCount; ++i) {
        AtlasCase& c = cases[at(i)];
        c.group = atlasGroup(i / kScoreCount);
        c.score = i % kScoreCount;
        c.best = static_cast<std::uint8_t>(1 + i % 7);
        c.margin = c.score == kMaxScore ? NAN : (i % 1000) / 9999.0;
    }
    const std::string data = atlasPageData(cases);
    const auto u8 = [&](std::size_t offset) { return static_cast<unsigned char>(data.at(offset)); };
    const auto u16 = [&](std::size_t offset) { return u8(offset) | (u8(offset + 1) << 8); };
    ASSERT_EQ(data.substr(0, 8), "MUS39ATL");
    EXPECT_EQ(u8(8), kSheetFileVersion);
    EXPECT_EQ(u8(9), kScoreCount);
    EXPECT_EQ(u16(10), kHandCount);
    const std::size_t groupCount = u8(12);
    ASSERT_EQ(groupCount, sheetGroups().size());
    EXPECT_EQ(u8(13), 8);   // reyes
    EXPECT_EQ(u8(14), 40);  // the match
    std::size_t offset = 15;
    std::vector<Hand> rows;
    for (std::size_t g = 0; g < groupCount; ++g) {
        EXPECT_EQ(u8(offset), sheetGroups()[g].reyes);
        EXPECT_EQ(u8(offset + 1), sheetGroups()[g].ases);
        offset += 4;
    }
    for (int row = 0; row < kHandCount; ++row, offset += 4) {
        rows.push_back({u8(offset), u8(offset + 1), u8(offset + 2), u8(offset + 3)});
    }
    const std::size_t bests = offset;
    const std::size_t margins = (bests + kAtlasCaseCount + 1) / 2 * 2;
    ASSERT_EQ(data.size(), margins + 2 * kAtlasCaseCount);
    // Spot checks: every table, rows at both ends and between, every score.
    for (int table = 0; table < 4; ++table) {
        for (const int row : {0, 1, 163, kHandCount - 1}) {
            const auto hand =
                std::find_if(allHands().begin(), allHands().end(),
                             [&](const HandFacts& h) { return h.cards == rows[at(row)]; });
            ASSERT_NE(hand, allHands().end());
            const int group = table * kHandCount + static_cast<int>(hand - allHands().begin());
            for (int score = 0; score < kScoreCount; ++score) {
                const AtlasCase& c = cases[at(group * kScoreCount + score)];
                const std::size_t cell = at((table * kHandCount + row) * kScoreCount + score);
                EXPECT_EQ(u8(bests + cell) & 7, c.best);
                EXPECT_EQ((u8(bests + cell) >> 3) - 1, sheetShade(c.margin));
                const int margin = u16(margins + 2 * cell);
                EXPECT_EQ(margin,
                          std::isnan(c.margin) ? kSheetNoMargin : std::lround(c.margin * 10000.0));
            }
        }
    }
    // The page's module reads every case back, from the whole file and from its compact form.
    const std::optional<SheetData> whole = readSheetFile(data);
    const std::optional<SheetData> compact = readSheetFile(compactSheetFile(data));
    ASSERT_TRUE(whole && compact);
    EXPECT_EQ(whole->hands, rows);
    EXPECT_EQ(whole->openings, compact->openings);
    EXPECT_TRUE(compact->margins.empty());
    for (std::size_t cell = 0; cell < at(kAtlasCaseCount); ++cell) {
        ASSERT_EQ(whole->openings[cell], u8(bests + cell)) << cell;
        ASSERT_EQ(whole->margins[cell], u16(margins + 2 * cell)) << cell;
    }
    EXPECT_FALSE(readSheetFile(data.substr(0, data.size() - 1)));
    EXPECT_FALSE(readSheetFile(std::string("MUS39ATX") + data.substr(8)));
}

TEST(AtlasSheet, OrderGroupsEveryHandOnce) {
    std::vector<int> order = sheetOrder();
    ASSERT_EQ(order.size(), at(kHandCount));
    // Once sorted, the order must be exactly 0, 1, 2 and so on, which rules out missing, repeated
    // and out-of-range hands together.
    std::sort(order.begin(), order.end());
    for (int i = 0; i < kHandCount; ++i) {
        EXPECT_EQ(order[at(i)], i);
    }
    // Most reyes first; among as many reyes, fewest ases first; within a group pares before
    // medias before duples.
    const std::vector<SheetGroup>& groups = sheetGroups();
    // Four cards allow 5 + 4 + 3 + 2 + 1 = 15 pairs of reyes and ases counts, so no pair lacks a
    // group.
    EXPECT_EQ(groups.size(), 15U);
    for (std::size_t g = 1; g < groups.size(); ++g) {
        // Negating reyes turns "most first" into an ascending key. The comparison below is strict,
        // so two groups with the same counts also fail.
        const auto key = [](const SheetGroup& s) { return std::pair(-s.reyes, s.ases); };
        EXPECT_LT(key(groups[g - 1]), key(groups[g]));
    }
    for (const SheetGroup& g : groups) {
        EXPECT_TRUE(std::is_sorted(g.hands.begin(), g.hands.end(), [](int a, int b) {
            return allHands()[at(a)].tantosPares < allHands()[at(b)].tantosPares;
        }));
    }
    EXPECT_EQ(allHands()[at(sheetOrder().front())].cards, (Hand{12, 12, 12, 12}));
    EXPECT_EQ(allHands()[at(sheetOrder().back())].cards, (Hand{1, 1, 1, 1}));

    // The label goes from the highest card down whatever the order given: 10,12,11,12 becomes R,
    // R, C, S.
    EXPECT_EQ(sheetHandLabel({10, 12, 11, 12}, Language::kSpanish), "RRCS");
    EXPECT_EQ(sheetHandLabel({1, 4, 5, 6}, Language::kEnglish), "654A");
    EXPECT_EQ(sheetShade(NAN), -1);
    EXPECT_EQ(sheetShade(0.0), 0);
    EXPECT_EQ(sheetShade(0.0099), 0);
    // A limit belongs to the shade above it: 0.0099 is still shade 0 and 0.01 is already 1.
    EXPECT_EQ(sheetShade(0.01), 1);
    EXPECT_EQ(sheetShade(0.25), 3);
}

TEST(AtlasSheet, OneRowPerHandAndTheLegend) {
    AtlasSheet sheet;
    sheet.position = Position::kPostre;
    sheet.seat = 2;
    for (auto& row : sheet.cells) {
        for (int score = 0; score < kScoreCount; ++score) {
            // One margin throughout and a single change of opening at 20 leave two fills per row.
            // The first covers scores 0 to 19, 20 columns of 11 units, which is the width of 220
            // sought at the end.
            row[at(score)] = {openingBit(score < 20 ? Opening::kEsperar : Opening::kMayor), 0.05};
        }
    }
    const std::string svg = atlasSheetSvg(sheet, styleOf(Language::kSpanish));
    std::size_t rows = 0;
    for (std::size_t p = svg.find("class=\"hand\""); p != std::string::npos;
         p = svg.find("class=\"hand\"", p + 1)) {
        ++rows;
    }
    EXPECT_EQ(rows, at(kHandCount));
    EXPECT_NE(svg.find("width=\"210mm\" height=\"297mm\""), std::string::npos);
    EXPECT_NE(svg.find("La chuleta del 39"), std::string::npos);
    EXPECT_NE(svg.find("Somos postre y yo soy el jugador 2"), std::string::npos);
    EXPECT_NE(svg.find("data-hand=\"12,12,12,12\""), std::string::npos);
    // Equal neighbours are drawn as one run: two per row here.
    EXPECT_NE(svg.find("width=\"220\" height"), std::string::npos);
}

// The attribute `name` of the tag that starts at `tag`; empty when it has none.
std::string attribute(std::string_view svg, std::size_t tag, std::string_view name) {
    const std::size_t end = svg.find('>', tag);
    // The leading space keeps width from matching inside stroke-width, and the =" keeps fill from
    // matching fill-opacity.
    const std::string key = " " + std::string(name) + "=\"";
    const std::size_t at = svg.find(key, tag);
    // The search runs on past the tag, so a match beyond its > belongs to a later element and
    // counts as absent.
    if (at == std::string_view::npos || at > end) {
        return {};
    }
    const std::size_t from = at + key.size();
    return std::string(svg.substr(from, svg.find('"', from) - from));
}

// The text of the element whose tag starts at `tag`, up to the next tag.
std::string content(std::string_view svg, std::size_t tag) {
    const std::size_t from = svg.find('>', tag) + 1;
    return std::string(svg.substr(from, svg.find('<', from) - from));
}

// The printable sheet's fill of a cell, as one key: colour and opacity ("1.00" when not given).
std::string fillKey(std::string_view svg, std::size_t rect) {
    const std::string opacity = attribute(svg, rect, "fill-opacity");
    return attribute(svg, rect, "fill") + " " + (opacity.empty() ? "1.00" : opacity);
}

// The page's Chuleta and the printable sheet show the same thing: for every row, the page's label
// and marks are those the sheet prints, and the class of each of its cells is the colour and shade
// the sheet fills the cell with, read through the two legends. Made-up cells, so that every opening
// in every shade, ties and cells without a choice all come up.
void expectPageAndPrintedSheetAgree(const Rules& rules) {
    AtlasSheet sheet = atlasSheetOf(rules, Position::kPostre, 2);
    const int hands = handCount(rules.reyes);
    const int scores = rivalScoreCount(rules);
    const int last = scores - 1;
    const std::uint8_t choices[] = {
        openingBit(Opening::kMayor), openingBit(Opening::kEsperar), openingBit(Opening::kPequena),
        static_cast<std::uint8_t>(openingBit(Opening::kMayor) | openingBit(Opening::kPequena))};
    const double margins[] = {0.004, 0.02, 0.05, 0.31, 0.0, 0.0999, 0.01};
    for (int h = 0; h < hands; ++h) {
        for (int score = 0; score < scores; ++score) {
            const int i = h + 7 * score;
            sheet.cells[at(h)][at(score)] = {choices[at(i % 4)],
                                             score == last ? NAN : margins[at(i / 4 % 7)]};
        }
    }
    const std::optional<SheetData> data = readSheetFile(sheetFile(
        [&](int table, int row, int score) {
            const SheetCell& cell = sheet.cells[at(sheetOrder(rules.reyes)[at(row)])][at(score)];
            return table == sheetTable(sheet.position, sheet.seat)
                       ? SheetCase{cell.best, cell.margin}
                       : SheetCase{};
        },
        rules));
    ASSERT_TRUE(data);
    Request request;
    request.question = Question::kSheet;
    request.position = sheet.position;
    request.seat = sheet.seat;
    request.rules = rules;

    for (const Language l : kLanguages) {
        SCOPED_TRACE(languageCode(l));
        const std::string svg = atlasSheetSvg(sheet, styleOf(l));
        const Json page = sheetPageJson(*data, request, l);
        const Json& legend = page["legend"];

        // Each fill of the sheet's legend, by the class the page's legend gives the same thing.
        const std::size_t legendStart = svg.find("<g class=\"legend\"");
        const std::string_view legendSvg =
            std::string_view(svg).substr(legendStart, svg.find("</g>", legendStart) - legendStart);
        std::map<std::string, std::string> classOf;
        for (const Json& opening : legend["openings"]) {
            const std::size_t name =
                legendSvg.find(">" + opening["name"].get<std::string>() + "</text>");
            ASSERT_NE(name, std::string_view::npos) << opening["name"];
            const std::string colour = attribute(legendSvg, legendSvg.rfind("<text", name), "fill");
            std::size_t rect = legendSvg.find("<rect", name);
            for (int shade = 0; shade < 4; ++shade, rect = legendSvg.find("<rect", rect + 1)) {
                ASSERT_EQ(attribute(legendSvg, rect, "fill"), colour);
                classOf[fillKey(legendSvg, rect)] =
                    opening["class"].get<std::string>() + std::to_string(shade);
            }
        }
        for (const char* other : {"tie", "none"}) {
            const std::size_t name =
                legendSvg.find(">" + legend[other].get<std::string>() + "</text>");
            ASSERT_NE(name, std::string_view::npos) << other;
            classOf[fillKey(legendSvg, legendSvg.rfind("<rect", name))] = other;
        }
        ASSERT_EQ(classOf.size(), 3u * 4u + 2u);

        std::size_t rows = 0;
        for (const Json& group : page["groups"]) {
            EXPECT_NE(svg.find("font-weight=\"bold\">" + group["title"].get<std::string>() + "<"),
                      std::string::npos)
                << group["title"];
            for (const Json& row : group["rows"]) {
                ++rows;
                const Hand hand = row["hand"].get<Hand>();
                SCOPED_TRACE(testing::handText(hand));
                const std::size_t g =
                    svg.find("<g class=\"hand\" data-hand=\"" + testing::handText(hand) + "\"");
                ASSERT_NE(g, std::string::npos);
                const std::size_t label = svg.find("<text", g);
                const std::size_t marks = svg.find("<text", label + 1);
                EXPECT_EQ(row["label"], content(svg, label));
                EXPECT_EQ(row["marks"], content(svg, marks));
                // The cells, drawn as runs of equal fills from score 0 on across the row's width.
                std::vector<std::pair<int, std::string>> runs;
                int rowWidth = 0;
                const std::size_t end = svg.find("</g>", g);
                for (std::size_t rect = svg.find("<rect", g); rect < end;
                     rect = svg.find("<rect", rect + 1)) {
                    runs.emplace_back(std::stoi(attribute(svg, rect, "width")),
                                      classOf.at(fillKey(svg, rect)));
                    rowWidth += runs.back().first;
                }
                std::vector<std::string> drawn;
                for (const auto& [width, cellClass] : runs) {
                    drawn.insert(drawn.end(), at(width * scores / rowWidth), cellClass);
                }
                EXPECT_EQ(row["classes"], Json(drawn));
            }
        }
        EXPECT_EQ(rows, at(hands));
    }
}

TEST(AtlasSheet, PageAndPrintedSheetAgree) {
    expectPageAndPrintedSheetAgree(kStandardRules);
}

// With 4 reyes the sheet takes two pages; in a match to 30, thirty columns.
TEST(AtlasSheet, PageAndPrintedSheetAgreeUnderOtherRules) {
    expectPageAndPrintedSheetAgree({Reyes::kFour, MatchTo::k30});
}

}  // namespace
}  // namespace mus39
