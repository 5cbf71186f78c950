// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The 8-reyes match-win table as `mus39 table --check` derives it: the built-in table against the
// map applied once, on the analysis the derivation's tests share (support/every_deal.h); then the
// command's own run, which analyses every deal itself, for a match to 30. About 3 s of two cores
// for the answer and 6 s for the command; optimised builds only, as the derivation's tests.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cli/cli.h"
#include "report/answer/table_answer.h"
#include "report/json/table_json.h"
#include "report/svg/table_chart.h"
#include "report/text/table_text.h"
#include "support/every_deal.h"
#include "support/files.h"
#include "support/process.h"

namespace mus39 {
namespace {

struct Checked {
    std::vector<std::pair<TableStage, std::pair<int, int>>> progress;
    TableAnswer answer;
};

const Checked& checked() {
    static const Checked c = [] {
        Checked r;
        r.answer =
            derivedTableAnswer({kStandardRules, TableDerivation::kAppliedOnce},
                               testing::everyDeal(), 2, [&](TableStage stage, int done, int total) {
                                   r.progress.push_back({stage, {done, total}});
                               });
        return r;
    }();
    return c;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The built-in table is the map's fixed point but for 24 entries: 21 one float step above it,
// and three by more, the two Mano entries at 30 and 31 by about a percentage point.
TEST(TableDerivation, TheBuiltInTableAgainstTheMapAppliedOnce) {
    const TableAnswer& a = checked().answer;
    ASSERT_EQ(a.rows.size(), 40u);
    EXPECT_EQ(a.entries, 80);
    EXPECT_EQ(a.departing, 24);
    int oneStep = 0;
    for (const TableRow& row : a.rows) {
        for (const Position column : {Position::kMano, Position::kPostre}) {
            const TableEntry& e = row.of(column);
            oneStep += !e.same && e.derived == std::nextafter(e.builtIn, 0.0f) ? 1 : 0;
        }
    }
    EXPECT_EQ(oneStep, 21);
    EXPECT_NEAR(a.rows[30].mano.difference, -0.0104, 5e-5);
    EXPECT_NEAR(a.rows[31].mano.difference, -0.0101, 5e-5);
    EXPECT_NEAR(a.rows[32].postre.difference, -2.66e-5, 5e-8);
    ASSERT_TRUE(a.largest);
    EXPECT_EQ(a.largest->column, Position::kMano);
    EXPECT_EQ(a.largest->score, 30);
    // At 38 and 39 no entry is read: the analysis gives the built-in entries there.
    for (const int score : {38, 39}) {
        EXPECT_TRUE(a.rows[static_cast<std::size_t>(score)].mano.same);
        EXPECT_TRUE(a.rows[static_cast<std::size_t>(score)].postre.same);
    }
    // The entries' progress, one call per entry, after the deals already analysed.
    const auto& progress = checked().progress;
    ASSERT_EQ(progress.size(), 80u);
    for (std::size_t i = 0; i < progress.size(); ++i) {
        EXPECT_EQ(progress[i].first, TableStage::kEntries);
        EXPECT_EQ(progress[i].second, (std::pair{static_cast<int>(i) + 1, 80}));
    }

    const std::vector<std::string> csv = linesOf(tableCsv(a));
    ASSERT_EQ(csv.size(), 41u);  // every entry, after the header
    EXPECT_EQ(csv[31], "30,0.873545527,0.884281397");
    const std::string text = tableText(a, {Language::kEnglish, '.'});
    EXPECT_TRUE(
        text.ends_with("24 of 80 entries depart from the built-in table; the largest: "
                       "mano at 30, -0.0104.\n"))
        << text;
    const Json json = tableJson(a);
    EXPECT_EQ(json["departing"], 24);
    EXPECT_EQ(json["largest"]["column"], "mano");
    EXPECT_EQ(json["scores"][31]["mano"]["derived"], 0.853196979);
}

// The command, as a user runs it for a match to 30: the same entries derived once, at the
// scores the players count (the entries 10 to 39 at 0 to 29), and the chart beside them.
TEST(TableDerivation, TheCommandForAMatchTo30) {
    const testing::TemporaryFolder folder;
    const std::string svg = folder.file("table.svg");
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(cli::runCli({"table", "--check", "--to", "30", "--format", "csv", "--svg", svg,
                           "--jobs", "2"},
                          out, err),
              0)
        << err.str();
    EXPECT_EQ(err.str(), "");  // no progress off a terminal
    const std::vector<std::string> lines = linesOf(out.str());
    ASSERT_EQ(lines.size(), 31u);
    EXPECT_EQ(lines[0], "score,mano,postre");
    const std::vector<std::string> whole = linesOf(tableCsv(checked().answer));
    for (int score = 0; score < 30; ++score) {
        const std::string& at40 = whole[static_cast<std::size_t>(score + 10 + 1)];
        const std::string& got = lines[static_cast<std::size_t>(score + 1)];
        EXPECT_EQ(got.substr(0, got.find(',')), std::to_string(score));
        EXPECT_EQ(got.substr(got.find(',')), at40.substr(at40.find(',')));
    }
    const testing::ProcessRun parsed = testing::runProcess("xmllint --noout '" + svg + "' 2>&1");
    EXPECT_EQ(parsed.status, 0) << parsed.out;
    const std::string chart = testing::readFile(svg);
    EXPECT_NE(chart.find("Rules: 8 reyes, to 30 · 19 of 60 entries depart"), std::string::npos);
}

}  // namespace
}  // namespace mus39
