// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// What the browser page asks of the solver. Every call answers in JSON text, good request or bad,
// and none throws: a refused request, or a fault inside the module, answers
// {"error": {"kind", "message", ...}} with the message in the page's language. The figures are
// written by report/json/json.h, the same code as `mus39 analyze --format json`, so the page shows
// exactly the command's figures. `language` is "es" or "en", alone for the lance names Mayor and
// Pequeña or with "+grande" for Grande and Chica ("es+grande"); anything else reads as "es".
// web/bindings.cpp binds these to JavaScript; natively the tests and tools call them.
//
// One path: every call that takes an address reads it with report/page/address.h, for whichever
// view it is, and a refusal always has one shape:
//   {"error": {"kind", "message", "field", "player", "card", "value", "sign"}, "view",
//    "read": {...}}
// "field" names what the page's form marks (report/page/address.h fieldKey: "address", "card",
// "player", "value", "seat", "score", "position", "signs", "rival1", "rival2", "seed", "sheet");
// "player" and "card" (1-based) say which card, "value" which value, "sign" which sign's text;
// "view" is the view the address is for and "read" what it held as far as it could be read
// (readJson below).

#include <cstdint>
#include <string>

#include "report/page/address.h"
#include "solver/request_text.h"

namespace mus39::web {

// The request an address holds, for whichever view:
//   {"view": "analysis" | "ownHand" | "trainer" | "trainerTable" | "sheet",
//    "request": {"player1", "player2", "seat", "score", "position", "partner", "rival1",
//                "rival2", "seed"} (the fields the view reads; each sign {"sign", "required",
//                "words"}),
//    "address": the canonical address}
// or a refusal; both analyses' answers also carry "rivalNames" (the rivals as the sign groups name
// them, by the position and my seat), and the own-hand and sheet answers "seatNames" (what each
// seat means at the table, by the position).
std::string readAddress(const std::string& address, const std::string& language);

// The page's form, field by field as chosen or typed, read as its address is: the same answer as
// readAddress. An analysis's score box that holds no score from 0 to 39 is refused first, as the
// score box's own error ({"error": {"kind": "score", "field": "score", "message"}}). The trainer's
// form holds its mode and seed, the sheet's its position and seat.
struct PageForm {
    RequestText request;       // an analysis's fields; its question is the form's view
    std::string seed;          // the trainer's; empty for a new round
    bool caughtSigns = false;  // table mode: the rivals' signs now and then
};
std::string readForm(const PageForm& form, const std::string& language);

// What a view shows first, written out in the language: the analysis of both hands with its
// tallies, the explanation's rankings, margins and likelihoods and "text"; the own-hand analysis
// as the command writes it with "text"; or the trainer's round of the address's seed, in its mode.
std::string answer(const std::string& address, const std::string& language);

// Either analysis as `mus39 analyze --format json` writes it: with the holdings that beat each bet
// when asked, for both hands.
std::string analyze(const std::string& address, bool withExplanation);

// {"beatenBy", "text"}: the holdings that beat each bet in the analysis of both hands, and written
// out.
std::string beatenBy(const std::string& address, const std::string& language);

// The forty scores of the address's analysis: {"scores": [40 answers with their tallies],
// "bestRanges": [...]}.
std::string sweep(const std::string& address);

// {"svg": the chart of the opening by score with the address's score marked, in the language}.
std::string chart(const std::string& address, const std::string& language);

// Every message of the catalogue in the language, by key.
std::string messages(const std::string& language);

// The page's language, {"language": "es" or "en"}: the one the address forces (?lang=), else the
// reader's own choice kept by the browser, else the browser's first language (Spanish for es*,
// English for en*, Spanish for any other); an empty text for one not given.
std::string pageLanguage(const std::string& forced, const std::string& chosen,
                         const std::string& browser);

// Every sign a player may catch, with its meaning, for the form's choices: {"signs": [{"sign",
// "kind", "count", "meaning", "words"}], "states": {"unknown", "yes", "no"}}.
std::string signs(const std::string& language);

// The Chuleta. sheetLoad keeps the sheet's data file (report/sheet/sheet_file.h, either form) for
// the calls after it: {"loaded": true, "margins": whether it holds them} or a refusal. sheet
// answers the sheet of the address's position and seat (report/page/sheet_page.h), or, with no
// data kept, a refusal with "legend". sheetCell: one cell's label and own-hand address.
std::string sheetLoad(const std::string& bytes, const std::string& language);
std::string sheet(const std::string& address, const std::string& language);
std::string sheetCell(const std::string& address, int row, int score, const std::string& language);

// The trainer's settings: {"scoreMax": 37, "sizes": [5, 10, 20], "size": 10}.
std::string trainerSettings();

// The seed of the trainer's next round under its settings: the first from `from` whose round has
// the rivals' score within scoreFrom..scoreTo and our position ("mano", "postre" or "" for either):
// {"seed": 123}, or an error naming the settings.
std::string trainerSeed(std::uint32_t from, int scoreFrom, int scoreTo, const std::string& position,
                        const std::string& language);

// The trainer's record and series as the page stores them (report/trainer/trainer_record.h),
// written out: {"figures", "worst", "series"}.
std::string trainerRecord(const std::string& record, const std::string& series,
                          const std::string& language);

// The record's rules, on the stored texts; each answers {"record", "series"}, the texts to store.
// trainerPick: a pick made in the round of `address` (either mode) at `stage` ("opening", "pares",
// "juego") of `choice` (its key), with the cost the round gave it; best: it was the best; dealOver:
// it ended the deal. trainerNextDeal: the next deal is asked for. trainerDealShown: a deal is shown
// with no pick made yet. trainerResize: the series' size changed in the settings.
std::string trainerPick(const std::string& record, const std::string& series,
                        const std::string& address, const std::string& stage,
                        const std::string& choice, double cost, bool best, bool dealOver);
std::string trainerNextDeal(const std::string& record, const std::string& series, int size);
std::string trainerDealShown(const std::string& record, const std::string& series);
std::string trainerResize(const std::string& record, const std::string& series, int size);

// Answers as a fault inside the module would: the boundary's own test, run under Node.
std::string fault(const std::string& what);

}  // namespace mus39::web
