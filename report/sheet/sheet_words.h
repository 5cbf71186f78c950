// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The sheet's words that follow the rules, for the printed sheet and the page's Chuleta alike: its
// title and how to read it name the match's last scores, what the labels mean names the deck's
// cards, and the rules themselves are named where they are not the standard game's.

#include <string>
#include <string_view>

#include "cards/rules.h"
#include "report/words/catalogue.h"
#include "solver/position.h"

namespace mus39 {

// "La chuleta del 39: ¿Mayor, Esperar o Pequeña?"; "del 29" in a match to 30.
std::string sheetTitle(const Rules& rules, Language language);
// How to read it: "... A 38 no se puede esperar; a 39 solo hay Mayor."
std::string sheetHowTo(const Rules& rules, Language language);
// What the labels' letters and marks mean: "R rey o tres" with 8 reyes, "R rey" and "3" with 4.
std::string_view sheetCardsNote(Reyes reyes, Language language);
// "Somos mano y yo soy el jugador 1 de la pareja; vamos a 39, ..."
std::string sheetSituation(Position position, int seat, const Rules& rules, Language language);
// The legend's cell with no choice: "sin elección (a 39, Mayor)".
std::string sheetNoChoice(const Rules& rules, Language language);
// "Reglas: 4 reyes, a 30", or nothing for the standard game, which the sheet does not name.
std::string sheetRulesNote(const Rules& rules, Language language);

}  // namespace mus39
