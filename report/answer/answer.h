// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The one answer every face renders for a request of either analysis, organised by what our team
// knows when it decides: the values at the score, what the score offers, the best opening with its
// margin, and for each thing the team may know of the partner's hand at Pares and at Juego a
// table of what it can bet in each situation (and why not), the best choices with their margins
// and how likely each situation is. With both hands the team knows the partner's whole hand: one
// Pares table and one Juego table. With my own hand it knows what the partner declares: two Pares
// tables (without and with pares) and four Juego tables (pares and juego). Everything here comes
// from the engine and the solver's rules; the faces only write it out.

#include <array>
#include <optional>
#include <vector>

#include "solver/choices.h"
#include "solver/engine/engine.h"
#include "solver/explain.h"

namespace mus39 {

enum class Holdings { kLeaveOut, kInclude };

// The request as analysed.
struct AnswerFacts {
    Question question = Question::kBothHands;
    Hand player1{};  // sorted: our first player's cards with both hands, mine with my own hand
    Hand player2{};  // sorted: our second player's, with both hands only
    int seat = 1;    // mine, with my own hand
    Position position = Position::kMano;
    PartnerSigns partner;  // with my own hand
    RivalSigns rivals;
    Rules rules{};
    Weight totalWeight = 0;
    int partnerHands = 0;                                 // partner hands kept (1 with both hands)
    std::array<int, kDeclarations> handsByDeclaration{};  // of them, those that declare so

    bool partnerKnown() const { return question == Question::kBothHands; }
};

// One Pares table: the team knows whether the partner holds pares; by the rivals' Pares situation
// p, with the team's P that it fixes. A situation's withinPares is its likelihood.
struct ParesTable {
    bool partnerPares = false;
    double likelihood = 0.0;  // of all deals: the partner declares so (1 with both hands)
    bool reached = false;     // some kept partner hand declares so
    ParesColumn column;
    std::array<SituationExplanation, 4> situations{};
};

// One Juego table: the team knows the partner's pares and juego; by the combined situation c, a
// situation's withinPares being its share of the Pares situation it comes from.
struct JuegoTable {
    bool partnerPares = false;
    bool partnerJuego = false;
    double likelihood = 0.0;
    bool reached = false;
    JuegoColumn column;
    std::array<SituationExplanation, 16> situations{};
};

struct Answer {
    AnswerFacts facts;
    TeamValues values;
    Offer offer;
    Ranking<Opening> opening;
    std::vector<ParesTable> pares;  // with both hands the partner's; else without, with pares
    std::vector<JuegoTable> juego;  // with both hands the partner's; else the four declarations
    // With my own hand, what knowing the partner's whole hand would be worth at the opening, as a
    // share (x 100 for points): the partner-weighted mean of the two-hand best opening minus the
    // best opening here; none with both hands.
    std::optional<double> worth;
    // With both hands, every tally of the rival deals (the partner's hand's), and when asked for,
    // the rival holdings that beat each bet.
    std::optional<RivalDealTallies> tallies;
    std::optional<BeatenBy> beatenBy;

    // The rivals' score as the players count it under the rules; values.score is the standard one
    // every rule of the analysis reads.
    int score() const { return playedScore(facts.rules, values.score); }
    double openingValue(Opening o) const { return values.opening[static_cast<std::size_t>(o)]; }
    bool isBest(Opening opening) const;
    // The tables of what the partner declares (with both hands, the partner's own tables).
    const ParesTable& paresTable(bool partnerPares) const;
    const JuegoTable& juegoTable(bool partnerPares, bool partnerJuego) const;
    // The Pares table a Juego table's Pares situations come from.
    const ParesTable& paresOf(const JuegoTable& table) const;
};

AnswerFacts answerFacts(const Engine& engine);
// At a rival score as the players count it (0 to 39 in a match to 40); with the holdings only
// when asked (a second walk of the deals).
Answer answerAt(const Engine& engine, int score, Holdings holdings = Holdings::kLeaveOut);
inline Answer answerOf(const Engine& engine, Holdings holdings = Holdings::kLeaveOut) {
    return answerAt(engine, engine.request().score, holdings);
}
Answer answerFrom(const AnswerFacts& facts, const Engine& engine, const TeamValues& values);

// One position's answers for every score of the match, from one analysis; no holdings. Scores
// here are standard ones (standardScores(facts.rules)); the writers show them as played.
struct SweepAnswer {
    AnswerFacts facts;
    ScoreRange scoresSwept{};                           // the match's scores, standard
    std::vector<Answer> scores;                         // one per score of the range, in order
    std::array<OpeningValues, kScoreCount> openings{};  // index = standard score
    std::vector<BestRange> ranges;  // consecutive scores with the same best openings
};
SweepAnswer sweepAnswer(const Engine& engine);

}  // namespace mus39
