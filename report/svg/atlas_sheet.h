// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The atlas's printable sheet: the layout of sheet_layout.h drawn on one A4 page with its legend.

#include <string>

#include "report/sheet/sheet_layout.h"
#include "report/words/numbers.h"

namespace mus39 {

// The SVG document, A4 portrait.
std::string atlasSheetSvg(const AtlasSheet& sheet, const NumberStyle& style);

}  // namespace mus39
