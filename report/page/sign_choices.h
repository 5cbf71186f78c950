// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The signs as the page's forms offer and list them, and who the rivals are at the table.

#include <optional>

#include "cards/partner_signs.h"
#include "report/json/json_value.h"
#include "report/words/catalogue.h"
#include "solver/position.h"

namespace mus39 {

// One sign test as the page lists it: {"sign": "no-juego", "of": "juego", "required": false,
// "words": "no juego (31 puntos o más)"}; "of" is the sign tested, as signChoicesJson names it,
// for the form's choice of that sign.
Json signTestJson(const SignTest& test, Language language);

// Every sign a player may show, for the forms' choices: {"signs": [{"sign": "reyes=2", "kind":
// "reyes", "count": 2, "meaning", "words"}], "states": {"unknown", "yes", "no"}}.
Json signChoicesJson(Language language);

// "Señas de los rivales: Rival 1 (el mano): dos reyes; ...", or null when none was caught.
Json rivalSignsJson(const RivalSigns& rivals, Position position, std::optional<int> mySeat,
                    Language language);
// Who rival 1 and rival 2 are at the table, for the form's sign groups.
Json rivalNamesJson(Position position, std::optional<int> mySeat, Language language);
// What my seat in our team means at the table: ["1: soy el mano", "2: hablo el tercero"].
Json seatNamesJson(Position position, Language language);

}  // namespace mus39
