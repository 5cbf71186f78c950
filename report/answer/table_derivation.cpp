// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The table's answer as the analysis derives it: native builds only, as the derivation.
#include <stdexcept>

#include "report/answer/table_answer.h"
#include "solver/own_hand/match_win_derivation.h"

namespace mus39 {

// Analyses the deals for the question's deck, then leaves the rest to the overload below. The
// analysis takes the deck but neither the match length nor the derivation, so a caller with
// several questions on one deck can analyse once and call that overload directly.
TableAnswer derivedTableAnswer(const TableQuestion& question, int threads,
                               const TableProgress& progress) {
    const EveryDeal deals =
        analyseEveryDeal(question.rules.reyes, threads, [&](int done, int total) {
            // Progress is empty by default, and calling an empty std::function throws.
            if (progress) {
                progress(TableStage::kDeals, done, total);
            }
        });
    return derivedTableAnswer(question, deals, threads, progress);
}

TableAnswer derivedTableAnswer(const TableQuestion& question, const EveryDeal& deals, int threads,
                               const TableProgress& progress) {
    // Deals of another deck would be compared with the wrong built-in table, so this throws before
    // deriving anything.
    if (deals.reyes() != question.rules.reyes || deals.scores() != DealScores::kEvery) {
        throw std::invalid_argument("deals analysed for another deck or for 38 and 39 alone");
    }
    const MatchWinColumns& builtIn = matchWinColumns(question.rules.reyes);
    const DerivationProgress entries = [&](int done, int total) {
        if (progress) {
            progress(TableStage::kEntries, done, total);
        }
    };
    // The applied-once map starts from the built-in table; the fixed point is given the deals
    // alone, and builtIn then serves just for the comparison.
    const MatchWinColumns derived = question.derivation == TableDerivation::kAppliedOnce
                                        ? appliedOnce(deals, builtIn, threads, entries)
                                        : derivedTable(deals, threads, entries);
    return tableAnswer(question, builtIn, derived);
}

}  // namespace mus39
