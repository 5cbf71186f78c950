// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The 330 non-decreasing hands in enumeration order with their lance numbers. None of it depends
// on the deck, so the table is built once per process and shared by every analysis.

#include <array>
#include <cstdint>

#include "cards/card.h"

namespace mus39 {

struct HandFacts {
    Hand cards{};
    std::int64_t keyMayor = 0;
    std::int64_t keyPequena = 0;
    int valuePares = 0;
    int valueJuego = 0;
    int tantosPares = 0;
    int tantosJuego = 0;
};

using HandTable = std::array<HandFacts, kHandCount>;

// Hands in the order of Combinaciones::nextHand, from (1, 1, 1, 1) to (12, 12, 12, 12).
const HandTable& allHands();

}  // namespace mus39
