// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "solver/request.h"

#include "cards/typed_input.h"

namespace mus39 {

// Checks run from single cards to the whole deck, then seat and score, and the first fault found
// ends them. The second hand and the seat are looked at only for the question that reads them.
std::optional<Refusal> checkRequest(const Request& r) {
    const bool both = r.question == Question::kBothHands;
    for (const auto& [hand, player] : {std::pair{&r.player1, 1}, std::pair{&r.player2, 2}}) {
        if (player == 2 && !both) {
            break;
        }
        if (auto refusal = checkHand({hand->begin(), hand->end()}, player, r.rules.reyes)) {
            refusal->rules = r.rules;
            return refusal;
        }
    }
    // The hands are counted together, since two that pass alone may still ask for more of a value
    // than the deck holds.
    if (auto refusal =
            checkDeck(both ? std::vector<Hand>{r.player1, r.player2} : std::vector<Hand>{r.player1},
                      r.rules.reyes)) {
        refusal->rules = r.rules;
        return refusal;
    }
    if (!both && r.seat != 1 && r.seat != 2) {
        return Refusal{
            .kind = RefusalKind::kSeatOutOfRange, .field = Field::kSeat, .value = r.seat};
    }
    return checkScore(r.score, r.rules);
}

OurCards ourCards(const Request& request) {
    return OurCards(request.player1, request.player2, request.position, request.rules);
}

}  // namespace mus39
