// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The JSON value every writer of the report layer builds, the keys it names the solver's choices
// by, and its text.

#include <nlohmann/json.hpp>

#include <string>

#include "solver/choices.h"
#include "solver/explain.h"

namespace mus39 {

using Json = nlohmann::ordered_json;

// "bet" or "wait"; "juego" or "punto"; "noPares", "rivalsNoPares", "noJuego", "rivalsNoJuego".
const char* choiceKey(Choice choice);
const char* lanceKey(JuegoLance lance);
const char* betBlockKey(BetBlock block);

// Any text, even invalid UTF-8, as JSON text: bytes that are not UTF-8 become U+FFFD. Never
// throws for the text's sake.
std::string dumped(const Json& json);

}  // namespace mus39
