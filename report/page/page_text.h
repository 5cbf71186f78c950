// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// What the page shows of an answer besides the figures' JSON: every figure written out in the
// page's language (percentages, exact values, margins, likelihoods) and the sentences around them
// (what the score offers, why a bet cannot be made, which lance a column bets). The page places
// these texts; it writes no number and no word of its own.

#include "report/answer/answer.h"
#include "report/json/json.h"
#include "report/words/catalogue.h"
#include "report/words/numbers.h"
#include "solver/rival_signs.h"

namespace mus39 {

// The pieces the page's texts are built from, shared by the two-hand and the own-hand views.
// A value: {"percent": "98,0 %", "exact": "0,980301982531126"}, null where it has none.
Json figureJson(double value, const NumberStyle& style);
// A margin: "+25,7 puntos"; null without one.
Json marginTextJson(const std::optional<double>& margin, const NumberStyle& style);
// The three openings: {"mayor": {"percent", "exact", "name", "badge"}, ...}.
Json openingTextJson(const DecisionValues& values, const std::vector<Opening>& best,
                     Language language);
// What the score leaves out, null when it offers every stage.
Json offerNoteJson(const Offer& offer, Language language);
// One Pares (what = Msg::kParesWord, situation p) or Juego (Msg::kJuegoWord, c = 4p + j) column:
// {"code", "title", "likelihood", "withinPares", "betName", "bet", "wait", "reason", "betBadge",
// "waitBadge", "margin"}.
Json columnTextJson(const SituationExplanation& s, int situation, Msg what, double bet, double wait,
                    const NumberStyle& style);

// {"title": the document's, naming the request, "openingTitle": "Salida: Mayor o Pequeña",
//  "answer": the best opening in one line, with its chance and margin, "plans": {"pares",
//  "juego"} (null where the score offers no Pares and Juego), "opening": {...}, "openingMargin",
//  "offerNote", "pares": {...}, "juego": [4 tables, each with "open": whether its stage is played
//  on the best plan]}.
Json pageTextJson(const Answer& answer, Language language);

// The holdings that beat each bet, written out: {"answer": the answer line with what beats the
// bet in question, "mayor": {"shown": [{"name", "share"}], "others"}, "pequena", "pares": [4],
// "juego": [16]}.
// "Señas de los rivales: Rival 1 (el mano): dos reyes; ...", or null when none was caught.
Json rivalSignsJson(const RivalSigns& rivals, Position position, std::optional<int> mySeat,
                    Language language);
// Who rival 1 and rival 2 are at the table, for the form's sign groups.
Json rivalNamesJson(Position position, std::optional<int> mySeat, Language language);

Json holdingsTextJson(const Answer& answer, Language language);

// Every message of the catalogue in one language, by key: the page's fixed words.
Json messagesJson(Language language);

// {"error": {"kind", "message", ...}}: what a refused or failed call answers.
Json errorJson(std::string_view kind, const std::string& message);

}  // namespace mus39
