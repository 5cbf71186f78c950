// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "report/page/links.h"

namespace mus39 {

// Player 2's cards are not copied: the own-hand question treats the partner's hand as unknown, so
// they must not carry over.
Request ownHandOf(const Request& bothHands) {
    Request own;
    own.question = Question::kOwnHand;
    own.player1 = bothHands.player1;
    own.seat = 1;
    own.score = bothHands.score;
    own.position = bothHands.position;
    own.rivals = bothHands.rivals;
    own.rules = bothHands.rules;
    return own;
}

}  // namespace mus39
