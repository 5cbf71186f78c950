// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// Requests as the tests write them, and the engine and answer of one.

#include <gtest/gtest.h>

#include <utility>
#include <variant>

#include "report/answer/answer.h"
#include "solver/engine/engine.h"
#include "solver/request.h"

namespace mus39::testing {

inline Request bothHands(const Hand& player1, const Hand& player2, int score, Position position,
                         RivalSigns rivals = {}) {
    Request r;
    r.question = Question::kBothHands;
    r.player1 = player1;
    r.player2 = player2;
    r.score = score;
    r.position = position;
    r.rivals = std::move(rivals);
    return r;
}

inline Request ownHand(const Hand& mine, int seat, int score, Position position,
                       PartnerSigns partner = {}, RivalSigns rivals = {}) {
    Request r;
    r.question = Question::kOwnHand;
    r.player1 = mine;
    r.seat = seat;
    r.score = score;
    r.position = position;
    r.partner = std::move(partner);
    r.rivals = std::move(rivals);
    return r;
}

// The engine of a request the test knows the engine answers.
inline Engine engineOf(const Request& request) {
    auto opened = Engine::open(request);
    EXPECT_TRUE(std::holds_alternative<Engine>(opened));
    return std::get<Engine>(std::move(opened));
}

inline Answer answerTo(const Request& request, Holdings holdings = Holdings::kLeaveOut) {
    return answerOf(engineOf(request), holdings);
}

}  // namespace mus39::testing
