// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The atlas for the page's "Chuleta" view: per case, the best openings with the sheet's shade of
// their margin, and the margin, in a small binary file the page fetches when the view opens
// (docs/atlas.md gives the layout). The hands come in the sheet order with its groups
// (report/sheet/sheet_layout.h), so the page draws the printed sheet's rows without knowing how
// they are ordered.

#include <span>
#include <string>

#include "atlas/atlas.h"

namespace mus39 {

inline constexpr char kAtlasDataMagic[] = "MUS39ATL";
inline constexpr int kAtlasDataVersion = 2;
inline constexpr int kAtlasDataNoMargin = 0xFFFF;

// cases: the whole atlas in its order (allAtlasGroups, each group's forty scores).
std::string atlasPageData(std::span<const AtlasCase> cases);

}  // namespace mus39
