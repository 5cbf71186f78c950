// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The atlas for the page's "Chuleta" view, in the sheet's data file (report/sheet/sheet_file.h):
// the cases of the atlas laid out in the sheet order, so that the page draws the printed sheet's
// rows without knowing how they are ordered.

#include <span>
#include <string>

#include "atlas/atlas.h"

namespace mus39 {

// cases: the whole atlas in its order (allAtlasGroups, each group's forty scores).
std::string atlasPageData(std::span<const AtlasCase> cases);

}  // namespace mus39
