// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "report/answer/own_hand_answer.h"

#include <algorithm>

#include "solver/exact_share.h"

namespace mus39 {

bool OwnHandAnswer::isBest(Opening o) const {
    return std::find(opening.best.begin(), opening.best.end(), o) != opening.best.end();
}

OwnHandFacts ownHandFacts(const OwnHandAnalysis& a) {
    // The initialisers follow the member order of OwnHandFacts, so reordering that struct means
    // reordering these. The last member starts empty and is filled by the loop below.
    OwnHandFacts f{a.cards,  a.seat,        a.position,       a.signs,
                   a.rivals, a.totalWeight, a.partnerHands(), {}};
    for (std::size_t d = 0; d < kDeclarations; ++d) {
        f.handsByDeclaration[d] = a.byPartner[d].partnerHands;
    }
    return f;
}

// Sets only the score and the three opening values. Every other field keeps its default, so the
// result suits only code that reads the opening.
DecisionValues openingValues(const OwnHandValues& v) {
    DecisionValues d;
    d.score = v.score;
    d.probMayor = v.opening[static_cast<std::size_t>(Opening::kMayor)];
    d.probEsperar = v.opening[static_cast<std::size_t>(Opening::kEsperar)];
    d.probPequena = v.opening[static_cast<std::size_t>(Opening::kPequena)];
    return d;
}

OwnHandAnswer ownHandAnswer(const OwnHandFacts& facts, const OwnHandValues& v) {
    OwnHandAnswer a;
    a.facts = facts;
    a.values = v;
    a.offer = offeredDecisions(v.score);
    a.opening = rankOpening(openingValues(v));
    const Weight total = a.facts.totalWeight;

    for (std::size_t pp = 0; pp < a.pares.size(); ++pp) {
        const OwnHandParesColumn& column = v.pares[pp];
        OwnHandParesAnswer& out = a.pares[pp];
        out.partnerPares = column.partnerPares;
        Weight declared = 0;
        for (std::size_t p = 0; p < 4; ++p) {
            // The four situation weights add up to the weight of all deals in which the partner
            // declares this way. Divided by the total, that sum becomes the column's likelihood.
            declared += column.weight[p];
            // Only our team's pares decide a Pares column: its juego is not declared yet.
            out.situations[p] =
                explainPares(static_cast<int>(p), column.weight[p], total, column.bet[p],
                             column.wait[p], {column.ourPares, false});
        }
        out.likelihood = shareOf(declared, total);
    }

    for (std::size_t d = 0; d < a.juego.size(); ++d) {
        const OwnHandJuegoColumn& column = v.juego[d];
        // Two Juego columns share each Pares column: d = 0 and 1 come from column 0, d = 2 and 3
        // from column 1.
        const OwnHandParesColumn& from = v.pares[d / 2];
        OwnHandJuegoAnswer& out = a.juego[d];
        out.partnerPares = column.partnerPares;
        out.partnerJuego = column.partnerJuego;
        Weight declared = 0;
        for (std::size_t c = 0; c < 16; ++c) {
            declared += column.weight[c];
            out.situations[c] =
                explainJuego(static_cast<int>(c), column.weight[c], total, from.weight[c / 4],
                             column.bet[c], column.wait[c], column.ours);
        }
        out.likelihood = shareOf(declared, total);
    }

    // The score is passed so that the choice follows what it offers. The empty case must be caught
    // before front(), which is undefined on an empty vector; worth is then 0.
    const std::vector<Opening> best = bestOpenings(v.opening, v.score);
    a.worth =
        best.empty() ? 0.0 : v.twoHandBest - v.opening[static_cast<std::size_t>(best.front())];
    return a;
}

OwnHandSweepAnswer ownHandSweepAnswer(const OwnHandAnalysis& analysis) {
    OwnHandSweepAnswer s;
    s.facts = ownHandFacts(analysis);
    s.values = sweepOwnHand(analysis);
    for (std::size_t i = 0; i < s.values.size(); ++i) {
        // Both arrays use the same index, so openings[i] belongs to values[i]. All of them must be
        // filled before bestRanges reads them.
        s.openings[i] = openingValues(s.values[i]);
    }
    s.ranges = bestRanges(s.openings);
    return s;
}

}  // namespace mus39
