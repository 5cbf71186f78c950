// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The page's current request and what the module has worked out for it. The page holds one
// session: it hands over an address when the address changes, or the form when the reader
// changes it, and the session reads it once; an analysis's engine is opened once for it and kept
// while only the score changes, and every later question (the holdings that beat each bet, the
// forty scores, the chart) asks the analysis already made. The trainer's round and the Chuleta's
// data are kept the same way.
//
// Every call answers JSON text and none throws (web/guarded.h). A refusal has one shape for every
// call and view (report/page/refusal_json.h):
//   {"error": {"kind", "message", "field", "player", "card", "value", "sign"}, "view", "read"}
// The figures are written by report/json/json.h, the same code as `mus39 analyze --format json`,
// so the page shows exactly the command's figures. `language` is as web/guarded.h reads it.

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>

#include "report/answer/answer.h"
#include "report/json/json_value.h"
#include "report/page/address.h"
#include "report/sheet/sheet_file.h"
#include "report/trainer/trainer_round.h"
#include "report/words/refusals.h"
#include "solver/engine/engine.h"
#include "solver/request_text.h"

namespace mus39::web {

class TrainerLog;

// The page's form, field by field as chosen or typed: read as its address is. An analysis's score
// box that holds no score from 0 to 39 is refused first, as the score box's own error
// ({"error": {"kind": "score", "field": "score", "message"}}). The trainer's form holds its mode
// and seed, the sheet's its position, seat and the hand looked up (player1, none if empty).
struct PageForm {
    RequestText request;       // an analysis's fields; its question is the form's view
    std::string seed;          // the trainer's; empty for a new round
    bool caughtSigns = false;  // table mode: the rivals' signs now and then
};

class PageSession {
  public:
    // The address (as the browser decoded it) or the form becomes the current request: its
    // reading (web/reading_json.h), and with an analysis's, "answer": what answer() answers. The
    // same address again is not read again.
    std::string read(const std::string& address, const std::string& language);
    std::string readForm(const PageForm& form, const std::string& language);

    // What the current request's view shows first, in the language: either analysis with its
    // tallies, the explanation's rankings, margins and likelihoods (with both hands), "address",
    // "text" (report/page/page_text.h pageTextJson) and, with both hands, "ownHand": the address
    // of the own-hand analysis it links to; or the trainer's round (trainerRoundJson).
    std::string answer(const std::string& language);
    // Either analysis as `mus39 analyze --format json` writes it; the holdings that beat each bet
    // when asked, with both hands.
    std::string analyze(bool withExplanation);
    // With both hands: {"beatenBy", "text"}, the holdings that beat each bet, and written out.
    std::string holdings(const std::string& language);
    // The forty scores: {"scores": [40 answers with their tallies], "bestRanges": [...]}.
    std::string sweep();
    // {"svg": the chart of the opening by score with the request's score marked}.
    std::string chart(const std::string& language);

    // The Chuleta. sheetLoad keeps the sheet's data file (report/sheet/sheet_file.h, either form),
    // one for each deck, a file of a deck replacing the one kept before: {"loaded": true,
    // "margins": whether it holds them, "reyes": its deck, "8" or "4"} or a refusal. sheet: the
    // sheet of the current request's position, seat and rules (report/page/sheet_page.h), or, with
    // no data kept that serves those rules, a refusal with "legend". sheetCell: one cell's label
    // and own-hand address; sheetRow: a row's cells, one per score of the match.
    std::string sheetLoad(const std::string& bytes, const std::string& language);
    std::string sheet(const std::string& language);
    std::string sheetCell(int row, int score, const std::string& language);
    std::string sheetRow(int row, const std::string& language);

    // A pick in the current trainer round, at `stage` ("opening", "pares", "juego") of `choice`
    // (its key), counted in the log as the record's rules say: what TrainerLog's calls answer.
    std::string trainerPick(TrainerLog& log, const std::string& stage, const std::string& choice);
    // The current trainer round is shown with no pick made yet: what TrainerLog::dealShown answers
    // for its deal.
    std::string trainerShown(TrainerLog& log, const std::string& language);

  private:
    // The reading of a new address or form, as the current request.
    std::string take(AddressReading reading, Source source, Language language);
    // The current analysis's engine, opened once; nullptr when it refused (refusal_).
    const Engine* engine();
    const Answer* analysisAnswer();
    const Answer* explainedAnswer();
    const SweepAnswer& sweepAnswer();
    Json answerJson(Language language);
    // nullopt when the current request is of one of the views a call answers; else what to answer
    // instead: the refusal of the address last read, or that the call is for another view.
    // The sheet's data kept for the current request's rules; nullptr when none serves them.
    const SheetData* sheetData() const;
    static std::size_t deckSlot(Reyes reyes);
    std::optional<std::string> refusedFor(std::initializer_list<Question> answered,
                                          Language language) const;

    std::optional<std::string> given_;  // the address last read, as given, or as the form wrote it
    std::optional<AddressReading> reading_;
    Source source_ = Source::kAddress;  // where reading_ came from
    std::optional<Request> request_;    // the current request, when it was read
    // The analysis last opened, at any score: its engine, or its refusal.
    std::optional<Request> analysed_;
    std::optional<Engine> engine_;
    std::optional<Refusal> refusal_;
    std::optional<Answer> answer_;     // at request_'s score, without the holdings
    std::optional<Answer> explained_;  // with them
    std::optional<mus39::SweepAnswer> sweep_;
    std::optional<GradedRound> round_;
    std::array<std::optional<SheetData>, 2> sheets_;  // by deck: 8 reyes, 4 reyes
};

}  // namespace mus39::web
