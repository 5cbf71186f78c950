// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "atlas/page_data.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "cards/hand_table.h"
#include "report/sheet/sheet_layout.h"

namespace mus39 {
namespace {

void putU8(std::string& out, int v) {
    out += static_cast<char>(static_cast<std::uint8_t>(v));
}
void putU16(std::string& out, int v) {
    putU8(out, v & 0xFF);
    putU8(out, (v >> 8) & 0xFF);
}

// Hundredths of a percentage point: the margin (a share) x 10,000, to the nearest.
int marginUnits(double margin) {
    if (std::isnan(margin)) {
        return kAtlasDataNoMargin;
    }
    return static_cast<int>(std::lround(margin * 10000.0));
}

}  // namespace

std::string atlasPageData(std::span<const AtlasCase> cases) {
    if (cases.size() != static_cast<std::size_t>(kAtlasCaseCount)) {
        throw std::invalid_argument("the page's atlas needs every case");
    }
    std::string out(kAtlasDataMagic, sizeof kAtlasDataMagic - 1);
    putU8(out, kAtlasDataVersion);
    putU8(out, kScoreCount);
    putU16(out, kHandCount);
    const std::vector<SheetGroup>& groups = sheetGroups();
    putU8(out, static_cast<int>(groups.size()));
    for (const SheetGroup& g : groups) {
        putU8(out, g.reyes);
        putU8(out, g.ases);
        putU16(out, static_cast<int>(g.hands.size()));
    }
    const std::vector<int>& order = sheetOrder();
    for (const int hand : order) {
        for (const int v : allHands()[static_cast<std::size_t>(hand)].cards) {
            putU8(out, v);
        }
    }

    // The case of a table (position and seat), a row of the sheet and a score.
    const auto caseAt = [&](int table, int row, int score) -> const AtlasCase& {
        const int group = table * kHandCount + order[static_cast<std::size_t>(row)];
        const AtlasCase& c = cases[static_cast<std::size_t>(group * kScoreCount + score)];
        if (c.group != atlasGroup(group) || c.score != score) {
            throw std::invalid_argument("the page's atlas needs the cases in the atlas's order");
        }
        return c;
    };
    constexpr int kTables = 4;
    for (int table = 0; table < kTables; ++table) {
        for (int row = 0; row < kHandCount; ++row) {
            for (int score = 0; score < kScoreCount; ++score) {
                // The sheet's shade rides with the openings, so the page draws the sheet's
                // colours without a rule of its own.
                const AtlasCase& c = caseAt(table, row, score);
                putU8(out, c.best | ((sheetShade(c.margin) + 1) << 3));
            }
        }
    }
    if (out.size() % 2 != 0) {
        putU8(out, 0);  // the margins start on an even byte, for a 16-bit view
    }
    for (int table = 0; table < kTables; ++table) {
        for (int row = 0; row < kHandCount; ++row) {
            for (int score = 0; score < kScoreCount; ++score) {
                putU16(out, marginUnits(caseAt(table, row, score).margin));
            }
        }
    }
    return out;
}

}  // namespace mus39
