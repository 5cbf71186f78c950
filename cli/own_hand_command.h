// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The command's own-hand path: `analyze` and `sweep` given one card list, my own four cards, with
// my seat in our team and the partner's signs (solver/own_hand/own_hand.h). cli.cpp parses the
// arguments and checks the position and the format; this runs the rest.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "report/words/numbers.h"
#include "solver/position.h"

namespace mus39::cli {

struct OwnHandInputs {
    std::string cards;
    std::optional<std::string> seat;      // --seat, when given
    std::string score;                    // analyze only
    std::vector<Position> positions;      // checked: one for analyze, one or both for sweep
    std::string format = "text";          // checked: text, json or csv
    std::vector<std::string> partner;     // --partner: a sign, or "no-" and a sign
    std::vector<std::string> partnerNot;  // --partner-not: a sign, excluded
    bool sweep = false;
    bool chart = false;  // also draw the sweep's chart
};

struct OwnHandOutput {
    std::string out;
    std::string svg;  // the chart, when asked for
};

// The output, or the one line that says why the request is refused. text: the style of the text
// output; the chart's numbers follow the language, as the two-hand chart's do.
std::variant<OwnHandOutput, std::string> runOwnHand(const OwnHandInputs& inputs,
                                                    const NumberStyle& text);

}  // namespace mus39::cli
