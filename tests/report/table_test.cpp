// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The match-win table's answer and its writers, on tables made by hand from the built-in one:
// which entries depart, by how much, the largest, the rows of a shorter match, and each form
// the command writes. The derivation itself is the release build's (derivation_tests).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "report/answer/table_answer.h"
#include "report/json/table_json.h"
#include "report/svg/table_chart.h"
#include "report/text/table_text.h"

namespace mus39 {
namespace {

const MatchWinColumns& builtIn() {
    return builtInMatchWinColumns();
}

// The built-in table with some entries moved: a quarter off entries from 0.75 up stays in the
// same binade, so the difference is exactly -0.25; a float step up from [0.5, 1) is 2^-24.
struct Moved {
    Position column;
    int score;
    enum { kQuarterDown, kStepUp } how;
};
MatchWinColumns movedTable(const std::vector<Moved>& moves) {
    MatchWinColumns t = builtIn();
    for (const Moved& m : moves) {
        float& e = t.of(m.column)[static_cast<std::size_t>(m.score)];
        e = m.how == Moved::kQuarterDown ? e - 0.25f : std::nextafter(e, 2.0f);
    }
    return t;
}

const TableQuestion kCheck{kStandardRules, TableDerivation::kAppliedOnce};

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::size_t count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++n;
    }
    return n;
}

TEST(TableAnswer, WhichEntriesDepartAndByHowMuch) {
    const TableAnswer a = tableAnswer(kCheck, builtIn(),
                                      movedTable({{Position::kMano, 30, Moved::kQuarterDown},
                                                  {Position::kPostre, 32, Moved::kStepUp}}));
    ASSERT_EQ(a.rows.size(), 40u);
    EXPECT_EQ(a.entries, 80);
    EXPECT_EQ(a.departing, 2);
    for (const TableRow& row : a.rows) {
        EXPECT_EQ(row.standard, row.score);
        for (const Position column : {Position::kMano, Position::kPostre}) {
            const TableEntry& e = row.of(column);
            EXPECT_EQ(e.builtIn, builtIn().of(column)[static_cast<std::size_t>(row.score)]);
            const bool moved = (column == Position::kMano && row.score == 30) ||
                               (column == Position::kPostre && row.score == 32);
            EXPECT_EQ(e.same, !moved) << positionName(column) << " " << row.score;
            if (!moved) {
                EXPECT_EQ(e.difference, 0.0);
            }
        }
    }
    EXPECT_EQ(a.rows[30].mano.difference, -0.25);
    EXPECT_EQ(a.rows[32].postre.difference, std::ldexp(1.0, -24));
    ASSERT_TRUE(a.largest);
    EXPECT_EQ(a.largest->column, Position::kMano);
    EXPECT_EQ(a.largest->score, 30);
    EXPECT_EQ(a.largest->difference, -0.25);

    const TableAnswer same = tableAnswer(kCheck, builtIn(), builtIn());
    EXPECT_EQ(same.departing, 0);
    EXPECT_FALSE(same.largest);
}

// The largest departure by size, the first in the rows' order (the Mano column's first) on a tie.
TEST(TableAnswer, TheLargestDepartureAndItsTies) {
    const struct {
        std::vector<Moved> moves;
        Position column;
        int score;
    } cases[] = {
        {{{Position::kPostre, 10, Moved::kQuarterDown}, {Position::kMano, 30, Moved::kQuarterDown}},
         Position::kMano,
         30},
        {{{Position::kMano, 30, Moved::kQuarterDown}, {Position::kMano, 20, Moved::kQuarterDown}},
         Position::kMano,
         20},
        {{{Position::kMano, 2, Moved::kStepUp}, {Position::kPostre, 3, Moved::kQuarterDown}},
         Position::kPostre,
         3},
    };
    for (const auto& c : cases) {
        const TableAnswer a = tableAnswer(kCheck, builtIn(), movedTable(c.moves));
        ASSERT_TRUE(a.largest);
        EXPECT_EQ(a.largest->column, c.column);
        EXPECT_EQ(a.largest->score, c.score);
        EXPECT_EQ(a.departing, 2);
    }
}

