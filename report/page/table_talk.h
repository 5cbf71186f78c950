// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The answer as it is said at the table: the opening in one line with its chance and its margin,
// the Pares and Juego plans by the rivals' situations (and, with my own hand, by what the partner
// declares), and what the bet in question wins and loses.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "report/answer/answer.h"
#include "report/json/json_value.h"
#include "report/words/catalogue.h"
#include "report/words/numbers.h"

namespace mus39 {

// The opening in one line of table talk, with its chance and its margin in percentage points
// written in full: "Paso a la mayor y a la pequeña: 98,0 % de ganar la partida, 25,7 puntos
// porcentuales más que envidar a la mayor."
std::string answerLine(const Answer& answer, const NumberStyle& style);

// Whether the Juego stage of a Pares situation is played: some deal reaches it and the plan
// there is to wait (or only waiting is possible).
bool juegoPlayed(const SituationExplanation& pares);

// The Pares and Juego plans as table talk: "A pares, envido si solo un rival tiene pares; paso si
// los dos rivales tienen pares." With my own hand, a plan the same whatever the partner declares is
// said once, one the same whenever the partner has juego (or has none) once for each, and
// otherwise one for each declaration some partner hand makes. Null where the score offers no
// Pares and Juego.
Json plansJson(const Answer& answer, Language language);

// What the bet in question (the runner-up when it is a bet, else the best) wins and loses, and
// the holding that beats it most, in proportion to the deals it loses: "A la mayor, el envite
// gana el 72,3 % de los repartos y pierde el 27,7 %; lo que más le gana es dos reyes, caballo y
// as, el 7,2 % de los que pierde." Null without one, or without the holdings.
Json betLineJson(const Answer& answer, const NumberStyle& style);

// One stage's plan as players say it: the rivals' situations (p for Pares, j for Juego) grouped
// by what is best there. A Juego situation seen under several Pares situations goes by them where
// they disagree; the Punto is said apart.
class TalkPlan {
  public:
    void add(const SituationExplanation& situation, int rivals, Language language);
    // what: Msg::kParesWord or Msg::kJuegoWord.
    std::string said(Msg what, Language language) const;
    bool reached() const { return reached_; }

  private:
    enum class Said : unsigned { kBet, kPass, kEither, kDepends };
    std::array<unsigned, 4> seen_{};  // by the rivals' situation: the decisions seen, as bits
    std::array<bool, 4> punto_{};
    std::vector<std::string> reasons_;  // why there is no bet where there is none
    bool reached_ = false;
};

}  // namespace mus39
