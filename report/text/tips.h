// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The notes on one value that the window shows as tooltips: its rank and margin, how likely its
// situation is, why a bet cannot be made, and for a bet the rival holdings that beat it most
// often. Lines end with '\n' between them, none at the end. For an answer of both hands, the
// window's.

#include <string>

#include "report/answer/answer.h"
#include "report/words/numbers.h"

namespace mus39 {

std::string openingTip(const Answer& answer, Opening opening, const NumberStyle& style);
// p: Pares situation 0..3.
std::string paresTip(const Answer& answer, int p, Choice choice, const NumberStyle& style);
// c: combined situation 4p + j.
std::string juegoTip(const Answer& answer, int c, Choice choice, const NumberStyle& style);

}  // namespace mus39
