// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// What the page shows of an answer besides the figures' JSON: every figure written out in the
// page's language (percentages, exact values, margins, likelihoods) and the sentences around them
// (what the score offers, why a bet cannot be made, which lance a column bets). The page places
// these texts; it writes no number and no word of its own.

#include <array>
#include <string>
#include <vector>

#include "report/answer/answer.h"
#include "report/json/json.h"
#include "report/words/catalogue.h"
#include "report/words/numbers.h"
#include "solver/rival_signs.h"

namespace mus39 {

// The pieces the page's texts are built from, shared by the two-hand and the own-hand views.
// A value: {"percent": "98,0 %", "exact": "98,0301982531126 %"}, null where it has none.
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

// The opening in one line of table talk, with its chance and its margin in percentage points
// written in full: "Paso a la mayor y a la pequeña: 98,0 % de ganar la partida, 25,7 puntos
// porcentuales más que envidar a la mayor."
std::string answerLine(const Ranking<Opening>& ranking, const DecisionValues& values,
                       const NumberStyle& style);

// A hand as the form's card slots name its cards: "as/dos, as/dos, rey/tres, rey/tres".
std::string handSlots(const Hand& hand, Language language);

// Whether the Juego stage of a Pares situation is played: some deal reaches it and the plan
// there is to wait (or only waiting is possible).
bool juegoPlayed(const SituationExplanation& pares);

// One stage's plan as players say it at the table: the rivals' situations (p for Pares, j for
// Juego) grouped by what is best there, "envido si solo un rival tiene pares; paso si los dos
// rivales tienen pares". A Juego situation seen under several Pares situations goes by them
// where they disagree; the Punto is said apart.
class TalkPlan {
  public:
    void add(const SituationExplanation& situation, int rivals, Language language);
    // what: Msg::kParesWord or Msg::kJuegoWord.
    std::string said(Msg what, Language language) const;
    bool reached() const { return reached_; }

  private:
    enum class Said : unsigned { kBet, kPass, kEither, kDepends };
    std::array<unsigned, 4> seen_{};  // by the rivals' situation: the decisions seen, as bits
    std::array<bool, 4> punto_{};
    std::vector<std::string> reasons_;  // why there is no bet where there is none
    bool reached_ = false;
};

// {"title": the document's, naming the request, "openingTitle": "Salida: Mayor o Pequeña",
//  "answer": answerLine, "rivalSigns", "plans": [the Pares plan, the Juego plan] as table talk
//  (null where the score offers no Pares and Juego), "opening": {...}, "openingMargin",
//  "offerNote", "pares": {...}, "juego": [4 tables, each with "open": whether its stage is played
//  on the best plan]}.
Json pageTextJson(const Answer& answer, Language language);

// The holdings that beat each bet, written out: {"answer": answerLine, "bet": what the bet in
// question wins and loses and the holding that beats it most, in proportion to the deals it
// loses (null where no bet is in question), "mayor": {"shown": [{"name", "share"}], "others"},
// "pequena", "pares": [4], "juego": [16]}.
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
