// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// `analyze` and `sweep` on the requests the arguments made (requests.h): either analysis, as
// text, JSON or CSV, and for a sweep the chart.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "cards/refusal.h"
#include "report/words/numbers.h"
#include "solver/request.h"

namespace mus39::cli {

struct Output {
    std::string out;
    std::optional<std::string> svg;  // the sweep's chart, when asked for
};

struct OutputOptions {
    std::string format = "text";  // text, json or csv
    bool explain = false;
    bool chart = false;
};

// text: the style of the text output; the chart's numbers follow the language. A request the
// engine refuses (signs that no partner hand or no rival deal shows) comes back as its refusal.
std::variant<Output, Refusal> analysisOutput(const std::vector<Request>& requests, bool sweep,
                                             const OutputOptions& options, const NumberStyle& text);

}  // namespace mus39::cli
