// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The one request every face asks with: which question, and what it needs to be answered. The
// command builds it from its arguments, the page reads it from its address (report/page/
// address.h), the window from its boxes, and the engine (engine/engine.h) takes it whole; a field
// a question does not read keeps its default.

#include <array>
#include <cstdint>
#include <optional>

#include "cards/card.h"
#include "cards/partner_signs.h"
#include "cards/refusal.h"
#include "cards/rules.h"
#include "solver/our_team.h"
#include "solver/position.h"
#include "solver/rival_signs.h"

namespace mus39 {

enum class Question {
    kBothHands,     // the analysis of both our hands
    kOwnHand,       // the analysis of my own four cards, with my partner's signs
    kTrainer,       // a round of the trainer, both our hands shown
    kTrainerTable,  // a round of the trainer as a player sees it: my cards and my partner's signs
    kSheet,         // the cheat sheet of one position and seat
};

struct Request {
    Question question = Question::kBothHands;
    // Both hands: our first player's cards; own hand: mine; as written. The sheet: the hand looked
    // up, lowest card first, when lookedUp.
    Hand player1{1, 1, 1, 1};
    Hand player2{1, 1, 1, 1};  // both hands only
    int seat = 1;              // own hand and sheet: my seat in our team, 1 or 2
    int score = 0;  // the rivals' score as the players count it (0 to 39 in a match to 40)
    Position position = Position::kMano;
    PartnerSigns partner;               // own hand only: what my partner signed
    RivalSigns rivals;                  // the analyses: what we caught of the rivals' signs
    std::optional<std::uint32_t> seed;  // the trainer's round; none: a new one
    bool caughtSigns = false;  // the trainer's table mode: a rival's sign caught now and then
    bool lookedUp = false;     // the sheet: player1 is a hand looked up
    Rules rules{};             // the deck and the match: every question's

    friend bool operator==(const Request&, const Request&) = default;
};

// Whether the question is one of the two analyses, which read cards, score and position.
constexpr bool isAnalysis(Question q) {
    return q == Question::kBothHands || q == Question::kOwnHand;
}

// What an analysis refuses before any work: a card that is no value of the rules' deck (player,
// card), our cards more of a value than one deck holds, a seat other than 1 or 2 (my own hand), a
// score outside 0 to one short of the match, in that order. The faces read their input into a
// request and ask here; what no deal can show (no partner hand, no rival deal) the engine refuses
// (engine/engine.h).
std::optional<Refusal> checkRequest(const Request& request);

// Our cards for the analysis of both hands, as checkRequest passed them.
OurCards ourCards(const Request& request);

}  // namespace mus39
