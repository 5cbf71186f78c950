// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// What the page's "Con mis cartas" view shows of an own-hand answer besides its figures' JSON:
// every figure written out in the page's language, the sentences around them, and the partner's
// signs with what each means. The page places these texts and writes none of its own.

#include "report/answer/own_hand_answer.h"
#include "report/json/json.h"
#include "report/words/catalogue.h"

namespace mus39 {

// {"language", "title": the document's, naming the request, "headline": the opening in one line of
// table talk (page_text.h answerLine), "plans": the Pares and Juego plans as table talk by what the
// partner declares (null where the score offers neither), "opening", "openingMargin", "offerNote",
// "worth", "request" (its "signsLine" says the partner's signs as players say them),
// "rivalSigns", "pares": [2 tables by the partner's pares], "juego": [4 blocks by the partner's
// declaration, each of 4 tables by the rivals' pares]}.
Json ownHandPageTextJson(const OwnHandAnswer& answer, Language language);

// One sign test as the page lists it: {"sign": "no-juego", "of": "juego", "required": false,
// "words": "no juego (31 puntos o más)"}; "of" is the sign tested, as partnerSignsJson names it,
// for the form's choice of that sign.
Json signTestJson(const SignTest& test, Language language);

// Every sign the partner may show, for the view's toggles: {"signs": [{"sign": "reyes=2",
// "kind": "reyes", "count": 2, "meaning", "words"}], "states": {"unknown", "yes", "no"}}.
Json partnerSignsJson(Language language);

}  // namespace mus39
