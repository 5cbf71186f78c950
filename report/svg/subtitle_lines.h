// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// A chart's subtitle in lines that fit its drawing: its parts (separated by " · ") kept whole on a
// line where they fit, a part longer than a line broken at its spaces, so that nothing runs past
// the drawing's edge.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mus39 {

inline constexpr std::string_view kPartSeparator = " · ";

// Lines of at most lineCharacters characters shown (a word longer than a line stands alone).
std::vector<std::string> subtitleLinesOf(std::string_view subtitle, std::size_t lineCharacters);

}  // namespace mus39
