// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The text forms of the signs (partner_signs.h): the names there, lower case; a sign test that
// excludes is written with a leading "no-" ("no-juego", "no-reyes=2"). Reading accepts
// surrounding blanks and any letter case; writing back gives the canonical form, which reads to
// the same value.

#include <string>
#include <string_view>
#include <variant>

#include "cards/partner_signs.h"
#include "cards/refusal.h"

namespace mus39 {

// One sign's text, without "no-": "reyes=2", "juego", "31". A refusal's text is the sign as
// given, blanks trimmed; its owner and field are the caller's to set (signRefusalOf).
std::variant<Sign, Refusal> parseSign(std::string_view text);
// One sign test's text: a sign, or "no-" and a sign.
std::variant<SignTest, Refusal> parseSignTest(std::string_view text);

// A sign's refusal as about the signs of owner.
Refusal signRefusalOf(Refusal refusal, SignOwner owner);

// The canonical text: "reyes=2", "juego"; "no-juego" for an excluded test.
std::string signText(const Sign& sign);
std::string signTestText(const SignTest& test);

}  // namespace mus39
