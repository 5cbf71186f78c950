// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The words of the own-hand analysis that every face shares: what each partner sign means, a list
// of signs, what the partner declares, and the refusals of a sign or of an own-hand request.

#include <string>

#include "cards/partner_signs.h"
#include "report/words/catalogue.h"
#include "solver/own_hand/own_hand.h"

namespace mus39 {

// What a sign tells of the partner's hand: "dos parejas, o cuatro cartas iguales".
std::string signMeaning(const Sign& sign, Language language);
// The sign's name with its meaning: "duples (dos parejas, o cuatro cartas iguales)"; an excluded
// test reads "no duples (...)".
std::string signWords(const Sign& sign, Language language);
std::string signTestWords(const SignTest& test, Language language);

// The tests as the command and the address write them, "reyes=2, no-juego"; "ninguna" / "none"
// for no test.
std::string signListText(const PartnerSigns& signs, Language language);

// What the partner declares at Pares ("con pares") and at Juego ("sin juego").
std::string_view partnerParesWords(bool holds, Language language);
std::string_view partnerJuegoWords(bool holds, Language language);

// One sentence naming what is wrong and what is accepted.
std::string describe(const SignError& error, Language language);
// signs: the request's, named when no partner hand passes them all.
std::string describe(const OwnHandError& error, const PartnerSigns& signs, Language language);

}  // namespace mus39
