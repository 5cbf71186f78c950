// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The match-win table (report/answer/table_answer.h) as `mus39 table --format json` writes it
// (docs/table.schema.json):
//   request     {rules: {reyes, to}, check}
//   derivation  "fixedPoint" (the table derived whole) or "appliedOnce" (the map once)
//   scores      one per score as the players count it: {score, mano, postre}, each column's entry
//               {builtIn, derived, difference, same}
//   entries, departing, largest ({column, score, difference}, or null when every entry is the
//   same)
// builtIn and derived are written in nine significant digits, which read back to the same float;
// difference is the exact double derived - builtIn, in its shortest round-trip form.

#include "report/answer/table_answer.h"
#include "report/json/json_value.h"

namespace mus39 {

Json tableJson(const TableAnswer& answer);

}  // namespace mus39
