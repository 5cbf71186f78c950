// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "report/sheet/sheet_file.h"

#include <cmath>

#include "cards/hand_table.h"

namespace mus39 {
namespace {

// Writes the sheet's cases to a little-endian byte string, cuts that string to its compact form
// and parses either form back. The order is fixed: header, group table, cards by row, one byte per
// case, then two bytes per case for the margins. sheetFile lays this down, while compactSheetFile
// and readSheetFile both go through readHeader to learn where the cases start. A change of layout
// therefore has to be made in the writer and the reader together.
constexpr std::size_t kMagicLength = sizeof kSheetFileMagic - 1;
constexpr std::size_t kCases = std::size_t{kSheetTables} * kHandCount * kScoreCount;

void putU8(std::string& out, int v) {
    out += static_cast<char>(static_cast<std::uint8_t>(v));
}

// Low byte first, as u16 in readHeader expects: 330 is written as 0x4A, 0x01.
void putU16(std::string& out, int v) {
    putU8(out, v & 0xFF);
    putU8(out, (v >> 8) & 0xFF);
}

// Hundredths of a percentage point: the margin (a share) x 10,000, to the nearest.
int marginUnits(double margin) {
    // NaN is taken out first because lround gives no defined result for it; a margin of 0.042
    // becomes 420.
    if (std::isnan(margin)) {
        return kSheetNoMargin;
    }
    return static_cast<int>(std::lround(margin * 10000.0));
}

struct Header {
    SheetData data;
    std::size_t end = 0;  // where the plane of openings starts
};

std::optional<Header> readHeader(std::string_view bytes) {
    const auto u8 = [&](std::size_t at) { return static_cast<std::uint8_t>(bytes[at]); };
    const auto u16 = [&](std::size_t at) { return static_cast<int>(u8(at) | u8(at + 1) << 8); };
    // The length test has to come first, since u8 and u16 index the view unchecked.
    if (bytes.size() < kMagicLength + 5 || bytes.substr(0, kMagicLength) != kSheetFileMagic ||
        u8(kMagicLength) != kSheetFileVersion || u8(kMagicLength + 1) != kScoreCount ||
        u16(kMagicLength + 2) != kHandCount) {
        return std::nullopt;
    }
    const int groupCount = u8(kMagicLength + 4);
    std::size_t at = kMagicLength + 5;
    // Covers the group table and the cards at once, so that neither loop below reads past the end.
    if (bytes.size() < at + 4 * static_cast<std::size_t>(groupCount) + 4 * kHandCount) {
        return std::nullopt;
    }
    Header h;
    int rows = 0;
    for (int g = 0; g < groupCount; ++g, at += 4) {
        SheetGroup group{u8(at), u8(at + 1), {}};
        for (int i = 0; i < u16(at + 2); ++i) {
            // The count runs on through the groups, so these are row numbers and not indices into
            // allHands().
            group.hands.push_back(rows++);
        }
        h.data.groups.push_back(std::move(group));
    }
    if (rows != kHandCount) {
        return std::nullopt;
    }
    for (int row = 0; row < kHandCount; ++row, at += 4) {
        h.data.hands.push_back({u8(at), u8(at + 1), u8(at + 2), u8(at + 3)});
    }
    h.end = at;
    return h;
}

}  // namespace

// The table varies slowest and the score fastest, as in sheetFile's loops. With 330 hands and 40
// scores, table 1, row 2, score 3 is (330 + 2) x 40 + 3 = 13,283.
std::size_t SheetData::caseIndex(int table, int row, int score) const {
    return (static_cast<std::size_t>(table) * kHandCount + static_cast<std::size_t>(row)) *
               kScoreCount +
           static_cast<std::size_t>(score);
}

std::string sheetFile(const std::function<SheetCase(int, int, int)>& caseAt) {
    std::string out(kSheetFileMagic, kMagicLength);
    putU8(out, kSheetFileVersion);
    putU8(out, kScoreCount);
    putU16(out, kHandCount);
    const std::vector<SheetGroup>& groups = sheetGroups();
    putU8(out, static_cast<int>(groups.size()));
    for (const SheetGroup& g : groups) {
        putU8(out, g.reyes);
        putU8(out, g.ases);
        putU16(out, static_cast<int>(g.hands.size()));
    }
    for (const int hand : sheetOrder()) {
        for (const int v : allHands()[static_cast<std::size_t>(hand)].cards) {
            putU8(out, v);
        }
    }
    // Held back until every case has its opening byte, so that caseAt runs once per case.
    std::vector<int> margins;
    margins.reserve(kCases);
    for (int table = 0; table < kSheetTables; ++table) {
        for (int row = 0; row < kHandCount; ++row) {
            for (int score = 0; score < kScoreCount; ++score) {
                // The sheet's shade rides with the openings, so the page draws the sheet's
                // colours without a rule of its own.
                const SheetCase c = caseAt(table, row, score);
                // For example, best 2 with a margin of 0.042 has shade 2 and gives 2 | 3 << 3 =
                // 26; a NaN margin leaves bits 3-5 at 0.
                putU8(out, c.best | ((sheetShade(c.margin) + 1) << 3));
                margins.push_back(marginUnits(c.margin));
            }
        }
    }
    if (out.size() % 2 != 0) {
        putU8(out, 0);  // the margins start on an even byte, for a 16-bit view
    }
    for (const int m : margins) {
        putU16(out, m);
    }
    return out;
}

std::string compactSheetFile(std::string_view file) {
    const std::optional<Header> h = readHeader(file);
    if (!h || file.size() < h->end + kCases) {
        return {};
    }
    return std::string(file.substr(0, h->end + kCases));
}

std::optional<SheetData> readSheetFile(std::string_view bytes) {
    std::optional<Header> h = readHeader(bytes);
    if (!h || bytes.size() < h->end + kCases) {
        return std::nullopt;
    }
    SheetData& d = h->data;
    const std::string_view plane = bytes.substr(h->end, kCases);
    d.openings.assign(plane.begin(), plane.end());
    // Rounds up to the even byte that sheetFile pads to: 54,193 becomes 54,194.
    const std::size_t marginsAt = (h->end + kCases + 1) & ~std::size_t{1};
    // The size alone tells the two forms apart; the compact one leaves d.margins empty.
    if (bytes.size() >= marginsAt + 2 * kCases) {
        d.margins.reserve(kCases);
        for (std::size_t i = 0; i < kCases; ++i) {
            const auto low = static_cast<std::uint8_t>(bytes[marginsAt + 2 * i]);
            const auto high = static_cast<std::uint8_t>(bytes[marginsAt + 2 * i + 1]);
            d.margins.push_back(static_cast<std::uint16_t>(low | high << 8));
        }
    } else if (bytes.size() != h->end + kCases) {
        return std::nullopt;  // neither form: cut short inside the margins
    }
    // d refers into h, so a plain return would copy the vectors.
    return std::move(d);
}

}  // namespace mus39
