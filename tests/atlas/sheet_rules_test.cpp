// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The sheet under other rules than the standard game's: the 4-reyes deck's order and labels, the
// data file with its rules (and the file of the layout before them, still read), the Chuleta of a
// shorter match from the match to 40's data, and the printed sheet of 715 hands on two pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "atlas/atlas.h"
#include "atlas/page_data.h"
#include "cards/hand_table.h"
#include "report/json/json_value.h"
#include "report/page/sheet_page.h"
#include "report/sheet/sheet_file.h"
#include "report/sheet/sheet_words.h"
#include "report/svg/atlas_sheet.h"
#include "report/words/numbers.h"
#include "support/atlas_cases.h"
#include "support/hands.h"

namespace mus39 {
namespace {

using testing::openingByte;

constexpr Rules kFourReyes{Reyes::kFour, MatchTo::k40};
constexpr Rules kTo30{Reyes::kEight, MatchTo::k30};

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

int countOf(const Hand& hand, int value) {
    return static_cast<int>(std::count(hand.begin(), hand.end(), value));
}

TEST(SheetRules, FourReyesOrderGroupsEveryHandOnce) {
    const std::span<const HandFacts> hands = allHands(Reyes::kFour);
    ASSERT_EQ(hands.size(), 715u);
    std::vector<int> order = sheetOrder(Reyes::kFour);
    ASSERT_EQ(order.size(), 715u);
    std::sort(order.begin(), order.end());
    for (int i = 0; i < 715; ++i) {
        ASSERT_EQ(order[at(i)], i);
    }
    // Every count of reyes and ases four cards can hold, most reyes first and among as many reyes
    // fewest ases first; each group's hands hold exactly so many (kings and aces alone: the twos
    // and threes are cards of their own), pares before medias before duples.
    const std::vector<SheetGroup>& groups = sheetGroups(Reyes::kFour);
    ASSERT_EQ(groups.size(), 15u);
    std::size_t rows = 0;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        if (g > 0) {
            EXPECT_LT(std::pair(-groups[g - 1].reyes, groups[g - 1].ases),
                      std::pair(-groups[g].reyes, groups[g].ases));
        }
        for (const int i : groups[g].hands) {
            EXPECT_EQ(countOf(hands[at(i)].cards, 12), groups[g].reyes);
            EXPECT_EQ(countOf(hands[at(i)].cards, 1), groups[g].ases);
        }
        EXPECT_TRUE(std::is_sorted(
            groups[g].hands.begin(), groups[g].hands.end(),
            [&](int a, int b) { return hands[at(a)].tantosPares < hands[at(b)].tantosPares; }));
        rows += groups[g].hands.size();
    }
    EXPECT_EQ(rows, 715u);
    EXPECT_EQ(hands[at(sheetOrder(Reyes::kFour).front())].cards, (Hand{12, 12, 12, 12}));
    EXPECT_EQ(hands[at(sheetOrder(Reyes::kFour).back())].cards, (Hand{1, 1, 1, 1}));
    // Among the hands of one rey and one as with no pares and no juego, the highest cards first
    // (1, 10, 11, 12 is la 31).
    const auto& one = *std::find_if(groups.begin(), groups.end(), [](const SheetGroup& g) {
        return g.reyes == 1 && g.ases == 1;
    });
    EXPECT_EQ(hands[at(one.hands.front())].cards, (Hand{1, 7, 11, 12}));

