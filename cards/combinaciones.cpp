// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "cards/combinaciones.h"

namespace mus39 {

void Combinaciones::nextHand(Hand& h, Reyes reyes) {
    // Advance the last position below 12 and fill the positions after it with its new value.
    for (int pos = 3; pos >= 0; --pos) {
        const auto p = static_cast<std::size_t>(pos);
        if (h[p] < 12) {
            h[p] = nextDeckValue(h[p], reyes);
            for (std::size_t q = p + 1; q < h.size(); ++q) {
                h[q] = h[p];
            }
            return;
        }
    }
    h = kFirstHand;
}

}  // namespace mus39
