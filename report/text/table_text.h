// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The match-win table (report/answer/table_answer.h) as the command writes it: text for a reader,
// in the user's language, and CSV for a spreadsheet, the same in every language. Entries are
// written in the nine significant digits that tell every float from the next.

#include <string>

#include "report/answer/table_answer.h"
#include "report/words/numbers.h"

namespace mus39 {

// What the table is, then each column's entries beside the built-in ones with their difference
// and whether they are the same float, and how many depart and by how much at most.
std::string tableText(const TableAnswer& answer, const NumberStyle& style);

// score,mano,postre: one row per score as the players count it, the derived entries (derived
// once, when the map was applied once).
std::string tableCsv(const TableAnswer& answer);
inline constexpr const char* kTableCsvHeader = "score,mano,postre\n";

}  // namespace mus39
