// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The "Chuleta" as the page draws it: the sheet of one position and seat from the sheet's data
// file, with every label, class and word the page shows of it, under the rules of the request.
//
// One file serves every match of its deck: a match to 35 or 30 is the match to 40 from 5 or 10
// on, so the sheet of a match to 30 is the to-40 file's columns at standard scores 10..39, shown
// as the players count them, 0..29. A file of a shorter match serves that match and the shorter
// ones the same way.

#include <optional>

#include "cards/rules.h"
#include "report/json/json.h"
#include "report/sheet/sheet_file.h"
#include "report/words/catalogue.h"
#include "solver/request.h"

namespace mus39 {

// Whether the data answers the sheets of these rules: the same deck, and every score of their
// match among the data's.
bool sheetServes(const SheetData& data, const Rules& rules);

// {"title", "howTo", "cards": what the labels' letters and marks mean, "situation", "rules": the
//  rules named ("" for the standard game), "legend": {"margin", "shades": [4], "openings":
//  [{"key", "name", "class"}], "tie", "none"}, "scores": the match's count, "groups": [{"title",
//  "rows": [{"row", "label", "marks", "hand": [values], "words": the hand in words, "ranges": the
//  runs of scores with the same best openings, [{"from", "to", "best": their bit set, "class",
//  "scores", "choice"}], "classes": [a cell class per score: "m0".."q3", "tie" or "none"], "best":
//  [bit sets], "margins": [hundredths of a point, or null]}]}]}, each group's rows in the order a
//  player looks a hand up (highest card first). Every score is the rivals' as the players count
//  it under the request's rules.
// request: a sheet request (its position, seat and rules); throws std::invalid_argument unless
// sheetServes(data, request.rules).
Json sheetPageJson(const SheetData& data, const Request& request, Language language);

// The legend alone, for a page still without the data.
Json sheetLegendJson(Language language, const Rules& rules = kStandardRules);

// One cell, at a score as the players count it: {"label": "RRCS a 20: Esperar", "address": its
// own-hand analysis under the request's rules}. nullopt for a row or a score outside the sheet,
// or data that does not serve the request's rules.
std::optional<Json> sheetCellJson(const SheetData& data, const Request& request, int row, int score,
                                  Language language);
// A row's cells at once, one per score of the request's match: {"cells": [{"label", "address"}]};
// nullopt for a row outside the sheet.
std::optional<Json> sheetRowCellsJson(const SheetData& data, const Request& request, int row,
                                      Language language);

}  // namespace mus39
