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

// cases: the whole atlas of the rules in its order (allAtlasGroups(rules), each group's scores).
std::string atlasPageData(std::span<const AtlasCase> cases, const Rules& rules = kStandardRules);

}  // namespace mus39
