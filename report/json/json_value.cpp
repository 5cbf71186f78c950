// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "report/json/json_value.h"

namespace mus39 {

const char* choiceKey(Choice choice) {
    return choice == Choice::kBet ? "bet" : "wait";
}

const char* lanceKey(JuegoLance lance) {
    return lance == JuegoLance::kPunto ? "punto" : "juego";
}

const char* betBlockKey(BetBlock block) {
    switch (block) {
        case BetBlock::kNone:
            break;
        case BetBlock::kNoPares:
            return "noPares";
        case BetBlock::kRivalsNoPares:
            return "rivalsNoPares";
        case BetBlock::kNoJuego:
            return "noJuego";
        case BetBlock::kRivalsNoJuego:
            return "rivalsNoJuego";
    }
    // kNone shares the empty string with a value outside the enumerators.
    return "";
}

std::string dumped(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace mus39
