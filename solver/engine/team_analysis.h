// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The decisions of our team as it takes them at the table, from what it knows of the partner's
// hand: both analyses are this one.
//
// - With both our hands given (the analysis of both hands) the partner's whole hand is known: the
//   team analysis of one partner hand.
// - With my own cards only ("Con mis cartas"), the partner holds one of the deck's hands by
//   values (330 with 8 reyes, 715 with 4; the rules say which deck) that the 36 cards I do not
//   hold can deal, each weighted by its ways to deal (partner_hands.h); his signs keep only the
//   hands that pass them all.
//
// The model, exact like the two-hand analysis (analysis.h) it is built from:
//
// - Per partner hand h, the two-hand analysis of my hand and h, each in its seat (my hand is our
//   first player in seat 1, our second in seat 2, with the seat bonuses of those seats), gives its
//   exact tallies: total weight, Mayor and Pequeña wins, the Pares and Juego situation weights
//   and wins, the rival tantos, and at a score N the Juego waiting weights, truncated as the
//   two-hand analysis truncates them.
// - Every tally of this analysis is the sum over the kept partner hands of (weight of h) x (that
//   tally of h). With no signs the total weight is C(36, 4) x C(32, 4) x C(28, 4) =
//   58,905 x 736,281,000. With the partner's hand known, h has weight 1 and every tally is the
//   two-hand one.
// - What our team knows when it decides. At the opening: my hand only. At Pares: also whether the
//   partner holds pares (he declares it) and the rivals' Pares situation p. At Juego: also
//   whether he holds juego and the combined situation c. So a Pares decision is taken per
//   (partner pares, p) and a Juego decision per (partner pares, partner juego, c); within each
//   our team's P and J are fixed.
// - The decision chain (decision.h) runs per such set on the sums. Where the two-hand chain takes
//   the larger of two weights, this one takes the larger of the two sums over the partner hands
//   of the set; every term added without a choice (the rule at 37, the deals that count in full,
//   the waiting weights) is the sum of that term over those hands. The Pares waiting weight of
//   (partner pares, p) is worked out once per partner juego declaration, where J is fixed, and
//   the two are added. The opening's Esperar weight adds, over the partner's pares declaration,
//   the opening step on those values.
// - Each value is the quotient of two integer sums through shareOf (exact_share.h); a situation
//   or declaration that no deal reaches has no value (NaN).
//
// Two consequences, both tested: with one partner hand every value is the two-hand value; and
// Mayor and Pequeña are the partner-weighted means of the two-hand values while Esperar is never
// above that mean (knowing less cannot help).
//
// The analysis does the score-independent work once; teamValuesAt and sweepTeam then cost little
// per score.

#include <array>
#include <cstddef>
#include <variant>
#include <vector>

#include "cards/card.h"
#include "cards/partner_signs.h"
#include "cards/refusal.h"
#include "solver/analysis.h"
#include "solver/match_win_table.h"
#include "solver/our_team.h"
#include "solver/own_hand/partner_tallies.h"
#include "solver/position.h"
#include "solver/tallies.h"

namespace mus39 {

// The four partner declarations, in this order: (no pares, no juego), (no pares, juego),
// (pares, no juego), (pares, juego). A Pares column joins two of them: index = 2 x pares + juego.
inline constexpr int kDeclarations = 4;

// The declaration a partner hand makes, as an index in that order.
std::size_t partnerDeclaration(const Hand& partner);

// The sums of one partner declaration, which do not depend on the score.
struct DeclarationTallies {
    bool partnerPares = false;
    bool partnerJuego = false;
    TeamHolds ours;         // P and J: my hand or the partner's holds it
    int partnerHands = 0;   // kept partner hands that declare so
    RivalDealTallies sums;  // weight of h x tallies of h, added over those hands
};

struct TeamAnalysis {
    Hand cards{};  // mine (our first player's with both hands), sorted
    int seat = 1;  // mine in our team
    Position position = Position::kMano;
    bool partnerKnown = false;  // both hands: the partner's whole hand is known
    PartnerSigns signs;         // my own hand: the partner's
    RivalSigns rivals;          // the signs caught from the rivals: only the deals that show them
    Rules rules{};              // the deck decides the hands; scores here are standard ones
    MatchWinTable matchWinTable{};

    Weight totalWeight = 0;
    Weight winsMayor = 0;
    Weight winsPequena = 0;
    std::array<DeclarationTallies, kDeclarations> byPartner{};
    // The kept partner hands: those that pass the partner's signs and, with the rivals' signs,
    // leave some rival deal that shows them. With both hands, the partner's own, of weight 1.
    std::vector<PartnerClassTallies> partners;

    int partnerHands() const { return static_cast<int>(partners.size()); }
};

// The Pares decision for one partner pares declaration, by the rivals' Pares situation p.
struct ParesColumn {
    bool partnerPares = false;
    bool ourPares = false;  // P; J is fixed only within a Juego column
    std::array<Weight, 4> weight{};
    std::array<Weight, 4> wins{};
    std::array<Weight, 4> waitWins{};
    std::array<double, 4> bet{};
    std::array<double, 4> wait{};
};

// The Juego decision for one partner declaration, by the combined situation c = 4p + j.
struct JuegoColumn {
    bool partnerPares = false;
    bool partnerJuego = false;
    TeamHolds ours;
    std::array<Weight, 16> weight{};
    std::array<Weight, 16> wins{};
    std::array<Weight, 16> waitWins{};
    std::array<double, 16> bet{};
    std::array<double, 16> wait{};
};

struct TeamValues {
    int score = 0;
    std::array<double, 3> opening{};  // by Opening (choices.h): Mayor, Esperar, Pequeña
    Weight esperarWeight = 0;
    std::array<ParesColumn, 2> pares{};  // partner without pares, with pares
    std::array<JuegoColumn, kDeclarations> juego{};

    // What knowing the partner's whole hand would be worth: the partner-weighted sums of the
    // two-hand Esperar weight and of the two-hand weight of the best opening offered at this
    // score, and their shares of the total weight. The two-hand Mayor and Pequeña means are the
    // values themselves.
    Weight twoHandEsperarWeight = 0;
    Weight twoHandBestWeight = 0;
    double twoHandEsperar = 0.0;
    double twoHandBest = 0.0;
};

// Both our hands (of the cards' rules): the analysis of one partner hand, player 2's. No rival
// deal may show the rivals' signs: then every weight is 0 and the analysis has no value (the
// engine refuses it).
TeamAnalysis bothHandsAnalysis(const OurCards& cards, const RivalSigns& rivals);

// My own cards (four legal values, in any order) in my seat, with my partner's signs: refused as
// kNoPartnerHand when no hand the partner can hold passes them all, as kNoRivalDeal when none
// that does leaves a rival deal that shows the rivals' signs.
std::variant<TeamAnalysis, Refusal> ownHandAnalysis(const Hand& mine, int seat, Position position,
                                                    const PartnerSigns& signs,
                                                    const RivalSigns& rivals,
                                                    const Rules& rules = kStandardRules);

// Whether some partner hand passes the signs: the check of ownHandAnalysis without its work,
// cheap enough for every keystroke.
bool hasPartnerHand(const Hand& mine, const PartnerSigns& signs, Reyes reyes = Reyes::kEight);

// The values at one standard rival score, 0 to 39 (checked by the caller).
TeamValues teamValuesAt(const TeamAnalysis& analysis, int score);

// The values at every score 0..39, index = score.
std::array<TeamValues, kScoreCount> sweepTeam(const TeamAnalysis& analysis);

}  // namespace mus39
