// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "atlas/page_data.h"

#include <stdexcept>

#include "cards/hand_table.h"
#include "report/sheet/sheet_file.h"

namespace mus39 {

std::string atlasPageData(std::span<const AtlasCase> cases, const Rules& rules) {
    if (cases.size() != static_cast<std::size_t>(atlasCaseCount(rules))) {
        throw std::invalid_argument("the page's atlas needs every case");
    }
    const std::vector<int>& order = sheetOrder(rules.reyes);
    const int hands = handCount(rules.reyes);
    const int scores = rivalScoreCount(rules);
    // The atlas's groups run table by table (position and seat), each over the deck's hands.
    return sheetFile(
        [&](int table, int row, int score) {
            const int group = table * hands + order[static_cast<std::size_t>(row)];
            const AtlasCase& c = cases[static_cast<std::size_t>(group * scores + score)];
            if (c.group != atlasGroup(group, rules) || c.score != score) {
                throw std::invalid_argument(
                    "the page's atlas needs the cases in the atlas's order");
            }
            return SheetCase{c.best, c.margin};
        },
        rules);
}

}  // namespace mus39
