// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "report/text/table_text.h"

#include <sstream>

#include "report/text/text_parts.h"
#include "report/words/wording.h"

namespace mus39 {
namespace {

using text_parts::pad;

// Writes a finished table answer as text or as CSV; the entries, differences and counts all arrive
// computed. The text form opens with the title and how the table was derived, then sends the same
// rows through columnRows once for each position, and closes by saying either that all entries
// agree or which one lies farthest off. The CSV form keeps only the derived entries and puts both
// positions on one row.
constexpr int kScoreColumn = 8;
constexpr int kEntryColumn = 16;
// A difference needs no more to say how far an entry lies from the built-in one.
constexpr int kDifferenceDigits = 3;

// Tests the same condition as the sentence tableText prints under the title, so heading and
// sentence agree. A derivation other than kAppliedOnce gets the general heading.
Msg derivedHeading(const TableAnswer& a) {
    return a.question.derivation == TableDerivation::kAppliedOnce ? Msg::kTableDerivedOnce
                                                                  : Msg::kTableDerived;
}

void columnRows(std::ostream& out, const TableAnswer& a, Position column,
                const NumberStyle& style) {
    const Language l = style.language;
    const char sep = style.decimalSeparator;
    out << say(l, Msg::kTableColumn, {positionWord(column, l)}) << "\n"
        << pad(text(l, Msg::kTxtScore), kScoreColumn)
        << pad(text(l, Msg::kTableBuiltIn), kEntryColumn)
        << pad(text(l, derivedHeading(a)), kEntryColumn)
        << pad(text(l, Msg::kTableDifference), kEntryColumn) << text(l, Msg::kTableSameFloat)
        << "\n";
    for (const TableRow& row : a.rows) {
        // Each row holds an entry for both positions; this picks the one whose block is being
        // written.
        const TableEntry& e = row.of(column);
        // The widths must match those of the heading above. The last cell isn't padded, as nothing
        // follows it.
        out << pad(std::to_string(row.score), kScoreColumn)
            << pad(formatFloat(e.builtIn, sep), kEntryColumn)
            << pad(formatFloat(e.derived, sep), kEntryColumn)
            << pad(formatSignificant(e.difference, kDifferenceDigits, sep), kEntryColumn)
            << text(l, e.same ? Msg::kYes : Msg::kNo) << "\n";
    }
}

}  // namespace

std::string tableText(const TableAnswer& a, const NumberStyle& style) {
    const Language l = style.language;
    const Rules& rules = a.question.rules;
    std::ostringstream out;
    out << say(l, Msg::kTableTitle, {reyesName(rules.reyes, l), matchName(rules.to, l)}) << "\n"
        << say(l, Msg::kTableMeaning, {std::to_string(matchPoints(rules.to))}) << "\n"
        << (a.question.derivation == TableDerivation::kAppliedOnce
                ? say(l, Msg::kTableAppliedOnce)
                : say(l, Msg::kTableFixedPoint, {std::to_string(maxRivalScore(rules))}))
        << "\n";
    // Mano comes first, as in the CSV's columns.
    for (const Position column : {Position::kMano, Position::kPostre}) {
        out << "\n";
        columnRows(out, a, column, style);
    }
    out << "\n";
    // An absent largest departure means that all entries agree; only the other branch may
    // dereference it.
    if (!a.largest) {
        out << say(l, Msg::kTableAllSame, {std::to_string(a.entries)}) << "\n";
    } else {
        const TableDeparture& d = *a.largest;
        out << say(l, Msg::kTableDeparting,
                   {std::to_string(a.departing), std::to_string(a.entries),
                    positionWord(d.column, l), std::to_string(d.score),
                    formatSignificant(d.difference, kDifferenceDigits, style.decimalSeparator)})
            << "\n";
    }
    return text_parts::trimLines(out.str());
}

std::string tableCsv(const TableAnswer& a) {
    std::string out = kTableCsvHeader;
    for (const TableRow& row : a.rows) {
        // No separator is passed, so the reader's number style has no effect here. A decimal comma
        // would split a value into two fields.
        out += std::to_string(row.score) + "," + formatFloat(row.mano.derived) + "," +
               formatFloat(row.postre.derived) + "\n";
    }
    return out;
}

}  // namespace mus39