// A match to 30 or 35 is the match to 40 with the rivals further on: its rows are the entries
// from 10 or 5 up, at the scores the players count, and only they count.
TEST(TableAnswer, AShorterMatchShowsItsOwnScores) {
    const MatchWinColumns derived = movedTable(
        {{Position::kMano, 5, Moved::kQuarterDown}, {Position::kPostre, 32, Moved::kStepUp}});
    const struct {
        MatchTo to;
        int shift;
        int departing;
    } cases[] = {{MatchTo::k40, 0, 2}, {MatchTo::k35, 5, 2}, {MatchTo::k30, 10, 1}};
    for (const auto& c : cases) {
        const TableAnswer a = tableAnswer(
            {Rules{Reyes::kEight, c.to}, TableDerivation::kAppliedOnce}, builtIn(), derived);
        ASSERT_EQ(a.rows.size(), static_cast<std::size_t>(40 - c.shift));
        EXPECT_EQ(a.entries, 2 * (40 - c.shift));
        EXPECT_EQ(a.departing, c.departing);
        for (std::size_t i = 0; i < a.rows.size(); ++i) {
            EXPECT_EQ(a.rows[i].score, static_cast<int>(i));
            EXPECT_EQ(a.rows[i].standard, static_cast<int>(i) + c.shift);
            EXPECT_EQ(a.rows[i].postre.derived,
                      derived.postre[i + static_cast<std::size_t>(c.shift)]);
        }
        ASSERT_TRUE(a.largest);
        EXPECT_EQ(a.largest->score, (c.to == MatchTo::k30 ? 32 : 5) - c.shift);
    }
}

TEST(TableText, EveryEntryBesideTheBuiltInOne) {
    const TableAnswer a = tableAnswer(kCheck, builtIn(),
                                      movedTable({{Position::kMano, 30, Moved::kQuarterDown},
                                                  {Position::kPostre, 32, Moved::kStepUp}}));
    const std::vector<std::string> lines = linesOf(tableText(a, {Language::kEnglish, '.'}));
    // Three lines of what it is, and for each column a blank line, its heading, its columns'
    // names and a row per score; a blank line and what departs.
    ASSERT_EQ(lines.size(), 3u + 2 * (3 + 40) + 2);
    EXPECT_EQ(lines[0], "Match-win table: 8 reyes, to 40");
    EXPECT_EQ(lines[4], "The mano column: what a team that is mano now reads");
    EXPECT_EQ(lines[5], "Score   Built-in        Derived once    Difference      Same float");
    EXPECT_EQ(lines[6], "0       0.991120696     0.991120696     0               yes");
    // 0.883944809... less a quarter: 0.633944809...
    EXPECT_EQ(lines[6 + 30], "30      0.883944809     0.633944809     -0.25           no");
    EXPECT_EQ(lines[4 + 43], "The postre column: what a team that is postre now reads");
    // A float step of 2^-24 = 5.96046...e-8.
    EXPECT_EQ(lines[6 + 43 + 32], "32      0.844508111     0.844508171     5.96e-8         no");
    EXPECT_EQ(lines.back(),
              "2 of 80 entries depart from the built-in table; the largest: mano at 30, -0.25.");

    const std::string es =
        tableText(tableAnswer({Rules{Reyes::kFour, MatchTo::k30}, TableDerivation::kFixedPoint},
                              fourReyesMatchWinColumns(), fourReyesMatchWinColumns()),
                  {Language::kSpanish, ','});
    const std::vector<std::string> esLines = linesOf(es);
    EXPECT_EQ(esLines[0], "Tabla de ganar la partida: 4 reyes, a 30");
    EXPECT_NE(esLines[2].find("de 29 a 0"), std::string::npos) << esLines[2];
    EXPECT_EQ(esLines[5], "Tantos  Incorporada     Derivada        Diferencia      Mismo float");
    EXPECT_EQ(esLines.back(), "Todas las entradas son las incorporadas: el mismo float en las 60.");
    EXPECT_EQ(esLines[6].rfind("0       0,", 0), 0u) << esLines[6];  // the locale's separator
    EXPECT_TRUE(esLines[6].ends_with("sí")) << esLines[6];
}

TEST(TableCsv, ARowPerScoreOfTheDerivedEntries) {
    const MatchWinColumns derived = movedTable({{Position::kMano, 30, Moved::kQuarterDown}});
    const std::vector<std::string> lines =
        linesOf(tableCsv(tableAnswer(kCheck, builtIn(), derived)));
    ASSERT_EQ(lines.size(), 41u);
    EXPECT_EQ(lines[0], "score,mano,postre");
    EXPECT_EQ(lines[1], "0,0.991120696,0.991467893");
    EXPECT_EQ(lines[31], "30,0.633944809,0.884281397");
    EXPECT_EQ(lines[40], "39,0.498715341,0.501284659");
    // Nine digits read back to the very floats.
    for (std::size_t k = 0; k < 40; ++k) {
        const std::string& line = lines[k + 1];
        const std::size_t a = line.find(',');
        const std::size_t b = line.find(',', a + 1);
        EXPECT_EQ(std::stoi(line.substr(0, a)), static_cast<int>(k));
        EXPECT_EQ(std::strtof(line.substr(a + 1, b - a - 1).c_str(), nullptr), derived.mano[k]);
        EXPECT_EQ(std::strtof(line.substr(b + 1).c_str(), nullptr), derived.postre[k]);
    }

    const std::vector<std::string> thirty = linesOf(tableCsv(tableAnswer(
        {Rules{Reyes::kEight, MatchTo::k30}, TableDerivation::kFixedPoint}, builtIn(), derived)));
    ASSERT_EQ(thirty.size(), 31u);
    EXPECT_EQ(thirty[1], "0,0.980013609,0.980861664");  // the entries at 10
    EXPECT_EQ(thirty[21], "20,0.633944809,0.884281397");
}

