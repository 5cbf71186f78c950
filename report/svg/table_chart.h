// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The match-win table (report/answer/table_answer.h) as an SVG chart: both columns over the
// rivals' score, the built-in entries solid and the derived ones dashed, a ring on every entry
// that is not the same float; below, the difference of each column in percentage points.

#include <string>

#include "report/answer/table_answer.h"
#include "report/words/numbers.h"

namespace mus39 {

std::string tableChart(const TableAnswer& answer, const NumberStyle& style);

}  // namespace mus39
