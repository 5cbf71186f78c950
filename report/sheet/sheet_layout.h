// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The atlas's sheet as every face lays it out: for one position and seat under the rules of a
// table, the best opening of each hand of the deck (rows: 330 with 8 reyes, 715 with 4) at each
// rival score of the match as the players count it (columns: 0..39 in a match to 40), coloured by
// the decision and shaded by its margin.
//
// The rows are in the sheet order, which groups the hands by what decides Mayor and Pequeña
// first: the number of reyes (kings, and threes with 8 reyes), most first, then the number of ases
// (aces, and twos with 8 reyes), fewest first, so that the hands strongest at Mayor open the sheet
// and those strongest at Pequeña close it. Within a group the hands go by pares (none, pares,
// medias, duples), then by juego (none, juego, la 31), then by their cards from the highest down.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "cards/card.h"
#include "cards/hand_table.h"
#include "cards/rules.h"
#include "report/words/numbers.h"
#include "solver/analysis.h"
#include "solver/choices.h"
#include "solver/position.h"

namespace mus39 {

// A group of the sheet order: the hands with so many reyes and ases.
struct SheetGroup {
    int reyes = 0;
    int ases = 0;
    std::vector<int> hands;  // indices into allHands(reyes), in the sheet order
};
const std::vector<SheetGroup>& sheetGroups(Reyes reyes = Reyes::kEight);
// All the deck's hand indices in the sheet order.
const std::vector<int>& sheetOrder(Reyes reyes = Reyes::kEight);

// One cell: the best openings (a bit 1 << index per Opening; more than one on a tie) and the
// margin of the best over the next (NaN where the score offers one decision).
struct SheetCell {
    std::uint8_t best = 0;
    double margin = 0.0;
};

struct AtlasSheet {
    Position position = Position::kMano;
    int seat = 1;
    Rules rules{};
    // By hand index into allHands(rules.reyes), then the score as the players count it: the
    // first rivalScoreCount(rules) of each row.
    std::vector<std::array<SheetCell, kScoreCount>> cells =
        std::vector<std::array<SheetCell, kScoreCount>>(kHandCount);
};

// An empty sheet of the rules' deck, a row per hand.
AtlasSheet atlasSheetOf(const Rules& rules, Position position, int seat);

// A hand as the sheet writes it: its cards from the highest down, one letter or digit each
// ("RRCS" in Spanish for 12, 12, 11, 10; a 3 and a 2 of the 4-reyes deck as "3" and "2").
std::string sheetHandLabel(const Hand& hand, Language language);

// The marks after a hand's label: its pares ("p", "m", "d") and juego ("j", "31").
std::string sheetHandMarks(const HandFacts& hand, Language language);

// The margin shades of the sheet, by the lower bound of each in percentage points.
inline constexpr std::array<double, 4> kSheetShadeFrom{0.0, 1.0, 3.0, 10.0};
// The shade of a margin (0 to 3); NaN, for no choice, has none (-1).
int sheetShade(double margin);
// The legend's words for a shade (0 to 3): "menos de 1", "de 1 a 3", ...
std::string sheetShadeLabel(std::size_t shade, const NumberStyle& style);

}  // namespace mus39
