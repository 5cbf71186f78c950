// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// A round of the trainer as it is asked and graded, in either mode: the deal, the request the
// picks are graded on (the analysis of both hands as dealt, or in table mode the analysis of my
// own cards with exactly what I was shown) with its answer, and each stage the round asks with
// every option's value, cost, verdict and where the round goes after it, or why it is not asked.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "report/answer/answer.h"
#include "report/trainer/trainer_record.h"
#include "solver/trainer/trainer.h"

namespace mus39 {

struct GradedOption {
    Opening opening = Opening::kEsperar;  // at the opening
    Choice choice = Choice::kWait;        // at Pares and Juego
    double value = 0.0;
    Grade grade;
    bool best = false;   // by the solver's rule of the best choice
    bool waits = false;  // leads on to the next stage
    TrainerStage next = TrainerStage::kEnd;
};

struct AskedStage {
    TrainerStage stage = TrainerStage::kOpening;
    BetBlock skip = BetBlock::kNone;  // why the team cannot bet here: the stage is not asked
    JuegoLance lance = JuegoLance::kJuego;
    std::vector<GradedOption> options;

    bool asked() const { return skip == BetBlock::kNone; }
};

struct GradedRound {
    TrainerRound round;
    std::optional<TableRound> table;     // table mode
    bool caughtSigns = false;            // table mode's setting: a rival's sign caught now and then
    Request graded;                      // the analysis the picks are graded on
    Answer answer;                       // its answer; with both hands, with the holdings
    std::array<AskedStage, 3> stages{};  // opening, pares, juego
    // Table mode's reveal: the analysis of both hands as dealt.
    std::optional<Answer> twoHand;

    bool tableMode() const { return table.has_value(); }
    // What the partner declared, as the graded tables read it.
    bool partnerPares() const;
    bool partnerJuego() const;
};

// A trainer request (Question::kTrainer or kTrainerTable, with its seed).
GradedRound gradedRound(const Request& request);

// A pick in the round as the record counts it: the option of `stage` ("opening", "pares" or
// "juego") that `choice` keys as the round's JSON keys it, with its cost, whether it was the best
// and whether it ended the deal. nullopt for an option the round does not ask.
struct RoundPick {
    TrainerPick pick;
    bool best = false;
    bool dealOver = false;
};
std::optional<RoundPick> roundPick(const GradedRound& round, std::string_view stage,
                                   std::string_view choice);

// The request of the analysis of both hands as the round dealt them.
Request twoHandRequest(const TrainerRound& round);

}  // namespace mus39
