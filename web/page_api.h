// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// What the browser page asks of the solver. Every call answers in JSON text, good request or bad,
// and none throws: a refused request, or a fault inside the module, answers
// {"error": {"kind", "message", ...}} with the message in the page's language. The figures are
// written by report/json/json.h, the same code as `mus39 analyze --format json`, so the page shows
// exactly the command's figures. `language` is "es" or "en"; anything else reads as "es".
// web/bindings.cpp binds these to JavaScript; natively the tests and tools call them.

#include <string>

namespace mus39::web {

// The request as written (for the form) and its canonical address. A refusal also says what the
// address held as far as it could be read, {"read": {"player1": [1, null, ...], "player2",
// "score", "position"}}, and which field its error is about: "error.field" is "address" (nothing
// could be read), "card" (player, card), "player", "value" (every card of that value), "score"
// or "position".
std::string readAddress(const std::string& address, const std::string& language);

// The analysis at the address's score with its tallies and, when asked, its explanation with the
// holdings that beat each bet, as the command writes it.
std::string analyze(const std::string& address, bool withExplanation);

// What the page shows first: the analysis with its tallies, the explanation's rankings, margins
// and likelihoods (not the holdings, which take a walk over every deal), and "text": every figure
// and sentence written out in the language.
std::string overview(const std::string& address, const std::string& language);

// {"beatenBy": ..., "text": ...}: the holdings that beat each bet, as in analyze's explanation,
// and written out.
std::string beatenBy(const std::string& address, const std::string& language);

// A round of the trainer from its seed (0 to 4294967295, in decimal):
// report/trainer/trainer_json.h.
std::string trainer(const std::string& seed, const std::string& language);

// The forty scores of the address's cards and position: {"scores": [40 analyses with their
// tallies], "bestRanges": [...]}.
std::string sweep(const std::string& address);

// {"svg": the chart with the address's score marked, in the language}.
std::string chart(const std::string& address, const std::string& language);

// Every message of the catalogue in the language, by key.
std::string messages(const std::string& language);

// {"text": "2,3 puntos"}: a number of percentage points as the page writes it (the trainer's mean
// cost, the one figure the page keeps itself).
std::string points(double value, const std::string& language);

// The "Con mis cartas" view: an own-hand address, #mis-cartas/1,1,12,12-1-20-mano with the
// partner's signs after it (-reyes=2,no-juego), as report/page/share_address.h reads it.

// The request as written (for the form): {"cards", "seat", "score", "position", "signs": [{"sign",
// "required", "words"}], "address"}. A refusal says which field of the form its error is about:
// "error.field" is "address" (nothing to place), "card" ("error.card", 1-based; 0 or absent for
// all four), "seat", "score", "position" or "signs"; every own-hand call's refusal does.
std::string readOwnHandAddress(const std::string& address, const std::string& language);

// The own-hand analysis at the address's score as the command writes it
// (report/json/own_hand_json.h), with "address" (canonical) and "text": every figure and sentence
// written out in the language (report/page/own_hand_page.h).
std::string ownHand(const std::string& address, const std::string& language);

// The forty scores of the address's cards, seat, position and signs: {"scores": [40 own-hand
// analyses with their tallies], "bestRanges": [...]}.
std::string ownHandSweep(const std::string& address);

// {"svg": the chart of the opening by score with the address's score marked, in the language}.
std::string ownHandChart(const std::string& address, const std::string& language);

// {"shades": [four labels]}: the Chuleta's legend for the margin shades, as the printed sheet's.
std::string atlasLegend(const std::string& language);

// Every sign the partner may show, with its meaning, for the view's toggles.
std::string partnerSigns(const std::string& language);

// A round of the trainer's table mode from its seed: report/trainer/trainer_json.h
// trainerTableJson.
std::string trainerTable(const std::string& seed, const std::string& language);

// Answers as a fault inside the module would: the boundary's own test, run under Node.
std::string fault(const std::string& what);

// The score box as typed, checked on its own: {"score": 20}, or {"error": {"kind": "score",
// "field": "score", "message"}} for anything but a whole number from 0 to 39.
std::string readScore(const std::string& text, const std::string& language);

// The seed of the trainer's next round under its settings: the first from `from` (a seed, in
// decimal) whose round has the rivals' score within scoreFrom..scoreTo and our position
// ("mano", "postre" or "" for either): {"seed": 123}, or an error naming the settings.
std::string trainerSeed(const std::string& from, int scoreFrom, int scoreTo,
                        const std::string& position, const std::string& language);

// The trainer's record and series as the page keeps them, written out:
// report/trainer/trainer_record.h (an empty series: none).
std::string trainerRecord(const std::string& record, const std::string& series,
                          const std::string& language);

}  // namespace mus39::web
