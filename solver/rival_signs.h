// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The rivals' signs we caught at the table (the rules say a sign never lies), as the analyses use
// them: the enumeration keeps only the rival deals in which rival 1's hand passes every sign
// caught from rival 1 and rival 2's every sign caught from rival 2; every tally is then the exact
// sum over the kept deals. Rival 1 is the rival seated first of the two (the mano when our team
// is postre), whose pares and juego give the first letters of the situations.

#include <array>
#include <bitset>

#include "cards/hand_table.h"
#include "cards/partner_signs.h"

namespace mus39 {

// Which of the deck's hands each rival may hold, by index into allHands(reyes).
struct RivalHands {
    std::array<std::bitset<kMaxHandCount>, 2> kept;
    bool filtered = false;  // some sign leaves a hand out
    Reyes reyes = Reyes::kEight;

    bool first(std::size_t h) const { return kept[0][h]; }
    bool second(std::size_t h) const { return kept[1][h]; }
};

RivalHands rivalHands(const RivalSigns& signs, Reyes reyes = Reyes::kEight);

inline bool hasRivalSigns(const RivalSigns& signs) {
    return !signs[0].empty() || !signs[1].empty();
}

}  // namespace mus39
