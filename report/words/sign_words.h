// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The words of the signs and of the seats that every face shares: what each sign means and how
// players say it, who each rival is at the table, which seat is mine, what the partner declares.

#include <optional>
#include <string>

#include "cards/partner_signs.h"
#include "cards/sign_text.h"
#include "report/words/catalogue.h"
#include "solver/position.h"

namespace mus39 {

// What a sign tells of the partner's hand: "dos parejas, o cuatro cartas iguales".
std::string signMeaning(const Sign& sign, Language language);
// The sign as players say it with its meaning: "dos reyes (reyes y treses: exactamente 2)"; an
// excluded test reads "no lleva dos reyes (...)".
std::string signWords(const Sign& sign, Language language);
std::string signTestWords(const SignTest& test, Language language);

// The tests as the command and the address write them, "reyes=2, no-juego"; "ninguna" / "none"
// for no test.
std::string signListText(const PartnerSigns& signs, Language language);

// A sign test as players say it: "dos reyes", "la 31", "no tiene juego"; and a list of them,
// "dos reyes, no tiene juego" ("ninguna" / "none" for no test).
std::string signSaid(const SignTest& test, Language language);
std::string signsSaid(const PartnerSigns& signs, Language language);

// Who a rival is at the table, from where our team sits: "Rival 1 (el mano)", and with my seat
// in our team (1 or 2) also on which side of me: "Rival 1 (el mano, a tu izquierda)". rival: 1
// or 2.
std::string rivalName(int rival, Position position, std::optional<int> mySeat, Language language);
// My seat in our team as the form offers it, with where it speaks: "1: soy el mano", "2: hablo el
// tercero". seat: 1 or 2.
std::string seatName(int seat, Position position, Language language);
// "Rival 1 (el mano): dos reyes; Rival 2 (el tercero en hablar): no tiene juego", the rivals with
// no sign left out; empty when no rival has one.
std::string rivalSignsSaid(const RivalSigns& signs, Position position, std::optional<int> mySeat,
                           Language language);

// What the partner declares at Pares ("con pares") and at Juego ("sin juego").
std::string_view partnerParesWords(bool holds, Language language);
std::string_view partnerJuegoWords(bool holds, Language language);

}  // namespace mus39
