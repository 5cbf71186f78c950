// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The atlas's printable sheet: the layout of sheet_layout.h drawn on A4 pages with its legend, one
// page where its rows fit at a readable height (the 330 hands of the 8-reyes deck) and more where
// they do not (the 715 of the 4-reyes deck take two), all in one drawing.

#include <string>

#include "report/sheet/sheet_layout.h"
#include "report/words/numbers.h"

namespace mus39 {

// The SVG document, A4 portrait pages one under the other. Throws std::invalid_argument for a
// sheet without a row for every hand of its deck (atlasSheetOf makes one).
std::string atlasSheetSvg(const AtlasSheet& sheet, const NumberStyle& style);

}  // namespace mus39
