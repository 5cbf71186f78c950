// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The rival holdings that beat a bet, as the faces list them: the heaviest few by name, each with
// its share of the deals the bet is played in, and the rest together.

#include <string>
#include <vector>

#include "report/answer/answer.h"
#include "report/words/numbers.h"

namespace mus39 {

// How many holdings a face names before "others": one number for every face.
inline constexpr std::size_t kHoldingsShown = 5;

struct NamedShare {
    std::string name;   // "tres reyes y caballo"
    std::string share;  // "2,0 %"
};

struct HoldingsList {
    std::vector<NamedShare> shown;  // at most kHoldingsShown, heaviest first
    std::string others;             // the share of the rest; empty when there is no rest
    bool empty() const { return shown.empty(); }
};

// The bets whose holdings a face lists.
enum class Bet { kMayor, kPequena, kPares, kJuego };

// situation: p for Pares (1 to 3), c for Juego (0 to 15); not read for Mayor and Pequeña. The
// shares are of the deals the bet is played in: every deal, or those of its situation. Empty for
// an answer without the holdings.
HoldingsList holdingsList(const Answer& answer, Bet bet, int situation, const NumberStyle& style);

}  // namespace mus39