TEST(TableJson, SaysEverything) {
    const Json j = tableJson(tableAnswer(kCheck, builtIn(),
                                         movedTable({{Position::kMano, 30, Moved::kQuarterDown},
                                                     {Position::kPostre, 32, Moved::kStepUp}})));
    std::vector<std::string> keys;
    for (const auto& [key, value] : j.items()) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"request", "derivation", "scores", "entries",
                                              "departing", "largest"}));
    EXPECT_EQ(j["request"], Json::parse(R"({"rules":{"reyes":8,"to":40},"check":true})"));
    EXPECT_EQ(j["derivation"], "appliedOnce");
    ASSERT_EQ(j["scores"].size(), 40u);
    EXPECT_EQ(j["scores"][30], Json::parse(R"({"score":30,
        "mano":{"builtIn":0.883944809,"derived":0.633944809,"difference":-0.25,"same":false},
        "postre":{"builtIn":0.884281397,"derived":0.884281397,"difference":0,"same":true}})"));
    EXPECT_EQ(j["scores"][32]["postre"]["difference"], std::ldexp(1.0, -24));
    EXPECT_EQ(j["entries"], 80);
    EXPECT_EQ(j["departing"], 2);
    EXPECT_EQ(j["largest"], Json::parse(R"({"column":"mano","score":30,"difference":-0.25})"));
    // Nine digits in the text, which read back to the floats.
    const std::string text = j.dump();
    EXPECT_NE(text.find("\"builtIn\":0.991120696,"), std::string::npos);
    for (std::size_t k = 0; k < 40; ++k) {
        EXPECT_EQ(static_cast<float>(j["scores"][k]["postre"]["builtIn"].get<double>()),
                  builtIn().postre[k]);
    }

    const Json same =
        tableJson(tableAnswer({Rules{Reyes::kFour, MatchTo::k35}, TableDerivation::kFixedPoint},
                              fourReyesMatchWinColumns(), fourReyesMatchWinColumns()));
    EXPECT_EQ(same["request"], Json::parse(R"({"rules":{"reyes":4,"to":35},"check":false})"));
    EXPECT_EQ(same["derivation"], "fixedPoint");
    EXPECT_EQ(same["scores"].size(), 35u);
    EXPECT_EQ(same["departing"], 0);
    EXPECT_TRUE(same["largest"].is_null());
}

// Four lines of a point per score (each column built-in and derived), a ring on each entry that
// departs, the difference of each column; words from the catalogue.
TEST(TableChart, BothColumnsBuiltInAgainstDerived) {
    const TableAnswer a = tableAnswer(
        {Rules{Reyes::kEight, MatchTo::k35}, TableDerivation::kAppliedOnce}, builtIn(),
        movedTable({{Position::kMano, 30, Moved::kQuarterDown},
                    {Position::kPostre, 32, Moved::kStepUp},
                    {Position::kPostre, 2, Moved::kStepUp}}));  // before the match to 35's scores
    const std::string svg = tableChart(a, styleOf(Language::kSpanish));
    EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
    EXPECT_EQ(count(svg, "<polyline class=\"series\""), 4u);
    EXPECT_EQ(count(svg, "<polyline class=\"difference\""), 2u);
    for (const char* series : {"data-column=\"mano\" data-table=\"builtIn\"",
                               "data-column=\"mano\" data-table=\"derived\"",
                               "data-column=\"postre\" data-table=\"builtIn\"",
                               "data-column=\"postre\" data-table=\"derived\""}) {
        const std::size_t at = svg.find(series);
        ASSERT_NE(at, std::string::npos) << series;
        const std::size_t points = svg.find("points=\"", at);
        const std::string list = svg.substr(points, svg.find("\"/>", points) - points);
        EXPECT_EQ(count(list, ","), 35u) << series;  // one per score of the match
    }
    EXPECT_EQ(count(svg, "<circle"), 2u);
    EXPECT_NE(svg.find("data-column=\"mano\" data-score=\"25\""), std::string::npos);
    EXPECT_NE(svg.find("data-column=\"postre\" data-score=\"27\""), std::string::npos);
    EXPECT_NE(svg.find("Tabla de ganar la partida: incorporada y derivada"), std::string::npos);
    EXPECT_NE(svg.find("postre, derivada una vez"), std::string::npos);
    EXPECT_NE(svg.find(">34</text>"), std::string::npos);  // the last score, labelled
    EXPECT_EQ(svg.find(">35</text>"), std::string::npos);
}

}  // namespace
}  // namespace mus39
