// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The options of `analyze` and `sweep` as typed, read into the one request of every face
// (solver/request.h) through the one reader of typed requests (solver/request_text.h): both our
// hands with two card lists, my own hand with one (and my seat and the partner's signs), in
// either case the rivals' signs; one request per position asked. The first fault found is
// refused.

#include <array>
#include <string>
#include <variant>
#include <vector>

#include "cards/refusal.h"
#include "solver/request.h"
#include "solver/request_text.h"

namespace mus39::cli {

struct AnalysisOptions {
    RequestText request;   // the cards, seat, score and position as typed; question: by
                           // whether two card lists were given
    std::string position;  // mano, postre, or with a sweep both
    std::vector<std::string> partnerNot;  // signs the partner does not hold
    std::array<std::vector<std::string>, 2> rivalsNot;
    std::string format = "text";
    std::string svg;
    std::string lang;
    bool explain = false;
};

// sweep: the score is not read, and the position may be "both".
std::variant<std::vector<Request>, Refusal> readRequests(const AnalysisOptions& options,
                                                         bool sweep);

}  // namespace mus39::cli
