// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "report/answer/table_answer.h"

#include <cmath>

namespace mus39 {
namespace {

// Both columns are indexed by the standard score, so the caller converts the played one first; the
// cast would turn a negative score into a huge index.
TableEntry entryOf(const MatchWinColumns& builtIn, const MatchWinColumns& derived, Position column,
                   int standard) {
    const auto k = static_cast<std::size_t>(standard);
    TableEntry e;
    e.builtIn = builtIn.of(column)[k];
    e.derived = derived.of(column)[k];
    // Exact: a double holds the difference of any two floats from 2^-29 to 1, as entries are.
    e.difference = static_cast<double>(e.derived) - static_cast<double>(e.builtIn);
    // No tolerance: floats one unit in the last place apart already count as different.
    e.same = e.derived == e.builtIn;
    return e;
}

}  // namespace

TableAnswer tableAnswer(const TableQuestion& question, const MatchWinColumns& builtIn,
                        const MatchWinColumns& derived) {
    TableAnswer a;
    a.question = question;
    const ScoreRange played = playedScores(question.rules);
    for (int score = played.from; score <= played.to; ++score) {
        TableRow row;
        row.score = score;
        row.standard = standardScore(question.rules, score);
        row.mano = entryOf(builtIn, derived, Position::kMano, row.standard);
        row.postre = entryOf(builtIn, derived, Position::kPostre, row.standard);
        a.rows.push_back(row);
    }
    // Column by column rather than row by row, so on a tie a Mano entry at 20 wins over a Postre
    // entry at 3.
    for (const Position column : {Position::kMano, Position::kPostre}) {
        for (const TableRow& row : a.rows) {
            const TableEntry& e = row.of(column);
            ++a.entries;
            if (e.same) {
                continue;
            }
            ++a.departing;
            // Sizes are compared but the signed difference is stored: after 0.01, a -0.02 replaces
            // it while a -0.01 does not, as the strict test keeps the first one found.
            if (!a.largest || std::fabs(e.difference) > std::fabs(a.largest->difference)) {
                a.largest = TableDeparture{column, row.score, e.difference};
            }
        }
    }
    return a;
}

}  // namespace mus39
