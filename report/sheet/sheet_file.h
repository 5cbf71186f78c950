// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The sheet's data file, atlas.bin, as the build writes it and the page's module reads it
// (docs/atlas.md gives the layout): the rules it was computed under and, per case of the four
// sheets (mano or postre, seat 1 or 2) in the sheet order, the best openings with the sheet's
// shade of their margin, and the margin. Its compact form, which the one-file page carries, holds
// the same header and the plane of openings without the margins. The reader also takes the files
// of the layout before the rules were written (version 2), which were all of the standard game.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cards/card.h"
#include "cards/rules.h"
#include "report/sheet/sheet_layout.h"
#include "solver/position.h"

namespace mus39 {

inline constexpr char kSheetFileMagic[] = "MUS39ATL";
inline constexpr int kSheetFileVersion = 3;
inline constexpr int kSheetTables = 4;  // mano seat 1, mano seat 2, postre seat 1, postre seat 2
inline constexpr std::uint16_t kSheetNoMargin = 0xFFFF;

// The table of a position and a seat, 0 to 3, in the file's order.
constexpr int sheetTable(Position position, int seat) {
    return (position == Position::kPostre ? 2 : 0) + (seat == 2 ? 1 : 0);
}

// One case as the file gets it.
struct SheetCase {
    std::uint8_t best = 0;  // a bit 1 << index per Opening
    double margin = 0.0;    // NaN where the score offers one decision
};

// The whole file of the rules' atlas: caseAt(table, row of the deck's sheet order, score as the
// players count it, 0 to one short of the match).
std::string sheetFile(const std::function<SheetCase(int table, int row, int score)>& caseAt,
                      const Rules& rules = kStandardRules);
// The compact form of a whole file; empty for bytes that are not one.
std::string compactSheetFile(std::string_view file);

struct SheetData {
    Rules rules{};                   // what the cases were computed under
    int scores = kScoreCount;        // per row: the match's scores as the players count them
    std::vector<SheetGroup> groups;  // by reyes and ases; each group's hands are its rows
    std::vector<Hand> hands;         // by row, lowest value first
    // By (table, row, score): the best openings (bits 0-2) and the shade plus one (bits 3-5, 0
    // where there is no margin); the margins in hundredths of a percentage point, or
    // kSheetNoMargin, in the whole file only.
    std::vector<std::uint8_t> openings;
    std::vector<std::uint16_t> margins;

    std::size_t caseIndex(int table, int row, int score) const;
};

// Either form of either version; nullopt for bytes of another layout or cut short.
std::optional<SheetData> readSheetFile(std::string_view bytes);

}  // namespace mus39
