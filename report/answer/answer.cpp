// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "report/answer/answer.h"

#include <algorithm>

namespace mus39 {

// Ties are kept in the list, so this can be true for more than one opening at the same score.
bool Answer::isBest(Opening opening) const {
    return std::find(why.opening.best.begin(), why.opening.best.end(), opening) !=
           why.opening.best.end();
}

Answer answerFrom(const HandsAnalysis& analysis, const DecisionValues& values, Holdings holdings) {
    Answer a{analysis, values, offeredDecisions(values.score), {}, holdings == Holdings::kInclude};
    // The flag set just above picks the explainer, so hasHoldings and the contents of why always
    // agree.
    a.why = a.hasHoldings ? explain(analysis, values) : explainDecisions(analysis, values);
    return a;
}

Answer answerAt(const HandsAnalysis& analysis, int score, Holdings holdings) {
    return answerFrom(analysis, decideAt(analysis, score), holdings);
}

SweepAnswer sweepAnswer(const HandsAnalysis& analysis) {
    SweepAnswer s{analysis, sweepScores(analysis), {}};
    // The ranges are read from the values, so those must be complete first.
    s.ranges = bestRanges(s.values);
    return s;
}

}  // namespace mus39
