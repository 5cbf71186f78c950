// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The "Chuleta" as the page draws it: the sheet of one position and seat from the sheet's data
// file, with every label, class and word the page shows of it.

#include "report/json/json.h"
#include "report/sheet/sheet_file.h"
#include "report/words/catalogue.h"
#include "solver/request.h"

namespace mus39 {

// {"title", "cards": what the labels' letters and marks mean, "situation", "legend": {"margin",
//  "shades": [4], "openings": [{"key", "name", "class"}], "tie", "none"}, "scores": 40, "groups":
//  [{"title", "rows": [{"row", "label", "marks", "hand": [values], "words": the hand in words,
//  "ranges": the runs of scores with the same best openings, [{"from", "to", "best": their bit
//  set, "class", "scores", "choice"}], "classes": [40 cell classes: "m0".."q3", "tie" or "none"],
//  "best": [40 bit sets], "margins": [40 hundredths of a point, or null]}]}]}, each group's rows in
//  the order a player looks a hand up (highest card first).
// request: a sheet request (its position and seat).
Json sheetPageJson(const SheetData& data, const Request& request, Language language);

// The legend alone, for a page still without the data.
Json sheetLegendJson(Language language);

// One cell: {"label": "RRCS a 20: Esperar", "address": its own-hand analysis}. nullopt for a row or
// a score outside the sheet.
std::optional<Json> sheetCellJson(const SheetData& data, const Request& request, int row, int score,
                                  Language language);
// A row's forty cells at once, by score: {"cells": [{"label", "address"}]}; nullopt for a row
// outside the sheet.
std::optional<Json> sheetRowCellsJson(const SheetData& data, const Request& request, int row,
                                      Language language);

}  // namespace mus39
