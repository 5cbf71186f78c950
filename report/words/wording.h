// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The words the faces share: decisions, situations, why a bet cannot be made, lists. Each is built
// here once from the catalogue.

#include <string>
#include <vector>

#include "cards/rules.h"
#include "report/words/catalogue.h"
#include "report/words/numbers.h"
#include "solver/choices.h"
#include "solver/explain.h"
#include "solver/position.h"

namespace mus39 {

// "Mayor", "Esperar" (English "Wait"), "Pequeña".
std::string_view openingName(Opening opening, Language language);
// The bet of a stage: "Pares", "Juego" or "Punto"; waiting: "Esperar".
std::string_view choiceName(Choice choice, Msg betLance, Language language);
std::string_view positionWord(Position position, Language language);

// The best opening in one line: "Salida: lo mejor es Esperar, 25,7 puntos por delante de Mayor",
// the only decision offered, or the tie.
std::string openingHeadline(const Ranking<Opening>& ranking, const NumberStyle& style);

// "a, b y c" / "a, b and c"; with last = Msg::kPageOr, "a, b o c" / "a, b or c".
std::string joinedList(const std::vector<std::string>& items, Language language,
                       Msg last = Msg::kList2);
std::string openingList(const std::vector<Opening>& openings, Language language,
                        Msg last = Msg::kList2);

// Who holds pares (what = Msg::kParesWord) or juego (Msg::kJuegoWord) in a situation 0 to 3.
std::string holders(int situation, Msg what, Language language);
// "NOSI: solo el segundo rival tiene pares".
std::string situationTitle(int situation, Msg what, Language language);

// Why the team cannot bet ("sin pares", "los rivales no tienen juego"); empty for kNone. The
// short form fits a table column.
std::string_view reasonText(BetBlock block, Language language);
std::string_view reasonShort(BetBlock block, Language language);

// The rules as players name them: "4 reyes", "a 30"; "Reglas: 4 reyes, a 30".
std::string reyesName(Reyes reyes, Language language);
std::string matchName(MatchTo to, Language language);
std::string rulesLine(const Rules& rules, Language language);

// The lance a Juego column bets: "Juego" or "Punto".
Msg juegoLanceMessage(JuegoLance lance);

}  // namespace mus39
