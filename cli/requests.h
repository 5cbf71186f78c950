// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The arguments of `analyze` and `sweep` read into the one request of every face
// (solver/request.h): both our hands with two card lists, my own hand with one (and my seat and
// the partner's signs), in either case the rivals' signs, one request per position asked. The
// first fault found is refused with one line naming what is wrong and what is accepted.

#include <string>
#include <variant>
#include <vector>

#include "cli/refusal.h"
#include "report/words/catalogue.h"
#include "solver/request.h"

namespace mus39::cli {

// The options as typed.
struct Inputs {
    std::string player1;
    std::string player2;  // empty: my own hand
    bool twoHands = false;
    std::string score;
    std::string position;
    std::string format = "text";
    std::string svg;
    std::string lang;
    bool explain = false;
    bool seatGiven = false;
    std::string seat;
    std::vector<std::string> partner;
    std::vector<std::string> partnerNot;
    std::vector<std::string> rival1;
    std::vector<std::string> rival1Not;
    std::vector<std::string> rival2;
    std::vector<std::string> rival2Not;
};

struct Asked {
    std::vector<Request> requests;  // one per position: two for a sweep of both
    std::string format;             // text, json or csv
    bool explain = false;
};

// sweep: the score is not read, and the position may be "both".
std::variant<Asked, Refusal> readInputs(const Inputs& inputs, bool sweep, Language language);

}  // namespace mus39::cli
