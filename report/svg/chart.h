// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// An SVG line chart of a sweep: the chance of winning the match against the rival's score, one
// line per opening decision and position, a dot on the best decision at each score. The command
// writes it in the user's language, the page in the page's.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "report/answer/answer.h"
#include "report/answer/own_hand_answer.h"
#include "report/words/numbers.h"

namespace mus39 {

// markedScore: a score to mark with a vertical line, the one the user is looking at.
std::string sweepChart(const std::vector<SweepAnswer>& sweeps, const NumberStyle& style,
                       std::optional<int> markedScore = std::nullopt);

// The same chart of any opening values by score: one series per position, under a line that says
// whose cards they are (the own-hand sweep's, report/answer/own_hand_answer.h).
struct ChartSeries {
    Position position = Position::kMano;
    const std::array<DecisionValues, kScoreCount>* values = nullptr;  // not owned
};
std::string openingChart(std::string_view subtitle, const std::vector<ChartSeries>& series,
                         const NumberStyle& style, std::optional<int> markedScore = std::nullopt);

// The own-hand sweep's chart: my cards, my seat and the partner's signs under the title.
std::string ownHandChart(const std::vector<OwnHandSweepAnswer>& sweeps, const NumberStyle& style,
                         std::optional<int> markedScore = std::nullopt);

}  // namespace mus39
