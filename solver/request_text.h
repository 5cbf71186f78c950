// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// A request as it was typed, field by field. The command's arguments, the page's form and the
// parts of a page's address all come as such a text, and one reader makes of it the request
// (request.h) or the refusal of the first fault, in the order a reader meets them: the cards as
// written, the seat, the score, the position and the signs, then the request itself (card
// counts, values, the deck, the seat's and the score's range).

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "cards/refusal.h"
#include "solver/request.h"

namespace mus39 {

struct RequestText {
    Question question = Question::kBothHands;
    std::string reyes;    // "8" or "4"; empty: 8 reyes
    std::string to;       // "40", "35" or "30"; empty: a match to 40
    std::string player1;  // card values separated by commas, "1,1,12,12"; own hand: mine
    std::string player2;  // both hands only
    std::optional<std::string> seat;  // own hand; none where it was not given at all
    std::string score;
    std::string position;
    // Each sign test as written, "reyes=2" or "no-juego": the partner's (own hand only), then each
    // rival's.
    std::vector<std::string> partner;
    std::array<std::vector<std::string>, 2> rivals;
};

// The request of an analysis, or the refusal of its first fault. The rules come first: the cards
// and the score are read by them.
std::variant<Request, Refusal> readRequest(const RequestText& text);

// The rules as typed: the reyes ("8" or "4") and the match ("40", "35" or "30"), an empty text
// being the standard game's.
std::variant<Rules, Refusal> readRules(std::string_view reyes, std::string_view to);

}  // namespace mus39
