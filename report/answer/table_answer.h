// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// What `mus39 table` answers: the match-win table the analysis gives itself
// (solver/own_hand/match_win_derivation.h), beside the deck's built-in table, which every analysis
// reads (solver/match_win_table.h), entry for entry. Either the table derived whole, from 39 down
// to 0, or the map applied once to the built-in table: the built-in table is the analysis's own
// exactly where the two are the same float.
//
// Rows are the match's scores as the players count them; a shorter match reads the table at its
// standard scores (cards/rules.h), so a match to 30 shows the entries 10 to 39 at 0 to 29.

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "cards/rules.h"
#include "solver/match_win_table.h"
#include "solver/position.h"

namespace mus39 {

class EveryDeal;

enum class TableDerivation {
    kFixedPoint,   // the whole table by backward induction
    kAppliedOnce,  // each entry from the built-in entries above it
};

struct TableQuestion {
    Rules rules{};
    TableDerivation derivation = TableDerivation::kFixedPoint;
};

// One entry of one column.
struct TableEntry {
    float builtIn = 0.0f;
    float derived = 0.0f;
    double difference = 0.0;  // derived - built-in, exact
    bool same = true;         // the same single-precision value
};

struct TableRow {
    int score = 0;     // as the players count it
    int standard = 0;  // the entry's score in a match to 40
    TableEntry mano;   // the entry a team that is mano reads
    TableEntry postre;

    const TableEntry& of(Position column) const {
        return column == Position::kMano ? mano : postre;
    }
};

// The entry furthest from the built-in one.
struct TableDeparture {
    Position column = Position::kMano;
    int score = 0;  // as the players count it
    double difference = 0.0;
};

struct TableAnswer {
    TableQuestion question;
    std::vector<TableRow> rows;  // every score of the match, from 0 up
    int entries = 0;             // in both columns
    int departing = 0;           // of them, not the same float as the built-in entry
    // The largest difference in size, the first in the order of the rows (Mano before Postre)
    // on a tie; none when every entry is the same.
    std::optional<TableDeparture> largest;
};

// The answer from the columns derived under the question: builtIn is the deck's table.
TableAnswer tableAnswer(const TableQuestion& question, const MatchWinColumns& builtIn,
                        const MatchWinColumns& derived);

// What a derivation is doing as it reports: analysing every deal (done and total first hands,
// in both positions), then deriving the entries.
enum class TableStage { kDeals, kEntries };
using TableProgress = std::function<void(TableStage stage, int done, int total)>;

// The answer as the analysis derives it, on `threads` threads (0: one per core), with every deal
// of the deck analysed first, or from deals already analysed (for the question's deck). Native
// builds only, as the derivation is: the page's module never derives a table.
TableAnswer derivedTableAnswer(const TableQuestion& question, int threads = 0,
                               const TableProgress& progress = {});
TableAnswer derivedTableAnswer(const TableQuestion& question, const EveryDeal& deals,
                               int threads = 0, const TableProgress& progress = {});

}  // namespace mus39
