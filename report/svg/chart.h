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
#include "report/words/numbers.h"

namespace mus39 {

// markedScore: a score to mark with a vertical line, the one the user is looking at. Under the
// title, whose cards they are: both players', or mine with my seat and the partner's signs.
std::string sweepChart(const std::vector<SweepAnswer>& sweeps, const NumberStyle& style,
                       std::optional<int> markedScore = std::nullopt);

// The same chart of any opening values by score: one series per position, under a line that says
// whose cards they are.
struct ChartSeries {
    Position position = Position::kMano;
    const std::array<OpeningValues, kScoreCount>* values = nullptr;  // not owned
};
// Values by standard score; the match's scores (standardScores(rules)) are drawn, written as the
// players count them; markedScore is a played one.
std::string openingChart(std::string_view subtitle, const std::vector<ChartSeries>& series,
                         const NumberStyle& style, std::optional<int> markedScore = std::nullopt,
                         const Rules& rules = kStandardRules);

}  // namespace mus39