    // A 2 and a 3 have their own letters; the other cards keep theirs.
    EXPECT_EQ(sheetHandLabel({1, 2, 3, 12}, Language::kSpanish), "R32A");
    EXPECT_EQ(sheetHandLabel({3, 11, 2, 10}, Language::kEnglish), "NJ32");
    EXPECT_EQ(sheetHandLabel({10, 12, 11, 12}, Language::kSpanish), "RRCS");
    EXPECT_EQ(sheetHandLabel({1, 4, 5, 6}, Language::kEnglish), "654A");
    // The 8-reyes deck's order is its own.
    EXPECT_EQ(sheetOrder(Reyes::kEight).size(), 330u);
    EXPECT_EQ(sheetGroups().size(), 15u);
}

TEST(SheetRules, AtlasGroupsOfEitherDeckInOrder) {
    for (const Rules rules : {kStandardRules, kFourReyes}) {
        const int hands = handCount(rules.reyes);
        ASSERT_EQ(atlasGroupCount(rules.reyes), 4 * hands);
        std::set<std::tuple<int, int, int>> seen;
        for (int i = 0; i < atlasGroupCount(rules.reyes); ++i) {
            const AtlasGroup g = atlasGroup(i, rules);
            EXPECT_EQ(g.rules, rules);
            EXPECT_EQ(atlasGroupIndex(g), i);
            // Position, then seat, then hand.
            EXPECT_EQ(g.hand, i % hands);
            EXPECT_EQ(g.seat, 1 + i / hands % 2);
            EXPECT_EQ(g.position, i < 2 * hands ? Position::kMano : Position::kPostre);
            seen.insert({g.hand, g.seat, static_cast<int>(g.position)});
        }
        EXPECT_EQ(seen.size(), at(4 * hands));
        EXPECT_THROW(atlasGroup(4 * hands, rules), std::out_of_range);
    }
    EXPECT_EQ(atlasCaseCount(kFourReyes), 715 * 4 * 40);
    EXPECT_EQ(atlasCaseCount(kTo30), 330 * 4 * 30);
}

// Made-up cases for the whole atlas of the rules, in its order: every opening alone and tied, every
// shade, and no margin at the last score.
std::vector<AtlasCase> madeUpAtlas(const Rules& rules) {
    std::vector<AtlasCase> cases(at(atlasCaseCount(rules)));
    const int scores = rivalScoreCount(rules);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        AtlasCase& c = cases[i];
        c.group = atlasGroup(static_cast<int>(i) / scores, rules);
        c.score = static_cast<int>(i) % scores;
        c.best = static_cast<std::uint8_t>(1 + i % 7);
        c.margin = c.score == scores - 1 ? NAN : static_cast<double>(i % 1000) / 9999.0;
    }
    return cases;
}

std::uint16_t marginUnits(const AtlasCase& c) {
    return std::isnan(c.margin) ? kSheetNoMargin
                                : static_cast<std::uint16_t>(std::lround(c.margin * 10000.0));
}

// The file of other rules holds them in its header, its hands in the deck's sheet order and every
// case where docs/atlas.md puts it: (table x hands + row) x scores + score.
TEST(SheetRules, FileOfOtherRulesReadsBack) {
    for (const Rules rules : {kFourReyes, kTo30, Rules{Reyes::kFour, MatchTo::k35}}) {
        SCOPED_TRACE(::testing::Message()
                     << reyesCount(rules.reyes) << " reyes, to " << matchPoints(rules.to));
        const std::vector<AtlasCase> cases = madeUpAtlas(rules);
        const std::string file = atlasPageData(cases, rules);
        const auto u8 = [&](std::size_t i) { return static_cast<unsigned char>(file.at(i)); };
        const int hands = handCount(rules.reyes);
        const int scores = rivalScoreCount(rules);
        EXPECT_EQ(file.substr(0, 8), "MUS39ATL");
        EXPECT_EQ(u8(8), 3);
        EXPECT_EQ(u8(9), scores);
        EXPECT_EQ(u8(10) | u8(11) << 8, hands);
        EXPECT_EQ(u8(13), reyesCount(rules.reyes));
        EXPECT_EQ(u8(14), matchPoints(rules.to));
        const std::size_t groups = u8(12);
        const std::size_t planes = 15 + 4 * groups + 4 * at(hands);
        const std::size_t count = 4 * at(hands) * at(scores);
        EXPECT_EQ(file.size(), (planes + count + 1) / 2 * 2 + 2 * count);

        const std::optional<SheetData> whole = readSheetFile(file);
        const std::optional<SheetData> compact = readSheetFile(compactSheetFile(file));
        ASSERT_TRUE(whole && compact);
        EXPECT_EQ(whole->rules, rules);
        EXPECT_EQ(whole->scores, scores);
        EXPECT_EQ(compact->rules, rules);
        ASSERT_EQ(whole->hands.size(), at(hands));
        ASSERT_EQ(whole->groups.size(), groups);
        for (int row = 0; row < hands; ++row) {
            ASSERT_EQ(whole->hands[at(row)],
                      allHands(rules.reyes)[at(sheetOrder(rules.reyes)[at(row)])].cards);
        }
        for (int table = 0; table < 4; ++table) {
            for (int row = 0; row < hands; ++row) {
                const int group = table * hands + sheetOrder(rules.reyes)[at(row)];
                for (int score = 0; score < scores; ++score) {
                    const AtlasCase& c = cases[at(group * scores + score)];
                    const std::size_t i = at((table * hands + row) * scores + score);
                    ASSERT_EQ(whole->caseIndex(table, row, score), i);
                    ASSERT_EQ(whole->openings[i], openingByte(c)) << i;
                    ASSERT_EQ(whole->margins[i], marginUnits(c)) << i;
                }
            }
        }
        EXPECT_EQ(compact->openings, whole->openings);
        EXPECT_TRUE(compact->margins.empty());
        EXPECT_FALSE(readSheetFile(file.substr(0, file.size() - 1)));
    }
}

