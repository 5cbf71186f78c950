// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "cards/partner_hands.h"

#include "cards/baraja.h"
#include "cards/dealing.h"
#include "cards/hand_table.h"

namespace mus39 {

// Lists the partner hands that can still be dealt beside one's own cards and that pass the signs,
// each as a hand table index with its dealing weight, which totalWeight sums.
std::int64_t PartnerHands::totalWeight() const {
    std::int64_t total = 0;
    for (int i = 0; i < count; ++i) {
        total += hands[static_cast<std::size_t>(i)].weight;
    }
    return total;
}

PartnerHands partnerHands(const Hand& mine, const PartnerSigns& signs, Reyes reyes) {
    Baraja deck(reyes);
    // Must precede the weighing: holding three 7s leaves one, so a partner's pair of 7s weighs 0.
    deck.removeHand(Jugador(mine));
    const std::span<const HandFacts> table = allHands(reyes);
    PartnerHands kept;
    kept.reyes = reyes;
    for (std::size_t h = 0; h < table.size(); ++h) {
        const int weight = waysToDeal(table[h].cards, deck.counts());
        if (weight > 0 && passesAll(table[h].cards, signs)) {
            kept.hands[static_cast<std::size_t>(kept.count++)] = {static_cast<int>(h), weight};
        }
    }
    return kept;
}

}  // namespace mus39
