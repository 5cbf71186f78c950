#pragma once
// What the page shows of an answer besides the figures' JSON: every figure written out in the
// page's language (percentages, exact values, margins, likelihoods) and the sentences around them
// (what the score offers, why a bet cannot be made, which lance a column bets). The page places
// these texts; it writes no number and no word of its own.

#include "report/answer.h"
#include "report/catalogue.h"
#include "report/json.h"

namespace mus39 {

// {"title": the document's, naming the request, "openingTitle": "Salida: Mayor o Pequeña",
//  "answer": the best opening in one line, with its chance and margin, "plans": {"pares",
//  "juego"} (null where the score offers no Pares and Juego), "opening": {...}, "openingMargin",
//  "offerNote", "pares": {...}, "juego": [4 tables, each with "open": whether its stage is played
//  on the best plan]}.
Json pageTextJson(const Answer& answer, Language language);

// The holdings that beat each bet, written out: {"answer": the answer line with what beats the
// bet in question, "mayor": {"shown": [{"name", "share"}], "others"}, "pequena", "pares": [4],
// "juego": [16]}.
Json holdingsTextJson(const Answer& answer, Language language);

// Every message of the catalogue in one language, by key: the page's fixed words.
Json messagesJson(Language language);

// {"error": {"kind", "message", ...}}: what a refused or failed call answers.
Json errorJson(std::string_view kind, const std::string& message);

}  // namespace mus39
