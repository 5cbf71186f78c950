// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The one answer every face renders for an own-hand request (solver/own_hand/own_hand.h): the
// values at the score, what the score offers, for each thing the partner may declare what the team
// can bet in each situation and why not, the best choices with their margins, how likely each
// information set is, and what knowing the partner's whole hand would be worth.

#include <array>
#include <vector>

#include "solver/choices.h"
#include "solver/explain.h"
#include "solver/own_hand/own_hand.h"

namespace mus39 {

// The request as analysed: my cards sorted, the partner hands its signs keep.
struct OwnHandFacts {
    Hand cards{};
    int seat = 1;
    Position position = Position::kMano;
    PartnerSigns signs;
    RivalSigns rivals;
    Weight totalWeight = 0;
    int partnerHands = 0;
    std::array<int, kDeclarations> handsByDeclaration{};  // kept partner hands that declare so
};

// One Pares table: the partner declares pares or not; by the rivals' Pares situation p, with the
// team's P that the declaration fixes. A situation's withinPares is its likelihood.
struct OwnHandParesAnswer {
    bool partnerPares = false;
    double likelihood = 0.0;  // of all deals: the partner declares so
    std::array<SituationExplanation, 4> situations{};
};

// One Juego table: the partner's declaration of pares and juego, by the combined situation c;
// a situation's withinPares is its share of the Pares information set it comes from (the same
// partner pares declaration and p).
struct OwnHandJuegoAnswer {
    bool partnerPares = false;
    bool partnerJuego = false;
    double likelihood = 0.0;
    std::array<SituationExplanation, 16> situations{};
};

struct OwnHandAnswer {
    OwnHandFacts facts;
    OwnHandValues values;
    Offer offer;
    Ranking<Opening> opening;
    std::array<OwnHandParesAnswer, 2> pares{};  // partner without pares, with pares
    std::array<OwnHandJuegoAnswer, kDeclarations> juego{};
    // What knowing the partner's whole hand would be worth at the opening, as a share (x 100 for
    // points): the partner-weighted mean of the two-hand best opening minus the best opening here.
    double worth = 0.0;

    int score() const { return values.score; }
    bool isBest(Opening opening) const;
};

OwnHandFacts ownHandFacts(const OwnHandAnalysis& analysis);
OwnHandAnswer ownHandAnswer(const OwnHandFacts& facts, const OwnHandValues& values);
inline OwnHandAnswer ownHandAnswer(const OwnHandAnalysis& analysis, const OwnHandValues& values) {
    return ownHandAnswer(ownHandFacts(analysis), values);
}

// The opening values alone, in the form of the two-hand values, for the rules and the chart that
// read only the opening (best openings, best ranges, the sweep chart).
DecisionValues openingValues(const OwnHandValues& values);

// One position's own-hand values for every score 0..39.
struct OwnHandSweepAnswer {
    OwnHandFacts facts;
    std::array<OwnHandValues, kScoreCount> values{};
    std::array<DecisionValues, kScoreCount> openings{};  // openingValues of each
    std::vector<BestRange> ranges;
};
OwnHandSweepAnswer ownHandSweepAnswer(const OwnHandAnalysis& analysis);

}  // namespace mus39
