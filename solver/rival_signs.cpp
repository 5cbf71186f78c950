// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "solver/rival_signs.h"

namespace mus39 {

// Tests every hand of the chosen deck against each rival's signs separately, keeping one bit per
// rival and hand.
RivalHands rivalHands(const RivalSigns& signs, Reyes reyes) {
    RivalHands r;
    r.reyes = reyes;
    const std::span<const HandFacts> hands = allHands(reyes);
    for (std::size_t rival = 0; rival < 2; ++rival) {
        for (std::size_t h = 0; h < hands.size(); ++h) {
            const bool kept = passesAll(hands[h].cards, signs[rival]);
            r.kept[rival][h] = kept;
            // Once one hand fails for either rival, this stays true.
            r.filtered = r.filtered || !kept;
        }
    }
    return r;
}

}  // namespace mus39
