// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "solver/engine/team_analysis.h"

#include <algorithm>

#include "cards/hand_table.h"
#include "cards/lances.h"
#include "cards/partner_hands.h"
#include "cards/typed_input.h"
#include "solver/choices.h"
#include "solver/decision.h"
#include "solver/exact_share.h"

namespace mus39 {
namespace {

// Builds the team analysis in two stages. The first, independent of the score, gathers one set of
// tallies per possible partner hand and adds them, times the hand's weight, into four sums by what
// the partner declares. The second, valuesAt, runs the decision chain on those sums for one score,
// so that a choice is made once per declaration and not once per hidden partner hand. Alongside,
// it runs the chain per partner hand to measure what knowing that hand would be worth.
// addDeclarations must run after the list of partner hands is final, and before valuesAt.
std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

// Pares is the high bit: pares without juego gives 2, both give 3. Halving the index therefore
// yields the Pares column.
std::size_t declaration(bool pares, bool juego) {
    return 2 * static_cast<std::size_t>(pares) + static_cast<std::size_t>(juego);
}

// The partner's hand is an index into one deck's table, so reyes must be the deck it was made
// with.
std::size_t declarationOf(const PartnerHand& partner, Reyes reyes) {
    const HandFacts& h = allHands(reyes)[at(partner.hand)];
    return declaration(holdsPares(h.valuePares), holdsJuego(h.valueJuego));
}

template <std::size_t N>
void addScaled(std::array<Weight, N>& sum, Weight weight, const std::array<Weight, N>& tally) {
    for (std::size_t i = 0; i < N; ++i) {
        sum[i] += weight * tally[i];
    }
}

// Covers each tally the decision chain reads; a tally added to RivalDealTallies needs its line
// here, or the sums would leave it at zero.
void addScaled(RivalDealTallies& sum, Weight weight, const RivalDealTallies& t) {
    sum.totalWeight += weight * t.totalWeight;
    sum.winsMayor += weight * t.winsMayor;
    sum.winsPequena += weight * t.winsPequena;
    addScaled(sum.paresCaseWeight, weight, t.paresCaseWeight);
    addScaled(sum.juegoCaseWeight, weight, t.juegoCaseWeight);
    addScaled(sum.paresWins, weight, t.paresWins);
    addScaled(sum.juegoWins, weight, t.juegoWins);
    for (std::size_t p = 0; p < 4; ++p) {
        // The bound is inclusive, as kMaxRivalTantos is itself a valid index.
        for (std::size_t i = 0; i <= kMaxRivalTantos; ++i) {
            addScaled(sum.rivalTantosWeight[p][i], weight, t.rivalTantosWeight[p][i]);
        }
    }
}

// The weight of the opening decision that the two-hand analysis of one partner hand finds best
// at this score. Its three weights share one denominator, so the largest weight is the best.
Weight bestOpeningWeight(const Offer& offer, Weight mayor, Weight esperar, Weight pequena) {
    Weight best = 0;
    // Indexed by Opening, so the order here must follow that enum: Mayor, Esperar, Pequeña.
    const std::array<Weight, 3> weights{mayor, esperar, pequena};
    for (const Opening o : kOpenings) {
        if (offer.offers(o)) {
            best = std::max(best, weights[static_cast<std::size_t>(o)]);
        }
    }
    return best;
}

// A Pares or Juego value the decision chain reads only through "holds it or not": the partner's
// declaration.
int declaredPares(bool holds) {
    return holds ? kParesThreshold : 0;
}
int declaredJuego(bool holds) {
    return holds ? kJuegoThreshold : 0;
}

// The index of a hand (sorted) in the hand table.
int handIndex(const Hand& hand, Reyes reyes) {
    // The table's hands are sorted, so an unsorted hand would miss its entry. The linear search is
    // cheap here, as it runs once per analysis of both hands.
    const Hand sorted = sortedHand(hand);
    const auto& hands = allHands(reyes);
    for (std::size_t h = 0; h < hands.size(); ++h) {
        if (hands[h].cards == sorted) {
            return static_cast<int>(h);
        }
    }
    return 0;  // legal values always make a hand of the table
}

// The partner classes' sums by declaration, and the totals.
void addDeclarations(TeamAnalysis& a) {
    const bool myPares = holdsPares(valuePares(a.cards));
    const bool myJuego = holdsJuego(valueJuego(a.cards));
    for (std::size_t d = 0; d < kDeclarations; ++d) {
        DeclarationTallies& dt = a.byPartner[d];
        // Undoes the index 2 x pares + juego: d = 2 means pares without juego.
        dt.partnerPares = d >= 2;
        dt.partnerJuego = d % 2 == 1;
        dt.ours = {myPares || dt.partnerPares, myJuego || dt.partnerJuego};
    }
    for (const PartnerClassTallies& c : a.partners) {
        DeclarationTallies& dt = a.byPartner[declarationOf(c.partner, a.rules.reyes)];
        ++dt.partnerHands;
        // Weighting happens here once; later steps on these sums must not apply the partner's
        // weight again.
        addScaled(dt.sums, c.partner.weight, c.tallies);
    }
    // The totals are taken from the declaration sums, so they cover exactly the same partner
    // hands.
    for (const DeclarationTallies& dt : a.byPartner) {
        a.totalWeight += dt.sums.totalWeight;
        a.winsMayor += dt.sums.winsMayor;
        a.winsPequena += dt.sums.winsPequena;
    }
}

// Reads the analysis without changing it, so it can be called for many scores. It goes from
// partner hands to declarations, then to Pares columns, then to the opening.
TeamValues valuesAt(const TeamAnalysis& a, int score) {
    TeamValues v;
    v.score = score;
    const Offer offer = offeredDecisions(score);

    // Per partner hand: its Juego waiting weights (truncated as in its own analysis) into the
    // sums of its declaration, and its two-hand decisions for the partner-weighted means.
    std::array<std::array<Weight, 16>, kDeclarations> juegoWait{};
    for (const PartnerClassTallies& c : a.partners) {
        const RivalDealTallies& t = c.tallies;
        const OurTeamNumbers& o = c.ours;
        // Fresh for each partner hand, because computeJuegoWait adds to what it finds.
        std::array<Weight, 16> juegoWaitWins{};
        computeJuegoWait(o.lancesHeld, score, t.rivalTantosWeight, juegoWaitWins, a.matchWinTable);
        const Weight weight = c.partner.weight;
        // Truncation comes before weighting: a waiting weight cut from 7.8 to 7 for a hand of
        // weight 24 adds 168, not the 187 that weighting first would give.
        addScaled(juegoWait[declarationOf(c.partner, a.rules.reyes)], weight, juegoWaitWins);

        std::array<Weight, 4> paresWaitWins{};
        computeParesWait(o.valueJuego1, o.valueJuego2, o.valuePares1, o.valuePares2, juegoWaitWins,
                         t.rivalTantosWeight, t.juegoWins, t.paresCaseWeight, paresWaitWins,
                         t.juegoCaseWeight, score);
        // Back from double without loss, since the Esperar weight is a whole number far below
        // 2^53.
        const auto esperar = static_cast<Weight>(
            computeEsperar(o.valuePares1, o.valuePares2, t.paresWins, paresWaitWins));
        v.twoHandEsperarWeight += weight * esperar;
        // The best opening is picked per hand and then summed. For two hands of weight 1 with
        // Mayor 10 and 4 and Esperar 6 and 9, this gives 10 + 9 = 19, while one choice for both
        // reaches at most 15.
        v.twoHandBestWeight +=
            weight * bestOpeningWeight(offer, t.winsMayor, esperar, t.winsPequena);
    }

    const Hand& mine = a.cards;
    const int myPares = valuePares(mine);
    const int myJuego = valueJuego(mine);
    // Within one declaration our team's P and J are fixed, so the chain can compare sums over its
    // partner hands. A declaration no partner hand makes keeps zero weights.
    for (std::size_t d = 0; d < kDeclarations; ++d) {
        const DeclarationTallies& dt = a.byPartner[d];
        const RivalDealTallies& s = dt.sums;
        JuegoColumn& column = v.juego[d];
        column.partnerPares = dt.partnerPares;
        column.partnerJuego = dt.partnerJuego;
        column.ours = dt.ours;
        column.weight = s.juegoCaseWeight;
        column.wins = s.juegoWins;
        column.waitWins = juegoWait[d];
        for (std::size_t c = 0; c < 16; ++c) {
            column.bet[c] = shareOf(column.wins[c], column.weight[c]);
            column.wait[c] = shareOf(column.waitWins[c], column.weight[c]);
        }

        std::array<Weight, 4> paresWaitWins{};
        computeParesWait(myJuego, declaredJuego(dt.partnerJuego), myPares,
                         declaredPares(dt.partnerPares), juegoWait[d], s.rivalTantosWeight,
                         s.juegoWins, s.paresCaseWeight, paresWaitWins, s.juegoCaseWeight, score);
        // Declarations 0 and 1 share column 0, and 2 and 3 share column 1, which is why the
        // weights below are added and not assigned.
        ParesColumn& pares = v.pares[d / 2];
        pares.partnerPares = dt.partnerPares;
        pares.ourPares = dt.ours.pares;
        for (std::size_t p = 0; p < 4; ++p) {
            pares.weight[p] += s.paresCaseWeight[p];
            pares.wins[p] += s.paresWins[p];
            pares.waitWins[p] += paresWaitWins[p];
        }
    }

    // Runs only after both juego declarations have been added to each column: the choice at Pares
    // is made before the partner's juego is known, so it must compare the joined sums.
    for (std::size_t pp = 0; pp < 2; ++pp) {
        ParesColumn& pares = v.pares[pp];
        for (std::size_t p = 0; p < 4; ++p) {
            pares.bet[p] = shareOf(pares.wins[p], pares.weight[p]);
            pares.wait[p] = shareOf(pares.waitWins[p], pares.weight[p]);
        }
        // One opening step per partner pares declaration, each with its own P, and the two results
        // are added. The double is exact here too: even without signs the total weight is about
        // 4.3 x 10^13, below 2^53.
        v.esperarWeight += static_cast<Weight>(
            computeEsperar(myPares, declaredPares(pp == 1), pares.wins, pares.waitWins));
    }

    // Mayor and Pequeña involve no later choice, so their shares come straight from the totals and
    // are the same at every score.
    v.opening[static_cast<std::size_t>(Opening::kMayor)] = shareOf(a.winsMayor, a.totalWeight);
    v.opening[static_cast<std::size_t>(Opening::kEsperar)] =
        shareOf(v.esperarWeight, a.totalWeight);
    v.opening[static_cast<std::size_t>(Opening::kPequena)] = shareOf(a.winsPequena, a.totalWeight);
    v.twoHandEsperar = shareOf(v.twoHandEsperarWeight, a.totalWeight);
    v.twoHandBest = shareOf(v.twoHandBestWeight, a.totalWeight);
    return v;
}

}  // namespace

// Sorts a copy, so the caller's hand may come in any order and stays as it was.
std::size_t partnerDeclaration(const Hand& partner) {
    Hand sorted = partner;
    std::sort(sorted.begin(), sorted.end());
    return declaration(holdsPares(valuePares(sorted)), holdsJuego(valueJuego(sorted)));
}

// Wraps the two-hand analysis as a list of one partner hand with weight 1, so the same chain
// serves both questions. If no rival deal fits the signs the result has total weight 0, which the
// caller must check.
TeamAnalysis bothHandsAnalysis(const OurCards& cards, const RivalSigns& rivals) {
    const HandsAnalysis two = analyseHands(cards, rivals);
    TeamAnalysis a;
    a.cards = cards.player1();
    a.seat = 1;
    a.position = cards.position();
    a.partnerKnown = true;
    a.rivals = rivals;
    a.rules = cards.rules();
    a.matchWinTable = two.matchWinTable;
    a.partners.push_back({{handIndex(cards.player2(), cards.reyes()), 1}, two.ours, two.tallies});
    addDeclarations(a);
    return a;
}

// Looks at the partner's signs only; the rivals' signs can still lead ownHandAnalysis to refuse a
// hand that passes here.
bool hasPartnerHand(const Hand& mine, const PartnerSigns& signs, Reyes reyes) {
    return partnerHands(sortedHand(mine), signs, reyes).count > 0;
}

// Two refusals are possible at different costs: the partner's signs are tested before any tally is
// made, while the rivals' signs can rule out hands only once their deals are tallied.
std::variant<TeamAnalysis, Refusal> ownHandAnalysis(const Hand& cards, int seat, Position position,
                                                    const PartnerSigns& signs,
                                                    const RivalSigns& rivals, const Rules& rules) {
    const Hand mine = sortedHand(cards);
    const PartnerHands kept = partnerHands(mine, signs, rules.reyes);
    if (kept.count == 0) {
        return Refusal{
            .kind = RefusalKind::kNoPartnerHand, .field = Field::kSigns, .partner = signs};
    }
    TeamAnalysis a;
    a.cards = mine;
    a.seat = seat;
    a.position = position;
    a.signs = signs;
    a.rivals = rivals;
    a.rules = rules;
    a.matchWinTable = matchWinTable(rules, position);
    if (hasRivalSigns(rivals)) {
        a.partners =
            tallyPartnerClasses(mine, seat, position, kept, rivalHands(rivals, rules.reyes));
        // A partner hand that leaves no rival deal showing the signs is one he cannot hold.
        std::erase_if(a.partners,
                      [](const PartnerClassTallies& c) { return c.tallies.totalWeight == 0; });
        // Reached when each hand that passed the partner's signs lost all its rival deals to the
        // rivals' signs.
        if (a.partners.empty()) {
            return Refusal{
                .kind = RefusalKind::kNoRivalDeal, .field = Field::kRivals, .rivals = rivals};
        }
    } else {
        a.partners = tallyPartnerClasses(mine, seat, position, kept);
    }
    // Comes after the removal above, so that the partnerHands counts include just the hands that
    // remain.
    addDeclarations(a);
    return a;
}

TeamValues teamValuesAt(const TeamAnalysis& analysis, int score) {
    return valuesAt(analysis, score);
}

std::array<TeamValues, kScoreCount> sweepTeam(const TeamAnalysis& analysis) {
    std::array<TeamValues, kScoreCount> values;
    // Each score is worked out afresh from the same analysis; no score depends on the one before.
    for (int score = kMinScore; score <= kMaxScore; ++score) {
        values[at(score - kMinScore)] = valuesAt(analysis, score);
    }
    return values;
}

}  // namespace mus39
