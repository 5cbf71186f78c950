// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// What the page shows of an answer besides the figures' JSON, for either analysis: every figure
// written out in the page's language (percentages, exact values, margins, likelihoods) and the
// sentences around them (what the score offers, why a bet cannot be made, which lance a column
// bets). The page places these texts; it writes no number and no word of its own.

#include <optional>
#include <string>
#include <vector>

#include "cards/rules.h"
#include "report/answer/answer.h"
#include "report/json/json.h"
#include "report/words/catalogue.h"
#include "report/words/numbers.h"

namespace mus39 {

// A value: {"percent": "98,0 %", "exact": "98,0301982531126 %"}, null where it has none.
Json figureJson(double value, const NumberStyle& style);
// A margin: "+25,7 puntos"; null without one.
Json marginTextJson(const std::optional<double>& margin, const NumberStyle& style);
// The three openings: {"mayor": {"percent", "exact", "name", "badge"}, ...}.
Json openingTextJson(const Answer& answer, Language language);
// What the score leaves out, null when it offers every stage.
Json offerNoteJson(const Offer& offer, Language language);
// One Pares (what = Msg::kParesWord, situation p) or Juego (Msg::kJuegoWord, c = 4p + j) column:
// {"code", "title", "likelihood", "withinPares", "betName", "bet", "wait", "reason", "betBadge",
// "waitBadge", "margin"}.
Json columnTextJson(const SituationExplanation& s, int situation, Msg what, double bet, double wait,
                    const NumberStyle& style);

// A hand as the form's card slots name its cards under the deck: with 8 reyes "as/dos, as/dos,
// rey/tres, rey/tres", with 4 reyes "as, dos, tres, rey".
std::string handSlots(const Hand& hand, Language language, Reyes reyes = Reyes::kEight);

// The values a card slot offers under the deck, lowest first, each with the catalogue's key of
// its name in a slot: [{"value": 1, "msg": "pageCard1"}, ...].
Json cardChoicesJson(Reyes reyes);

// {"language", "title": the document's, naming the request, "asked": the request in one line
//  (naming the rules unless they are the standard game's), "rules": the rules in a line,
//  "options": every offered opening best first: [{"key", "name", "percent", "best", "gap": what it
//  loses against the best, null for the best}], "openingTitle": "Salida: Mayor o
//  Pequeña", "answer": the opening as table talk, "rivalSigns", "plans": the Pares and Juego plans
//  as table talk (null where the score offers no Pares and Juego), "opening", "openingMargin",
//  "offerNote", "worth": what seeing the partner's whole hand is worth (my own hand; else null),
//  "request": my cards, seat and the partner's signs in words (my own hand; else null),
//  "pares": [a table for each thing the team may know of the partner's pares: {"caption",
//  "betRow", "empty": why no deal reaches it or null, "columns": [4]}],
//  "juego": [a block for each thing it may know of his pares and juego: {"caption" (null with
//  both hands), "empty", "tables": [by the rivals' pares, those some deal reaches: {"caption",
//  "pares": the rivals' Pares situation, "betRow", "open": whether Juego is played there on the
//  best plan, "columns": [4]}]}],
//  "juegoUnreached": null, or where the best plan never reaches Juego {"said": the plan's sentence
//  that says so, "values": the heading of the Juego values folded under it}}.
Json pageTextJson(const Answer& answer, Language language);

// The holdings that beat each bet, written out: {"answer", "bet": what the bet in question wins
// and loses and the holding that beats it most (null where no bet is in question), "mayor":
// {"shown": [{"name", "share"}], "others"}, "pequena", "pares": [4], "juego": [16]}.
Json holdingsTextJson(const Answer& answer, Language language);

// Every message of the catalogue in one language, by key: the page's fixed words.
Json messagesJson(Language language);

}  // namespace mus39
