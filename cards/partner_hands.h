// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The hands my partner may hold once I see my own four cards: each of the deck's hands by values,
// weighted by the ways the 36 cards I do not hold deal it (a product of binomials), and kept
// only when it passes every sign the partner showed. Hands the 36 cards cannot deal weigh 0 and
// are never kept.

#include <array>
#include <cstdint>

#include "cards/card.h"
#include "cards/partner_signs.h"

namespace mus39 {

struct PartnerHand {
    int hand = 0;    // index into allHands(reyes)
    int weight = 0;  // ways to deal it from the 36 cards I do not hold
};

struct PartnerHands {
    Reyes reyes = Reyes::kEight;  // the deck whose hand table the hands index
    int count = 0;
    std::array<PartnerHand, kMaxHandCount> hands{};  // the first count entries, in hand-table order

    std::int64_t totalWeight() const;
};

// mine: four card values of the deck, in any order.
PartnerHands partnerHands(const Hand& mine, const PartnerSigns& signs, Reyes reyes = Reyes::kEight);

}  // namespace mus39
