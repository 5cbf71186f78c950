// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "report/page/sheet_page.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "cards/hand_table.h"
#include "report/page/address.h"
#include "report/sheet/sheet_words.h"
#include "report/words/hand_names.h"
#include "report/words/numbers.h"
#include "report/words/wording.h"
#include "solver/choices.h"

namespace mus39 {
namespace {

// Builds the JSON of a sheet that shows the best opening for each hand at each rivals' score, with
// its legend and the label and address behind each cell. Position and seat pick one table, and a
// table, a row and a score column together give the index shared by the openings and margins
// arrays. A cell's byte holds the set of best openings in its low three bits and a shade above
// them. Scores pass through the standard score to reach the data's column, so sheetServes has to
// hold before a lookup.
constexpr std::array<Opening, 3> kSheetOpenings{Opening::kMayor, Opening::kEsperar,
                                                Opening::kPequena};
// The letter of each opening in the cells' colour classes (the page's style sheet).
constexpr std::array<char, 3> kClassLetters{'m', 'e', 'q'};

// Bit i stands for kSheetOpenings[i], so 5 (bits 0 and 2) gives Mayor and Pequeña. Reordering the
// array would change the meaning of the stored cells.
std::vector<Opening> openingsOf(std::uint8_t best) {
    std::vector<Opening> out;
    for (std::size_t i = 0; i < kSheetOpenings.size(); ++i) {
        if ((best >> i) & 1U) {
            out.push_back(kSheetOpenings[i]);
        }
    }
    return out;
}

// The cell's colour class: the opening and its shade (0 to 3), a tie, or no choice.
std::string cellClass(std::uint8_t cell) {
    const std::uint8_t best = cell & 7U;
    // The shade is stored plus one, so zero in the upper bits becomes -1 and means no shade. Cell
    // 17 has best 1 and shade 2 - 1 = 1, which gives "m1".
    const int shade = (cell >> 3) - 1;
    const std::vector<Opening> openings = openingsOf(best);
    // Ties are settled before the shade is looked at, so a tied cell is "tie" even when it carries
    // no shade.
    if (openings.size() > 1) {
        return "tie";
    }
    if (openings.empty() || shade < 0) {
        return "none";
    }
    std::string c(1, kClassLetters[static_cast<std::size_t>(openings.front())]);
    c += static_cast<char>('0' + shade);
    return c;
}

// Finds the hand's place in the full table for this deck by comparing cards in order, or gives -1,
// which marks turns into an empty string.
int handIndex(const Hand& hand, Reyes reyes) {
    const std::span<const HandFacts> hands = allHands(reyes);
    for (std::size_t i = 0; i < hands.size(); ++i) {
        if (hands[i].cards == hand) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The openings of a cell's bits, as the page names them: "Esperar", "Mayor o Pequeña".
std::string choiceWords(std::uint8_t best, Language l) {
    // Masks off the shade itself, so callers may pass a whole cell.
    return openingList(openingsOf(best & 7U), l, Msg::kPageOr);
}

// The colour of a run of scores: its opening's letter, a tie or no choice.
std::string rangeClass(std::uint8_t best) {
    // Unlike cellClass it adds no shade digit, because the scores of one run can differ in shade.
    const std::vector<Opening> openings = openingsOf(best & 7U);
    if (openings.size() != 1) {
        return openings.empty() ? "none" : "tie";
    }
    return std::string(1, kClassLetters[static_cast<std::size_t>(openings.front())]);
}

// The data's column of a score as the players count it under the rules: the same standard score.
int columnOf(const SheetData& data, const Rules& rules, int score) {
    return playedScore(data.rules, standardScore(rules, score));
}

// The runs of scores over which a row's best openings stay the same, as bestRanges gives them for
// the command's sweep: {"from", "to", "best": the bit set, "class", "scores": "de 0 a 12",
// "choice": "Esperar"}.
Json rowRanges(const SheetData& data, const Rules& rules, int table, int row, Language l) {
    // Walks the scores once and closes a run where the next score's best set differs or the scores
    // end. Best sets 2, 2, 1 give a run from 0 to 1 for Esperar and one from 2 to 2 for Mayor. The
    // runs cover every score without gaps or overlaps.
    Json ranges = Json::array();
    const int scores = rivalScoreCount(rules);
    const auto bestAt = [&](int score) {
        // Dropping the shade bits keeps a mere change of shade from splitting a run.
        return data.openings[data.caseIndex(table, row, columnOf(data, rules, score))] & 7U;
    };
    int from = 0;
    for (int score = 0; score < scores; ++score) {
        const std::uint8_t best = bestAt(score);
        const bool last = score + 1 == scores;
        // Testing last first keeps bestAt from being asked for a score past the end.
        if (!last && bestAt(score + 1) == best) {
            continue;
        }
        const std::string first = std::to_string(from);
        Json range = Json::object();
        range["from"] = from;
        range["to"] = score;
        range["best"] = best;
        range["class"] = rangeClass(best);
        range["scores"] = from == score
                              ? say(l, Msg::kAtlasScoresOne, {first})
                              : say(l, Msg::kAtlasScoresRange, {first, std::to_string(score)});
        range["choice"] = choiceWords(best, l);
        ranges.push_back(std::move(range));
        from = score + 1;
    }
    return ranges;
}

// A group's rows in the order a player looks a hand up: by its highest card, then the next (the
// hands are kept lowest value first).
std::vector<int> lookedUp(const SheetData& data, const std::vector<int>& rows) {
    // Compares from the last card backwards with the operands swapped, so the higher hand comes
    // first: 1,1,12,12 goes ahead of 4,7,10,10 because 12 beats 10.
    const auto before = [&](int a, int b) {
        const Hand& x = data.hands[static_cast<std::size_t>(a)];
        const Hand& y = data.hands[static_cast<std::size_t>(b)];
        return std::lexicographical_compare(y.rbegin(), y.rend(), x.rbegin(), x.rend());
    };
    std::vector<int> order;
    for (const int row : rows) {
        auto at = order.begin();
        while (at != order.end() && before(*at, row)) {
            ++at;
        }
        order.insert(at, row);
    }
    return order;
}

std::string marks(const Hand& hand, Reyes reyes, Language l) {
    const int i = handIndex(hand, reyes);
    return i < 0 ? std::string() : sheetHandMarks(allHands(reyes)[static_cast<std::size_t>(i)], l);
}

}  // namespace

// The number of reyes must match, while the scores need only lie within the data's. Checking both
// ends is enough, since what lies between them is then held too.
bool sheetServes(const SheetData& data, const Rules& rules) {
    const ScoreRange wanted = standardScores(rules);
    const ScoreRange held = standardScores(data.rules);
    return data.rules.reyes == rules.reyes && held.holds(wanted.from) && held.holds(wanted.to);
}

Json sheetLegendJson(Language l, const Rules& rules) {
    const NumberStyle style = styleOf(l);
    Json shades = Json::array();
    for (std::size_t s = 0; s < kSheetShadeFrom.size(); ++s) {
        shades.push_back(sheetShadeLabel(s, style));
    }
    Json openings = Json::array();
    for (std::size_t i = 0; i < kSheetOpenings.size(); ++i) {
        openings.push_back({{"key", openingKey(kSheetOpenings[i])},
                            {"name", openingName(kSheetOpenings[i], l)},
                            {"class", std::string(1, kClassLetters[i])}});
    }
    return {{"margin", text(l, Msg::kPageSheetMargin)},
            {"shades", shades},
            {"openings", openings},
            {"tie", text(l, Msg::kAtlasSheetTie)},
            {"none", sheetNoChoice(rules, l)}};
}

Json sheetPageJson(const SheetData& data, const Request& request, Language l) {
    const Rules& rules = request.rules;
    // Checked before any lookup, since columnOf and rowRanges do not check the rules themselves.
    // Other rules throw here, whereas sheetCellJson answers them with nullopt.
    if (!sheetServes(data, rules)) {
        throw std::invalid_argument("the sheet's data is of other rules");
    }
    const int table = sheetTable(request.position, request.seat);
    const int scores = rivalScoreCount(rules);
    Json groups = Json::array();
    for (const SheetGroup& g : data.groups) {
        Json rows = Json::array();
        for (const int row : lookedUp(data, g.hands)) {
            const Hand& hand = data.hands[static_cast<std::size_t>(row)];
            Json classes = Json::array();
            Json best = Json::array();
            Json margins = Json::array();
            // The three arrays run in parallel: entry n of each belongs to a rivals' score of n
            // under the request's rules.
            for (int score = 0; score < scores; ++score) {
                const std::size_t i = data.caseIndex(table, row, columnOf(data, rules, score));
                classes.push_back(cellClass(data.openings[i]));
                best.push_back(data.openings[i] & 7U);
                // The data may come without margins, so emptiness has to be tested before
                // indexing. A missing margin becomes null, which keeps the array in step with the
                // scores.
                if (data.margins.empty() || data.margins[i] == kSheetNoMargin) {
                    margins.push_back(nullptr);
                } else {
                    margins.push_back(data.margins[i]);
                }
            }
            // "row" is the hand's index in the data, not its place in the group, which lookedUp
            // has changed. sheetCellJson and sheetRowCellsJson expect this same number.
            rows.push_back({{"row", row},
                            {"label", sheetHandLabel(hand, l)},
                            {"marks", marks(hand, rules.reyes, l)},
                            {"hand", hand},
                            {"words", handName(hand, NameOrder::kHighFirst, l)},
                            {"ranges", rowRanges(data, rules, table, row, l)},
                            {"classes", classes},
                            {"best", best},
                            {"margins", margins}});
        }
        groups.push_back({{"title", say(l, Msg::kAtlasSheetGroup,
                                        {std::to_string(g.reyes), std::to_string(g.ases)})},
                          {"rows", rows}});
    }
    return {{"title", sheetTitle(rules, l)},
            {"howTo", sheetHowTo(rules, l)},
            {"cards", sheetCardsNote(rules.reyes, l)},
            {"situation", sheetSituation(request.position, request.seat, rules, l)},
            {"rules", sheetRulesNote(rules, l)},
            {"legend", sheetLegendJson(l, rules)},
            {"scores", scores},
            {"groups", groups}};
}

std::optional<Json> sheetCellJson(const SheetData& data, const Request& request, int row, int score,
                                  Language l) {
    const Rules& rules = request.rules;
    // The row and score come from the caller, so both are bounded before they index anything;
    // nullopt stands for a cell this sheet does not have.
    if (!sheetServes(data, rules) || row < 0 || row >= static_cast<int>(data.hands.size()) ||
        score < 0 || score >= rivalScoreCount(rules)) {
        return std::nullopt;
    }
    const Hand& hand = data.hands[static_cast<std::size_t>(row)];
    const std::size_t i = data.caseIndex(sheetTable(request.position, request.seat), row,
                                         columnOf(data, rules, score));
    const std::string choice = choiceWords(data.openings[i], l);
    // The cell's address opens the own-hand question for this hand, with the seat, position and
    // rules of the sheet's request. Only these fields are carried over; anything else in that
    // request is left behind.
    Request own;
    own.question = Question::kOwnHand;
    own.player1 = hand;
    own.seat = request.seat;
    own.score = score;
    own.position = request.position;
    own.rules = rules;
    return Json{{"label", say(l, Msg::kAtlasCellLabel,
                              {sheetHandLabel(hand, l), std::to_string(score), choice})},
                {"address", writeAddress(own)}};
}

// Gives one entry per score, in score order. A single refused cell makes the whole result nullopt,
// so a partial row is never returned; a bad row number already fails at score 0.
std::optional<Json> sheetRowCellsJson(const SheetData& data, const Request& request, int row,
                                      Language l) {
    Json cells = Json::array();
    for (int score = 0; score < rivalScoreCount(request.rules); ++score) {
        std::optional<Json> cell = sheetCellJson(data, request, row, score, l);
        if (!cell) {
            return std::nullopt;
        }
        cells.push_back(std::move(*cell));
    }
    return Json{{"cells", std::move(cells)}};
}

}  // namespace mus39
