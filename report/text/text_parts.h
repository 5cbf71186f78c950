// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The pieces the command's text and CSV are built from: columns padded by the characters shown,
// values in the window's number format, a stage's table of bet and wait by situation, and the
// rows of a sweep.

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cards/typed_input.h"
#include "report/words/numbers.h"
#include "solver/explain.h"
#include "solver/rival_signs.h"

namespace mus39::text_parts {

inline constexpr int kColumn = 20;
inline constexpr int kRowHead = 12;
inline constexpr const char* kIndent = "  ";

// "1 1 12 12".
std::string handText(const Hand& hand);
// Pads by characters shown, not bytes: "Pequeña" and "—" hold multi-byte characters.
std::string pad(std::string_view s, int width);
// Columns are padded on the right; lines end at their last character.
std::string trimLines(const std::string& text);
// A value in the window's format, marked when best; "—" where there is none.
std::string cell(double v, bool best, const NumberStyle& style);
// Round-trip form for machines: reads back to the same double; empty where there is no value.
std::string exact(double v);

// The offered openings' names, then their values.
void openingRows(std::ostream& out, const Offer& offer, const OpeningValues& values,
                 const std::vector<Opening>& best, const NumberStyle& style);

// One table of four situation columns: the bet's row (or why the team cannot bet), then waiting's.
void stageTable(std::ostream& out, std::string_view title, Msg betLance, const double* bet,
                const double* wait, const SituationExplanation* why, const NumberStyle& style);

// "The rivals' signs: Rival 1 (the mano): two kings; ..." and a line break, or nothing when no
// sign was caught from the rivals.
std::string rivalSignsLine(const RivalSigns& rivals, Position position, std::optional<int> mySeat,
                           Language language);

// "Esperar 0–37, Mayor y Pequeña 38, Mayor 39": the standard scores of the ranges as the rules'
// players count them.
std::string bestRangesText(const std::vector<BestRange>& ranges, const Rules& rules,
                           Language language);

// A sweep's table, one row per score, and after it the best decisions by score.
// values: by standard score; scores: the standard scores swept, written as the rules count them.
void sweepRows(std::ostream& out, const std::array<OpeningValues, kScoreCount>& values,
               ScoreRange scores, const Rules& rules, const std::vector<BestRange>& ranges,
               const NumberStyle& style);
// position,score,mayor,esperar,pequena,best rows (no header).
void sweepCsvRows(std::ostream& out, Position position,
                  const std::array<OpeningValues, kScoreCount>& values, ScoreRange scores,
                  const Rules& rules);
inline constexpr const char* kSweepCsvHeader = "position,score,mayor,esperar,pequena,best\n";

}  // namespace mus39::text_parts