void putU16(std::string& out, int v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}

// The page's data as builds before this layout wrote it (version 2, the standard game's alone):
// the header without rules, the groups from byte 13.
std::string versionTwoFile(const std::vector<AtlasCase>& cases) {
    std::string out = "MUS39ATL";
    out += static_cast<char>(2);
    out += static_cast<char>(40);
    putU16(out, 330);
    out += static_cast<char>(sheetGroups().size());
    for (const SheetGroup& g : sheetGroups()) {
        out += static_cast<char>(g.reyes);
        out += static_cast<char>(g.ases);
        putU16(out, static_cast<int>(g.hands.size()));
    }
    for (const int hand : sheetOrder()) {
        for (const int v : allHands()[at(hand)].cards) {
            out += static_cast<char>(v);
        }
    }
    std::string margins;
    for (int table = 0; table < 4; ++table) {
        for (int row = 0; row < 330; ++row) {
            for (int score = 0; score < 40; ++score) {
                const AtlasCase& c = cases[at((table * 330 + sheetOrder()[at(row)]) * 40 + score)];
                out += static_cast<char>(openingByte(c));
                putU16(margins, marginUnits(c));
            }
        }
    }
    if (out.size() % 2 != 0) {
        out += '\0';
    }
    return out + margins;
}

// A file a browser kept from an earlier build reads as the standard game's, as the file this
// build writes of the same cases does.
TEST(SheetRules, VersionTwoFileStillReads) {
    const std::vector<AtlasCase> cases = madeUpAtlas(kStandardRules);
    const std::string two = versionTwoFile(cases);
    ASSERT_EQ(two.size(), 159'794u);  // as docs/atlas.md gave it
    const std::optional<SheetData> old = readSheetFile(two);
    const std::optional<SheetData> oldCompact = readSheetFile(compactSheetFile(two));
    const std::optional<SheetData> now = readSheetFile(atlasPageData(cases));
    ASSERT_TRUE(old && oldCompact && now);
    EXPECT_EQ(compactSheetFile(two).size(), 54'193u);
    EXPECT_EQ(old->rules, kStandardRules);
    EXPECT_EQ(old->scores, 40);
    EXPECT_EQ(old->hands, now->hands);
    ASSERT_EQ(old->groups.size(), now->groups.size());
    for (std::size_t g = 0; g < old->groups.size(); ++g) {
        EXPECT_EQ(old->groups[g].reyes, now->groups[g].reyes);
        EXPECT_EQ(old->groups[g].ases, now->groups[g].ases);
        EXPECT_EQ(old->groups[g].hands, now->groups[g].hands);
    }
    EXPECT_EQ(old->openings, now->openings);
    EXPECT_EQ(old->margins, now->margins);
    EXPECT_EQ(oldCompact->openings, now->openings);
    // Another version, or rules that are none, are no file of either layout.
    std::string other = atlasPageData(cases);
    other[8] = 4;
    EXPECT_FALSE(readSheetFile(other));
    for (const auto& [place, value] : {std::pair{13, 6}, std::pair{14, 41}, std::pair{9, 30}}) {
        std::string wrong = atlasPageData(cases);
        wrong[at(place)] = static_cast<char>(value);
        EXPECT_FALSE(readSheetFile(wrong)) << place;
    }
}

// The standard score of a case: a made-up best opening and margin for a table, a row and that
// score, the same whichever match's file holds it.
SheetCase caseAtStandard(int table, int row, int standard) {
    const int i = table * 7 + row * 3 + standard;
    return {static_cast<std::uint8_t>(1 + i % 7), standard == 39 ? NAN : (i % 613) / 6130.0};
}

std::string fileOf(const Rules& rules) {
    return sheetFile(
        [&](int table, int row, int score) {
            return caseAtStandard(table, row, standardScore(rules, score));
        },
        rules);
}

Request sheetRequest(const Rules& rules, Position position = Position::kPostre, int seat = 1) {
    Request r;
    r.question = Question::kSheet;
    r.position = position;
    r.seat = seat;
    r.rules = rules;
    return r;
}

// The Chuleta of a match to 30 from the match to 40's data is that of a file of the match to 30
// itself: the to-40 columns from 10 on, shown from 0.
TEST(SheetRules, ShorterMatchIsTheToFortyDataFromItsFirstScore) {
    for (const auto& [rules, language] :
         {std::pair{Rules{Reyes::kEight, MatchTo::k35}, Language::kSpanish},
          std::pair{Rules{Reyes::kFour, MatchTo::k30}, Language::kEnglishGrandeChica}}) {
        const Reyes reyes = rules.reyes;
        const int scores = matchPoints(rules.to);
        SCOPED_TRACE(::testing::Message() << reyesCount(reyes) << " reyes, to " << scores);
        const std::optional<SheetData> to40 = readSheetFile(fileOf({reyes, MatchTo::k40}));
        const std::optional<SheetData> own = readSheetFile(fileOf(rules));
        ASSERT_TRUE(to40 && own);
        EXPECT_TRUE(sheetServes(*to40, rules));
        EXPECT_TRUE(sheetServes(*own, rules));
        EXPECT_FALSE(sheetServes(*own, {reyes, MatchTo::k40}));
        EXPECT_FALSE(sheetServes(
            *to40, {reyes == Reyes::kFour ? Reyes::kEight : Reyes::kFour, MatchTo::k40}));

        const Request request = sheetRequest(rules);
        const Json page = sheetPageJson(*to40, request, language);
        EXPECT_EQ(page, sheetPageJson(*own, request, language));
        EXPECT_EQ(page["scores"], scores);
        // A row's cells, straight from the to-40 data at the standard scores.
        const Json& row = page["groups"][3]["rows"][2];
        const int r = row["row"].get<int>();
        ASSERT_EQ(row["best"].size(), at(scores));
        for (int score = 0; score < scores; ++score) {
            EXPECT_EQ(
                row["best"][at(score)],
                caseAtStandard(sheetTable(Position::kPostre, 1), r, score + 40 - scores).best);
        }
        EXPECT_EQ(row["ranges"].back()["to"], scores - 1);

        const std::optional<Json> cell = sheetCellJson(*to40, request, 5, 12, Language::kSpanish);
        ASSERT_TRUE(cell);
        EXPECT_EQ(*cell, *sheetCellJson(*own, request, 5, 12, Language::kSpanish));
        EXPECT_FALSE(sheetCellJson(*to40, request, 5, scores, Language::kSpanish));
        const Request to40Request = sheetRequest({reyes, MatchTo::k40});
        EXPECT_FALSE(sheetCellJson(*own, to40Request, 5, 12, Language::kSpanish));
        EXPECT_THROW(sheetPageJson(*own, to40Request, Language::kSpanish), std::invalid_argument);
    }
}

// The page's words follow the rules: the score we stand at, the rules named, the deck's cards, and
// a cell's analysis under the same rules.
TEST(SheetRules, PageWordsNameTheRules) {
    const Rules rules{Reyes::kFour, MatchTo::k30};
    const std::optional<SheetData> data = readSheetFile(fileOf(kFourReyes));
    ASSERT_TRUE(data);
    const Json es =
        sheetPageJson(*data, sheetRequest(rules, Position::kMano, 2), Language::kSpanish);
    EXPECT_EQ(es["title"], "La chuleta del 29: ¿Mayor, Esperar o Pequeña?");
    EXPECT_EQ(es["situation"],
              "Somos mano y yo soy el jugador 2 de la pareja; vamos a 29, veo solo mis cuatro "
              "cartas y no hay señas.");
    EXPECT_EQ(es["rules"], "Reglas: 4 reyes, a 30");
    EXPECT_NE(es["howTo"].get<std::string>().find("A 28 no se puede esperar; a 29 solo hay Mayor."),
              std::string::npos);
    EXPECT_NE(es["cards"].get<std::string>().find("4, 3, 2, A as."), std::string::npos);
    EXPECT_EQ(es["legend"]["none"], "sin elección (a 29, Mayor)");
    std::size_t rows = 0;
    bool twoAndThree = false;
    for (const Json& group : es["groups"]) {
        for (const Json& row : group["rows"]) {
            ++rows;
            if (row["hand"] == Json(Hand{1, 2, 3, 12})) {
                twoAndThree = true;
                EXPECT_EQ(row["label"], "R32A");
                EXPECT_EQ(row["words"], "rey, tres, dos y as");
                const std::optional<Json> cell =
                    sheetCellJson(*data, sheetRequest(rules, Position::kMano, 2),
                                  row["row"].get<int>(), 29, Language::kSpanish);
                ASSERT_TRUE(cell);
                EXPECT_EQ((*cell)["address"], "#4reyes/a30/mis-cartas/1,2,3,12-2-29-mano");
            }
        }
    }
    EXPECT_EQ(rows, 715u);
    EXPECT_TRUE(twoAndThree);
    EXPECT_EQ(sheetTitle(kFourReyes, Language::kEnglish),
              "The 39 cheat sheet: Mayor, Wait or Pequeña?");
    EXPECT_EQ(sheetRulesNote(kFourReyes, Language::kEnglish), "Rules: 4 reyes, to 40");
    EXPECT_EQ(sheetCardsNote(Reyes::kFour, Language::kEnglish).substr(0, 33),
              "Cards, highest first: K king, N k");
    EXPECT_EQ(sheetLegendJson(Language::kSpanishGrandeChica, kTo30)["none"],
              "sin elección (a 29, Grande)");
    // The standard game names no rules, and its words are the page's markup's.
    EXPECT_EQ(sheetRulesNote(kStandardRules, Language::kSpanish), "");
    for (const Language l : kLanguages) {
        EXPECT_EQ(sheetTitle(kStandardRules, l), text(l, Msg::kAtlasSheetTitle));
        EXPECT_EQ(sheetHowTo(kStandardRules, l), text(l, Msg::kAtlasSheetHowTo));
    }
}

// The printed sheet of 715 hands goes on two A4 pages, every row whole on one of them, the second
// headed by the title carried over; 330 hands keep one page.
TEST(SheetRules, FourReyesSheetTakesTwoPages) {
    for (const Rules rules : {kFourReyes, kStandardRules}) {
        AtlasSheet sheet = atlasSheetOf(rules, Position::kMano, 1);
        for (auto& row : sheet.cells) {
            for (int score = 0; score < rivalScoreCount(rules); ++score) {
                row[at(score)] = {openingBit(Opening::kEsperar), 0.02};
            }
        }
        const std::string svg = atlasSheetSvg(sheet, styleOf(Language::kSpanish));
        const int pages = rules.reyes == Reyes::kFour ? 2 : 1;
        SCOPED_TRACE(pages);
        EXPECT_NE(svg.find("height=\"" + std::to_string(297 * pages) + "mm\" viewBox=\"0 0 2100 " +
                           std::to_string(2970 * pages) + "\""),
                  std::string::npos);
        EXPECT_EQ(svg.find("¿Mayor, Esperar o Pequeña? (sigue)</text>") != std::string::npos,
                  pages == 2);
        std::set<std::string> hands;
        int highest = 0;
        for (std::size_t g = svg.find("<g class=\"hand\""); g != std::string::npos;
             g = svg.find("<g class=\"hand\"", g + 1)) {
            const std::size_t from = svg.find("data-hand=\"", g) + 11;
            EXPECT_TRUE(hands.insert(svg.substr(from, svg.find('"', from) - from)).second);
            const std::size_t rect = svg.find("<rect", g);
            const std::size_t y = svg.find(" y=\"", rect) + 4;
            const std::size_t h = svg.find(" height=\"", rect) + 9;
            const int top = std::stoi(svg.substr(y));
            const int bottom = top + std::stoi(svg.substr(h));
            EXPECT_EQ(top / 2970, (bottom - 1) / 2970) << "a row across two pages at " << top;
            EXPECT_LE(bottom % 2970, 2970 - 40) << "a row in the bottom margin at " << top;
            highest = std::max(highest, top);
        }
        EXPECT_EQ(hands.size(), at(handCount(rules.reyes)));
        EXPECT_EQ(highest / 2970, pages - 1);  // the last page holds rows
        // The rows are as high as the standard game's, whose labels are 17 units.
        EXPECT_NE(svg.find("<g class=\"block\" font-size=\"17\">"), std::string::npos);
    }
    // A sheet of the 4-reyes deck with the 8-reyes deck's rows is refused, not drawn past them.
    AtlasSheet short330;
    short330.rules = kFourReyes;
    EXPECT_THROW(atlasSheetSvg(short330, styleOf(Language::kSpanish)), std::invalid_argument);
}

// A shorter match's sheet: its columns up to one short of the match, and the words of its last
// scores.
TEST(SheetRules, ShorterMatchSheetWords) {
    AtlasSheet sheet = atlasSheetOf(kTo30, Position::kPostre, 2);
    for (auto& row : sheet.cells) {
        for (int score = 0; score < 30; ++score) {
            row[at(score)] = {openingBit(score < 20 ? Opening::kEsperar : Opening::kMayor), 0.05};
        }
    }
    for (const Language l : {Language::kSpanish, Language::kEnglish}) {
        const std::string svg = atlasSheetSvg(sheet, styleOf(l));
        const bool es = l == Language::kSpanish;
        for (const std::string& words :
             {std::string(es ? "La chuleta del 29" : "The 29 cheat sheet"),
              std::string(es ? "vamos a 29" : "we stand at 29"),
              std::string(es ? "Reglas: 8 reyes, a 30" : "Rules: 8 reyes, to 30"),
              std::string(es ? "A 28 no se puede esperar" : "At 28 there is no"),
              std::string(es ? "sin elección (a 29, Mayor)" : "no choice (at 29, Mayor)"),
              std::string(es ? "Tantos del rival: 0–29" : "Rival's score (tantos): 0–29"),
              std::string(">29</text>")}) {
            EXPECT_NE(svg.find(words), std::string::npos) << words;
        }
        EXPECT_EQ(svg.find(">39</text>"), std::string::npos);
        EXPECT_EQ(svg.find("? (sigue)"), std::string::npos);  // one page
        // Two runs a row, the 30 columns as wide as the 40 of a match to 40: 20 of 14 and 10.
        EXPECT_NE(svg.find("width=\"280\" height"), std::string::npos);
        EXPECT_NE(svg.find("width=\"140\" height"), std::string::npos);
    }
}

}  // namespace
}  // namespace mus39
