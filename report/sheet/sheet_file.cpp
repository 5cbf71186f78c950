// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "report/sheet/sheet_file.h"

#include <algorithm>
#include <cmath>

#include "cards/hand_table.h"

namespace mus39 {
namespace {

// Writes and reads the sheet's binary file: a header with the counts, rules, groups and hands,
// then one byte of openings per case, then one 16-bit margin per case. readHeader checks the front
// part for both the compacting and the reading, and tells where the openings start. Both planes
// run by table, then row, then score, so the writer's nested loops and SheetData::caseIndex must
// keep the same order. The magic's length leaves out the string's closing zero, which is not
// written.
constexpr std::size_t kMagicLength = sizeof kSheetFileMagic - 1;
// Version 2, the standard game's alone, had no rules in its header.
constexpr int kVersionWithoutRules = 2;

void putU8(std::string& out, int v) {
    out += static_cast<char>(static_cast<std::uint8_t>(v));
}

// Low byte first, whatever the machine: 300 is written as 44, 1. readHeader and readSheetFile put
// the bytes together in the same order.
void putU16(std::string& out, int v) {
    putU8(out, v & 0xFF);
    putU8(out, (v >> 8) & 0xFF);
}

// Hundredths of a percentage point: the margin (a share) x 10,000, to the nearest.
int marginUnits(double margin) {
    // Tested before rounding, because lround has no defined result for NaN.
    if (std::isnan(margin)) {
        return kSheetNoMargin;
    }
    // A margin of 0.257 becomes 2570, and a full share of 1.0 becomes 10000, far below the value
    // kept for no margin.
    return static_cast<int>(std::lround(margin * 10000.0));
}

// Accepts just the deck and match values the enums know, so an unknown byte in a header refuses
// the file instead of passing for other rules.
std::optional<Rules> rulesOf(int reyes, int to) {
    Rules rules;
    if (reyes != reyesCount(Reyes::kEight) && reyes != reyesCount(Reyes::kFour)) {
        return std::nullopt;
    }
    rules.reyes = reyes == reyesCount(Reyes::kFour) ? Reyes::kFour : Reyes::kEight;
    for (const MatchTo m : {MatchTo::k40, MatchTo::k35, MatchTo::k30}) {
        if (to == matchPoints(m)) {
            rules.to = m;
            return rules;
        }
    }
    return std::nullopt;
}

std::size_t caseCount(const SheetData& d) {
    return std::size_t{kSheetTables} * d.hands.size() * static_cast<std::size_t>(d.scores);
}

struct Header {
    SheetData data;
    std::size_t end = 0;  // where the plane of openings starts
};

std::optional<Header> readHeader(std::string_view bytes) {
    // The cast to unsigned matters where char is signed. Neither reader checks bounds, so each
    // size test has to come before the reads it covers.
    const auto u8 = [&](std::size_t at) { return static_cast<std::uint8_t>(bytes[at]); };
    const auto u16 = [&](std::size_t at) { return static_cast<int>(u8(at) | u8(at + 1) << 8); };
    if (bytes.size() < kMagicLength + 5 || bytes.substr(0, kMagicLength) != kSheetFileMagic) {
        return std::nullopt;
    }
    const int version = u8(kMagicLength);
    std::size_t at = kMagicLength + 5;
    Header h;
    // Version 3 puts two bytes, reyes and match, after the five fixed ones. Version 2 goes
    // straight on to the groups and keeps the default rules.
    if (version == kSheetFileVersion) {
        if (bytes.size() < at + 2) {
            return std::nullopt;
        }
        const std::optional<Rules> rules = rulesOf(u8(at), u8(at + 1));
        if (!rules) {
            return std::nullopt;
        }
        h.data.rules = *rules;
        at += 2;
    } else if (version != kVersionWithoutRules) {
        return std::nullopt;
    }
    const Rules& rules = h.data.rules;
    const int hands = handCount(rules.reyes);
    h.data.scores = rivalScoreCount(rules);
    // The counts are also implied by the rules; a file that disagrees with them would shift each
    // case's place, so it is refused.
    if (u8(kMagicLength + 1) != h.data.scores || u16(kMagicLength + 2) != hands) {
        return std::nullopt;
    }
    const int groupCount = u8(kMagicLength + 4);
    // A group entry and a hand entry both take four bytes, so one test covers the two loops below.
    if (bytes.size() < at + 4 * static_cast<std::size_t>(groupCount + hands)) {
        return std::nullopt;
    }
    int rows = 0;
    for (int g = 0; g < groupCount; ++g, at += 4) {
        SheetGroup group{u8(at), u8(at + 1), {}};
        for (int i = 0; i < u16(at + 2); ++i) {
            // Rows are numbered on across the groups: groups of 3 and 2 hands get rows 0 to 2 and
            // 3 to 4. The total must then match the hands.
            group.hands.push_back(rows++);
        }
        h.data.groups.push_back(std::move(group));
    }
    if (rows != hands) {
        return std::nullopt;
    }
    for (int row = 0; row < hands; ++row, at += 4) {
        const Hand hand{u8(at), u8(at + 1), u8(at + 2), u8(at + 3)};
        if (!std::all_of(hand.begin(), hand.end(),
                         [&](int v) { return isDeckValue(v, rules.reyes); })) {
            return std::nullopt;
        }
        h.data.hands.push_back(hand);
    }
    h.end = at;
    return h;
}

}  // namespace

std::size_t SheetData::caseIndex(int table, int row, int score) const {
    // With 10 hands and 40 scores, table 1, row 2, score 3 is (1 * 10 + 2) * 40 + 3 = 483.
    return (static_cast<std::size_t>(table) * hands.size() + static_cast<std::size_t>(row)) *
               static_cast<std::size_t>(scores) +
           static_cast<std::size_t>(score);
}

std::string sheetFile(const std::function<SheetCase(int, int, int)>& caseAt, const Rules& rules) {
    const int scores = rivalScoreCount(rules);
    const std::span<const HandFacts> hands = allHands(rules.reyes);
    std::string out(kSheetFileMagic, kMagicLength);
    putU8(out, kSheetFileVersion);
    putU8(out, scores);
    putU16(out, static_cast<int>(hands.size()));
    const std::vector<SheetGroup>& groups = sheetGroups(rules.reyes);
    putU8(out, static_cast<int>(groups.size()));
    putU8(out, reyesCount(rules.reyes));
    putU8(out, matchPoints(rules.to));
    for (const SheetGroup& g : groups) {
        putU8(out, g.reyes);
        putU8(out, g.ases);
        putU16(out, static_cast<int>(g.hands.size()));
    }
    // Hands go out in sheet order, so a hand's place in the file is the row number that caseAt
    // receives and the groups count.
    for (const int hand : sheetOrder(rules.reyes)) {
        for (const int v : hands[static_cast<std::size_t>(hand)].cards) {
            putU8(out, v);
        }
    }
    // Margins wait here while the openings are written, so caseAt is called once per case although
    // the two planes lie apart.
    std::vector<int> margins;
    margins.reserve(std::size_t{kSheetTables} * hands.size() * static_cast<std::size_t>(scores));
    for (int table = 0; table < kSheetTables; ++table) {
        for (int row = 0; row < static_cast<int>(hands.size()); ++row) {
            for (int score = 0; score < scores; ++score) {
                // The sheet's shade rides with the openings, so the page draws the sheet's
                // colours without a rule of its own.
                const SheetCase c = caseAt(table, row, score);
                // Best openings in the low three bits, shade plus one above them: mask 1 with
                // shade 3 gives 1 | 32 = 33.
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
    if (!h || file.size() < h->end + caseCount(h->data)) {
        return {};
    }
    // Cuts right after the openings, dropping the padding byte and the margins. The header needs
    // no change, as it does not say which form follows.
    return std::string(file.substr(0, h->end + caseCount(h->data)));
}

std::optional<SheetData> readSheetFile(std::string_view bytes) {
    std::optional<Header> h = readHeader(bytes);
    if (!h) {
        return std::nullopt;
    }
    SheetData& d = h->data;
    const std::size_t cases = caseCount(d);
    if (bytes.size() < h->end + cases) {
        return std::nullopt;
    }
    const std::string_view plane = bytes.substr(h->end, cases);
    d.openings.assign(plane.begin(), plane.end());
    // Rounds up to the even byte where the writer put the margins: 101 becomes 102, and 102 stays.
    const std::size_t marginsAt = (h->end + cases + 1) & ~std::size_t{1};
    // The length alone tells the forms apart. Without room for the margins, the file must end
    // exactly with the openings, and margins is left empty.
    if (bytes.size() >= marginsAt + 2 * cases) {
        d.margins.reserve(cases);
        for (std::size_t i = 0; i < cases; ++i) {
            const auto low = static_cast<std::uint8_t>(bytes[marginsAt + 2 * i]);
            const auto high = static_cast<std::uint8_t>(bytes[marginsAt + 2 * i + 1]);
            d.margins.push_back(static_cast<std::uint16_t>(low | high << 8));
        }
    } else if (bytes.size() != h->end + cases) {
        return std::nullopt;  // neither form: cut short inside the margins
    }
    return std::move(d);
}

}  // namespace mus39
