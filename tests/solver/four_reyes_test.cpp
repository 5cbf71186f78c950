// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The exact core with the 4-reyes deck and with shorter matches: the tallies add up as they do
// with 8 reyes (sums over the situations; a sign's deals and the rest are every deal, two-hand
// and own-hand, partner hand by partner hand), the own-hand pass gives each partner hand's
// two-hand tallies, a match to 30 or 35 is the match to 40 further on, and the trainer deals the
// deck's own values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <set>
#include <stdexcept>
#include <tuple>
#include <variant>
#include <vector>

#include "cards/partner_hands.h"
#include "cards/sign_text.h"
#include "solver/analysis.h"
#include "solver/engine/team_analysis.h"
#include "solver/enumeration.h"
#include "solver/explain.h"
#include "solver/own_hand/partner_tallies.h"
#include "solver/partida.h"
#include "solver/request.h"
#include "solver/trainer/trainer.h"
#include "support/plain_signs.h"
#include "support/sampled.h"
#include "support/tallies.h"

namespace mus39 {
namespace {

using testing::expectTalliesAddUp;
using testing::plus;

constexpr Reyes kFour = Reyes::kFour;
constexpr Rules kFourReyes{.reyes = Reyes::kFour};

struct TwoHands {
    Hand player1;
    Hand player2;
    Position position;
};

const std::vector<TwoHands>& fourReyesHands() {
    static const std::vector<TwoHands> r{
        {{1, 2, 12, 12}, {3, 7, 10, 11}, Position::kMano},
        {{2, 2, 3, 3}, {4, 5, 6, 7}, Position::kPostre},
        {{7, 7, 7, 10}, {1, 1, 12, 12}, Position::kMano},
        {{3, 10, 10, 10}, {2, 11, 11, 12}, Position::kPostre},
    };
    return r;
}

RivalSigns onRival(int rival, const SignTest& test) {
    RivalSigns s;
    s[static_cast<std::size_t>(rival)].push_back(test);
    return s;
}

TEST(FourReyes, TalliesAddUpOverTheSituations) {
    for (const TwoHands& r : fourReyesHands()) {
        const OurCards cards(r.player1, r.player2, r.position, kFourReyes);
        const RivalDealTallies t = tallyRivalDeals(cards);
        // The 32 cards left deal the first rival four, the 28 after him the second four.
        EXPECT_EQ(t.totalWeight, Weight{35'960} * 20'475);
        expectTalliesAddUp(t);
    }
}

// Eight cards the 4-reyes deck cannot hold (five aces) leave every rival hand with an as at 0, as
// with 8 reyes: the rivals are dealt from the 33 other cards, and the deals still add up.
TEST(FourReyes, MoreOfAValueThanTheDeckHoldsWeighsNothing) {
    const OurCards cards({1, 1, 1, 1}, {1, 4, 5, 6}, Position::kMano, kFourReyes);
    const RivalDealTallies t = tallyRivalDeals(cards);
    expectTalliesAddUp(t);
    EXPECT_EQ(t.totalWeight, Weight{40'920} * 23'751);  // C(33, 4) x C(29, 4)
}

TEST(FourReyes, ShownAndNotShownAddUpToEveryDeal) {
    for (const TwoHands& r : fourReyesHands()) {
        const OurCards cards(r.player1, r.player2, r.position, kFourReyes);
        const RivalDealTallies all = tallyRivalDeals(cards);
        for (const Sign& s : sampled(testing::everySign())) {
            for (int rival = 0; rival < 2; ++rival) {
                const RivalDealTallies shown =
                    tallyRivalDeals(cards, rivalHands(onRival(rival, {s, true}), kFour));
                const RivalDealTallies notShown =
                    tallyRivalDeals(cards, rivalHands(onRival(rival, {s, false}), kFour));
                ASSERT_EQ(plus(shown, notShown), all) << signText(s) << " rival " << rival + 1;
            }
        }
    }
}

// The first rival's signs split off his hands, the second's are read in another order: one of
// each, in both seats and positions (each pass costs about 50 ms, ten times that sanitized).
TEST(FourReyes, OwnHandShownAndNotShownAddUpForEveryPartnerHand) {
    const Hand mine{1, 2, 3, 12};
    const PartnerHands partners = partnerHands(mine, {}, kFour);
    const struct {
        int seat;
        Position position;
        const char* sign;
        int rival;
    } cases[] = {{1, Position::kMano, "reyes=1", 0}, {2, Position::kPostre, "31", 1}};
    for (const auto& c : sampled(cases)) {
        const auto all = tallyPartnerClasses(mine, c.seat, c.position, partners);
        const Sign s = std::get<Sign>(parseSign(c.sign));
        const auto shown = tallyPartnerClasses(mine, c.seat, c.position, partners,
                                               rivalHands(onRival(c.rival, {s, true}), kFour));
        const auto notShown = tallyPartnerClasses(mine, c.seat, c.position, partners,
                                                  rivalHands(onRival(c.rival, {s, false}), kFour));
        ASSERT_EQ(shown.size(), all.size());
        for (std::size_t h = 0; h < all.size(); ++h) {
            ASSERT_EQ(plus(shown[h].tallies, notShown[h].tallies), all[h].tallies)
                << c.sign << " rival " << c.rival + 1 << " partner hand " << h;
        }
    }
}

// The pass over every partner hand at once against the two-hand enumeration of my hand and each
// partner hand in our seats, on a sample of partner hands: each seat in each position, with and
// without a sign caught from each rival. (The long check of every hand of mine is the 8-reyes
// pass's, partner_tallies_test.cpp: the pass is one template for both decks.)
TEST(FourReyes, OwnHandPassIsEachPartnerHandsTwoHandTallies) {
    const struct {
        Hand mine;
        RivalSigns signs;
        int seat;
        Position position;
    } cases[] = {
        {{1, 2, 12, 12}, {}, 1, Position::kMano},
        {{3, 3, 3, 10}, {}, 2, Position::kPostre},
        {{4, 5, 6, 7}, onRival(1, {{SignKind::kJuego, 0}, false}), 1, Position::kPostre},
        {{2, 10, 11, 12}, onRival(0, {{SignKind::kReyes, 1}, true}), 2, Position::kMano},
    };
    const auto hands = allHands(kFour);
    for (const auto& c : sampled(cases)) {
        const PartnerHands partners = partnerHands(c.mine, {}, kFour);
        const RivalHands rivals = rivalHands(c.signs, kFour);
        const auto all = tallyPartnerClasses(c.mine, c.seat, c.position, partners, rivals);
        ASSERT_EQ(static_cast<int>(all.size()), partners.count);
        for (std::size_t i = 0; i < all.size(); i += 37) {
            const Hand& theirs = hands[static_cast<std::size_t>(all[i].partner.hand)].cards;
            const OurCards cards = c.seat == 1 ? OurCards(c.mine, theirs, c.position, kFourReyes)
                                               : OurCards(theirs, c.mine, c.position, kFourReyes);
            ASSERT_EQ(all[i].tallies, tallyRivalDeals(cards, rivals))
                << c.mine[0] << c.mine[1] << c.mine[2] << c.mine[3] << " partner " << i;
            EXPECT_EQ(all[i].ours, ourTeamNumbers(cards));
        }
    }
}

// The explanation walks the 4-reyes deals again: every deal a bet loses is in exactly one group
// of the holdings that beat it, with and without a sign caught from a rival.
TEST(FourReyes, WhatBeatsUsAddsUpToTheLostWeight) {
    const auto sum = [](const auto& groups) {
        Weight w = 0;
        for (const auto& g : groups) {
            w += g.weight;
        }
        return w;
    };
    for (const TwoHands& r : fourReyesHands()) {
        for (const RivalSigns& signs : {RivalSigns{}, onRival(0, {{SignKind::kAses, 1}, true})}) {
            const HandsAnalysis a =
                analyseHands(OurCards(r.player1, r.player2, r.position, kFourReyes), signs);
            const RivalDealTallies& t = a.tallies;
            const BeatenBy b = whatBeatsUs(a);
            EXPECT_EQ(sum(b.mayor), t.totalWeight - t.winsMayor);
            EXPECT_EQ(sum(b.pequena), t.totalWeight - t.winsPequena);
            for (std::size_t p = 1; p < 4; ++p) {
                EXPECT_EQ(sum(b.pares[p]), t.paresCaseWeight[p] - t.paresWins[p]) << p;
            }
            for (std::size_t c = 0; c < 16; ++c) {
                EXPECT_EQ(sum(b.juego[c]), t.juegoCaseWeight[c] - t.juegoWins[c]) << c;
            }
            // A 2 or a 3 may be what beats us: the groups name the deck's own hands.
            for (const HandGroup& g : b.mayor) {
                EXPECT_TRUE(std::all_of(g.hand.begin(), g.hand.end(),
                                        [](int v) { return isDeckValue(v, kFour); }));
            }
        }
    }
}

// The pass for Mayor and Pequeña alone gives each partner hand's total weight and Mayor and
// Pequeña wins as the whole pass does, and nothing else, with either deck.
TEST(FourReyes, MayorAndPequenaAloneAreThoseOfTheWholePass) {
    for (const auto& [mine, reyes, seat, position] :
         {std::tuple{Hand{2, 3, 11, 12}, kFour, 1, Position::kMano},
          std::tuple{Hand{1, 4, 12, 12}, Reyes::kEight, 2, Position::kPostre}}) {
        const PartnerHands partners = partnerHands(mine, {}, reyes);
        const auto all = tallyPartnerClasses(mine, seat, position, partners);
        const auto top = tallyPartnerMayorAndPequena(mine, seat, position, partners);
        ASSERT_EQ(top.size(), all.size());
        for (std::size_t h = 0; h < all.size(); ++h) {
            RivalDealTallies expected;
            expected.totalWeight = all[h].tallies.totalWeight;
            expected.winsMayor = all[h].tallies.winsMayor;
            expected.winsPequena = all[h].tallies.winsPequena;
            ASSERT_EQ(top[h].tallies, expected) << h;
            EXPECT_EQ(top[h].ours, all[h].ours);
            EXPECT_EQ(top[h].partner.hand, all[h].partner.hand);
        }
    }
}

// The own-hand totals: C(36, 4) partner hands' ways times C(32, 4) x C(28, 4) rival deals.
TEST(FourReyes, OwnHandTotalWeight) {
    const auto a = std::get<TeamAnalysis>(
        ownHandAnalysis({2, 3, 7, 12}, 2, Position::kPostre, {}, {}, kFourReyes));
    EXPECT_EQ(a.totalWeight, Weight{58'905} * 35'960 * 20'475);
    EXPECT_EQ(a.partnerHands(), 715 - 4);  // not the four 2s, 3s, 7s or reyes: I hold one
    EXPECT_EQ(a.matchWinTable, matchWinTable(kFourReyes, Position::kPostre));
    // A 3 is a card with 4 reyes and none with 8.
    Request request;
    request.question = Question::kOwnHand;
    request.player1 = {2, 3, 7, 12};
    request.seat = 2;
    request.position = Position::kPostre;
    EXPECT_EQ(checkRequest(request)->kind, RefusalKind::kIllegalValue);
    request.rules = kFourReyes;
    EXPECT_FALSE(checkRequest(request));
}

TEST(FourReyes, HandsOfAnotherDeckAreRefused) {
    const OurCards cards({1, 2, 3, 4}, {5, 6, 7, 10}, Position::kMano, kFourReyes);
    EXPECT_THROW(tallyRivalDeals(cards, anyRivalHands()), std::invalid_argument);
    EXPECT_THROW(OurCards({1, 2, 3, 4}, {5, 6, 7, 10}, Position::kMano), std::invalid_argument);
    const PartnerHands eight = partnerHands({1, 4, 5, 6}, {});
    EXPECT_THROW(tallyPartnerClasses({1, 4, 5, 6}, 1, Position::kMano, eight, anyRivalHands(kFour)),
                 std::invalid_argument);
}

// A match to 30 or 35 is the match to 40 with the rivals 10 or 5 tantos further on: every value
// of `analyze 1,1,12,12 4,7,10,10` at 10 to 29 of a match to 30 is its value at 20 to 39 of a
// match to 40, bit for bit; and the rivals' score cannot reach the match's end.
TEST(Match, AShorterMatchIsTheMatchTo40FurtherOn) {
    const Equipo team(Jugador(1, 1, 12, 12), Jugador(4, 7, 10, 10), 0, 1);
    const HandsAnalysis to40 = analyseHands(team);
    for (const MatchTo to : {MatchTo::k30, MatchTo::k35}) {
        const Rules rules{.to = to};
        const HandsAnalysis shorter = analyseHands(team, rules);
        EXPECT_EQ(shorter.tallies, to40.tallies);
        EXPECT_EQ(shorter.matchWinTable, to40.matchWinTable);
        const int shift = 40 - matchPoints(to);
        for (int played = 0; played <= maxRivalScore(rules); ++played) {
            const DecisionValues a = decideAtPlayedScore(shorter, played);
            const DecisionValues b = decideAt(to40, played + shift);
            ASSERT_EQ(std::memcmp(&a, &b, sizeof a), 0) << matchPoints(to) << " " << played;
        }
        EXPECT_THROW(decideAtPlayedScore(shorter, matchPoints(to)), std::invalid_argument);
        EXPECT_THROW(decideAtPlayedScore(shorter, -1), std::invalid_argument);
    }
    const Partida p(Equipo(Jugador(1, 1, 12, 12), Jugador(4, 7, 10, 10), 20, 1),
                    Rules{.to = MatchTo::k30});
    const DecisionValues at10 = decideAtPlayedScore(analyseHands(team, {.to = MatchTo::k30}), 10);
    EXPECT_EQ(std::memcmp(&p.getDecisionValues(), &at10, sizeof at10), 0);
}

TEST(Match, TheTableForTheRules) {
    for (const Position position : {Position::kMano, Position::kPostre}) {
        const MatchWinTable builtIn = matchWinTable(manoFlag(position));
        for (const MatchTo to : {MatchTo::k40, MatchTo::k35, MatchTo::k30}) {
            EXPECT_EQ(matchWinTable(Rules{.to = to}, position), builtIn);
            EXPECT_EQ(matchWinTable(Rules{.reyes = kFour, .to = to}, position),
                      matchWinTable(fourReyesMatchWinColumns(), position));
        }
        const MatchWinTable four = matchWinTable(kFourReyes, position);
        EXPECT_NE(four, builtIn);
        for (int k = 0; k < kMatchWinTableSize; ++k) {
            const float entry = four[static_cast<std::size_t>(k)];
            if (k >= kMatchWinScores) {
                EXPECT_EQ(entry, 0.0f) << k;
            } else {
                EXPECT_GT(entry, 0.25f) << k;
                EXPECT_LT(entry, 1.0f) << k;
            }
        }
    }
    // Nearer the end the rivals stand, the less likely our win: each column falls with the score.
    for (const MatchWinColumns* table : {&builtInMatchWinColumns(), &fourReyesMatchWinColumns()}) {
        for (const Position p : {Position::kMano, Position::kPostre}) {
            EXPECT_TRUE(std::is_sorted(table->of(p).rbegin(), table->of(p).rend()));
        }
    }
}

// The trainer deals a real 40-card deck: with 4 reyes its twos and threes stay themselves.
TEST(Trainer, DealsTheDecksOwnValues) {
    bool sawTwo = false;
    bool sawThree = false;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        const TrainerRound eight = dealRound(seed);
        const TrainerRound four = dealRound(seed, kFourReyes);
        EXPECT_EQ(four.seats, eight.seats) << seed;  // the same shuffle and deal
        EXPECT_EQ(four.position, eight.position) << seed;
        EXPECT_EQ(four.score, eight.score) << seed;
        std::set<std::pair<int, int>> cards;
        for (const PhysicalHand& hand : four.seats) {
            for (const PhysicalCard& c : hand) {
                EXPECT_TRUE(cards.insert({c.rank, static_cast<int>(c.suit)}).second);
            }
        }
        for (const PhysicalHand* hand : {&four.player1, &four.player2}) {
            Hand ranks{};
            for (std::size_t i = 0; i < 4; ++i) {
                ranks[i] = (*hand)[i].rank;
            }
            std::sort(ranks.begin(), ranks.end());
            EXPECT_EQ(handValues(*hand, kFour), ranks) << seed;
            sawTwo = sawTwo || std::count(ranks.begin(), ranks.end(), 2) > 0;
            sawThree = sawThree || std::count(ranks.begin(), ranks.end(), 3) > 0;
        }
        const OurCards ours = four.ourCards();
        EXPECT_EQ(ours.reyes(), kFour);
        const Hand r1 = handValues(four.rival1, kFour);
        const Hand r2 = handValues(four.rival2, kFour);
        EXPECT_EQ(four.paresSituation,
                  2 * static_cast<int>(testing::plainHolds(r1, {SignKind::kPares})) +
                      static_cast<int>(testing::plainHolds(r2, {SignKind::kPares})));
        EXPECT_EQ(four.juegoSituation,
                  2 * static_cast<int>(testing::plainHolds(r1, {SignKind::kJuego})) +
                      static_cast<int>(testing::plainHolds(r2, {SignKind::kJuego})));
        const TableRound table = tableRound(seed, true, kFourReyes);
        EXPECT_EQ(table.round.seats, four.seats);
        EXPECT_EQ(table.shown, tableSigns(handValues(table.partner, kFour)));
    }
    EXPECT_TRUE(sawTwo && sawThree);
}

// In a match to 30 the rivals' score as dealt is 0 to 27 as the players count it, 10 to 37 as
// the analysis reads it.
TEST(Trainer, DealsTheScoreOfTheMatch) {
    const Rules to30{.to = MatchTo::k30};
    std::set<int> scores;
    for (std::uint32_t seed = 1; seed <= 2000; ++seed) {
        const TrainerRound r = dealRound(seed, to30);
        EXPECT_GE(r.score, 10);
        EXPECT_LE(r.score, kTrainerMaxScore);
        scores.insert(r.score);
    }
    EXPECT_EQ(scores.size(), 28u);
}

}  // namespace
}  // namespace mus39
