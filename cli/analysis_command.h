// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// `analyze` and `sweep` on the requests the arguments made (requests.h): the analysis of both
// hands or of my own hand, as text, JSON or CSV, and for a sweep the chart.

#include <optional>
#include <string>
#include <variant>

#include "cli/refusal.h"
#include "cli/requests.h"
#include "report/words/numbers.h"

namespace mus39::cli {

struct Output {
    std::string out;
    std::optional<std::string> svg;  // the sweep's chart, when asked for
};

// text: the style of the text output; the chart's numbers follow the language. A request the
// analysis refuses (signs that no rival deal shows) comes back as its refusal.
std::variant<Output, Refusal> analysisOutput(const Asked& asked, bool sweep, bool chart,
                                             const NumberStyle& text);

}  // namespace mus39::cli
