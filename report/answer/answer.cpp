// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "report/answer/answer.h"

#include <algorithm>

#include "solver/exact_share.h"

namespace mus39 {
namespace {

// Assembles what the engine computed into answers for one score or for a sweep. Facts that hold at
// every score are gathered once, and answerFrom joins them with the values of one score. Tables
// follow the partner's declaration d, which is 2 * pares + juego, so d / 2 is the matching pares
// index. When the partner's hand is known there is a single table of each kind; otherwise there
// are two for pares and one per declaration for juego, and the lookups on Answer rely on that
// order.
ParesTable paresTable(const TeamValues& v, std::size_t pp, const AnswerFacts& f) {
    ParesTable out;
    out.column = v.pares[pp];
    out.partnerPares = out.column.partnerPares;
    // The two declarations added here differ only in the partner's juego: pp = 1 adds entries 2
    // and 3.
    out.reached = f.handsByDeclaration[2 * pp] + f.handsByDeclaration[2 * pp + 1] > 0;
    Weight declared = 0;
    for (std::size_t p = 0; p < 4; ++p) {
        declared += out.column.weight[p];
        // Only our team's pares decide a Pares column: its juego is not declared yet.
        out.situations[p] =
            explainPares(static_cast<int>(p), out.column.weight[p], f.totalWeight,
                         out.column.bet[p], out.column.wait[p], {out.column.ourPares, false});
    }
    out.likelihood = shareOf(declared, f.totalWeight);
    return out;
}

JuegoTable juegoTable(const TeamValues& v, std::size_t d, const AnswerFacts& f) {
    JuegoTable out;
    out.column = v.juego[d];
    out.partnerPares = out.column.partnerPares;
    out.partnerJuego = out.column.partnerJuego;
    out.reached = f.handsByDeclaration[d] > 0;
    // The pares column this declaration follows from: d = 2 and d = 3 both lead to column 1.
    const ParesColumn& from = v.pares[d / 2];
    Weight declared = 0;
    for (std::size_t c = 0; c < 16; ++c) {
        declared += out.column.weight[c];
        // c holds the pares situation in its upper part, four juego situations to each: c = 13
        // reads from.weight[3].
        out.situations[c] = explainJuego(static_cast<int>(c), out.column.weight[c], f.totalWeight,
                                         from.weight[c / 4], out.column.bet[c], out.column.wait[c],
                                         out.column.ours);
    }
    out.likelihood = shareOf(declared, f.totalWeight);
    return out;
}

// The declaration the one partner hand makes, with both hands.
std::size_t knownDeclaration(const AnswerFacts& f) {
    // A single partner hand makes a single declaration, so the first count above zero is the one;
    // 0 is returned if there is none.
    for (std::size_t d = 0; d < kDeclarations; ++d) {
        if (f.handsByDeclaration[d] > 0) {
            return d;
        }
    }
    return 0;
}

}  // namespace

bool Answer::isBest(Opening o) const {
    return std::find(opening.best.begin(), opening.best.end(), o) != opening.best.end();
}

const ParesTable& Answer::paresTable(bool partnerPares) const {
    // With the partner's hand known, the only table is returned whatever the argument says.
    if (pares.size() == 1) {
        return pares.front();
    }
    return pares[partnerPares ? 1 : 0];
}

const JuegoTable& Answer::juegoTable(bool partnerPares, bool partnerJuego) const {
    if (juego.size() == 1) {
        return juego.front();
    }
    // Same order as the loop that fills juego: pares without juego is 2, both are 3.
    return juego[2 * static_cast<std::size_t>(partnerPares) +
                 static_cast<std::size_t>(partnerJuego)];
}

const ParesTable& Answer::paresOf(const JuegoTable& table) const {
    return paresTable(table.partnerPares);
}

AnswerFacts answerFacts(const Engine& engine) {
    const Request& r = engine.request();
    const TeamAnalysis& a = engine.analysis();
    AnswerFacts f;
    f.question = r.question;
    f.player1 = a.cards;
    // The second hand comes from the request as entered, so it is sorted here; the first is taken
    // from the analysis.
    f.player2 = sortedHand(r.player2);
    f.seat = a.seat;
    f.position = a.position;
    f.partner = a.signs;
    f.rivals = a.rivals;
    f.rules = r.rules;
    f.totalWeight = a.totalWeight;
    f.partnerHands = a.partnerHands();
    for (std::size_t d = 0; d < kDeclarations; ++d) {
        f.handsByDeclaration[d] = a.byPartner[d].partnerHands;
    }
    return f;
}

Answer answerFrom(const AnswerFacts& facts, const Engine& engine, const TeamValues& v) {
    Answer a;
    a.facts = facts;
    a.values = v;
    a.offer = offeredDecisions(v.score);
    a.opening = rankOpening(v.opening, v.score);
    // One partner hand: only the tables of its declaration are built, and the tallies are those of
    // that single partner. The early return leaves worth at its initial value.
    if (facts.partnerKnown()) {
        const std::size_t d = knownDeclaration(facts);
        a.pares.push_back(paresTable(v, d / 2, facts));
        a.juego.push_back(juegoTable(v, d, facts));
        a.tallies = engine.analysis().partners.front().tallies;
        return a;
    }
    for (std::size_t pp = 0; pp < 2; ++pp) {
        a.pares.push_back(paresTable(v, pp, facts));
    }
    for (std::size_t d = 0; d < kDeclarations; ++d) {
        a.juego.push_back(juegoTable(v, d, facts));
    }
    const std::vector<Opening> best = bestOpenings(v.opening, v.score);
    // What is lost by not seeing the partner's hand: a two-hand best of 0.56 against a best
    // opening of 0.53 gives 0.03. Without any opening to choose, best is empty and front must not
    // be called.
    a.worth = best.empty() ? 0.0 : v.twoHandBest - a.openingValue(best.front());
    return a;
}

Answer answerAt(const Engine& engine, int score, Holdings holdings) {
    Answer a = answerFrom(answerFacts(engine), engine, engine.valuesAt(score));
    // The holdings are asked of the engine only when wanted and when the partner's hand is known;
    // otherwise beatenBy is left unset.
    if (holdings == Holdings::kInclude && a.facts.partnerKnown()) {
        a.beatenBy = engine.beatenBy();
    }
    return a;
}

SweepAnswer sweepAnswer(const Engine& engine) {
    SweepAnswer s;
    s.facts = answerFacts(engine);
    s.scoresSwept = standardScores(s.facts.rules);
    for (const TeamValues& v : engine.sweep()) {
        // The engine's sweep may include scores outside the standard range for these rules; those
        // get no answer.
        if (s.scoresSwept.holds(v.score)) {
            // Indexed by distance from kMinScore, not by order of arrival. Slots of skipped scores
            // are never filled, which is why bestRanges is also given scoresSwept.
            s.openings[static_cast<std::size_t>(v.score - kMinScore)] = v.opening;
            s.scores.push_back(answerFrom(s.facts, engine, v));
        }
    }
    s.ranges = bestRanges(s.openings, s.scoresSwept);
    return s;
}

}  // namespace mus39
