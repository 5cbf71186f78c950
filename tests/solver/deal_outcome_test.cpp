// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include <gtest/gtest.h>

#include <optional>

#include "solver/deal_outcome.h"

namespace mus39 {
namespace {

// Deals worked out by hand; seats from the mano, cards in any order.
TEST(DealOutcome, WhoWinsEachLance) {
    const struct {
        std::array<Hand, 4> seats;
        std::optional<int> mayor, pequena, pares, juego;
        bool punto;
    } cases[] = {
        // Kings take Mayor, the aces Pequeña; duples beat pairs; 40 beats 34.
        {{{{5, 1, 4, 1}, {10, 12, 11, 12}, {7, 10, 7, 10}, {4, 5, 6, 7}}}, 1, 0, 2, 1, false},
        // Equal hands: the seat nearer the mano wins, at every lance; nobody holds juego, so the
        // Punto is played, and the mano takes it with 22 like everyone.
        {{{{4, 5, 6, 7}, {12, 12, 1, 1}, {4, 5, 6, 7}, {1, 12, 1, 12}}}, 1, 1, 1, 0, true},
        // Three sevens and a sota beat every other juego, a 31 included; four kings are duples;
        // a single ace wins Pequeña over two fours.
        {{{{12, 12, 12, 12}, {10, 11, 12, 1}, {7, 10, 7, 7}, {4, 4, 5, 5}}}, 0, 1, 0, 2, false},
        // Nobody holds pares: no seat wins that lance.
        {{{{1, 4, 5, 6}, {7, 10, 11, 12}, {1, 5, 7, 11}, {4, 6, 10, 12}}},
         1,
         0,
         std::nullopt,
         1,
         false},
    };
    for (const auto& c : cases) {
        const DealOutcome o = dealOutcome(c.seats);
        EXPECT_EQ(o.mayor.seat, c.mayor);
        EXPECT_EQ(o.pequena.seat, c.pequena);
        EXPECT_EQ(o.pares.seat, c.pares);
        EXPECT_EQ(o.juego.seat, c.juego);
        EXPECT_EQ(o.punto, c.punto);
    }
}

}  // namespace
}  // namespace mus39
