// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The signs caught from the rivals, exact: the grouped enumeration keeps the same deals as the
// plain loop that checks every deal's hands; and, needing no reference, the deals that show a
// sign and those that do not add up, integer for integer, to every deal.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "cards/partner_hands.h"
#include "cards/sign_text.h"
#include "per_deal_loop.h"
#include "solver/analysis.h"
#include "solver/engine/team_analysis.h"
#include "solver/enumeration.h"
#include "solver/own_hand/partner_tallies.h"
#include "support/requests.h"
#include "support/sampled.h"
#include "support/tallies.h"

namespace mus39 {
namespace {

using testing::plus;

SignTest sign(const char* text) {
    return std::get<SignTest>(parseSignTest(text));
}

SignTest negation(SignTest test) {
    test.required = !test.required;
    return test;
}

struct TwoHands {
    Hand player1;
    Hand player2;
    Position position;
};

const std::vector<TwoHands>& requests() {
    static const std::vector<TwoHands> r{
        {{1, 1, 12, 12}, {4, 7, 10, 10}, Position::kMano},
        {{1, 4, 5, 6}, {7, 10, 11, 12}, Position::kPostre},
        {{7, 7, 7, 10}, {12, 12, 11, 1}, Position::kMano},
        {{4, 4, 5, 5}, {6, 6, 1, 1}, Position::kPostre},
    };
    return r;
}

const std::vector<const char*>& signs() {
    static const std::vector<const char*> s{"reyes=2", "ases=0", "pares", "medias", "duples",
                                            "juego",   "31",     "30",    "29",     "ciego"};
    return s;
}

RivalSigns onRival(int rival, const SignTest& test) {
    RivalSigns s;
    s[static_cast<std::size_t>(rival)].push_back(test);
    return s;
}

TEST(RivalSigns, GroupedLoopKeepsTheDealsThePlainLoopKeeps) {
    const std::vector<RivalSigns> cases{
        {PartnerSigns{sign("reyes=2")}, PartnerSigns{sign("no-juego")}},
        {PartnerSigns{sign("pares"), sign("no-medias")}, PartnerSigns{}},
        {PartnerSigns{}, PartnerSigns{sign("31")}},
        {PartnerSigns{sign("ciego")}, PartnerSigns{sign("ases=1"), sign("no-29")}},
    };
    for (std::size_t i = 0; i < requests().size(); ++i) {
        const TwoHands& r = requests()[i];
        const RivalSigns& s = cases[i];
        const OurCards cards(r.player1, r.player2, r.position);
        const Equipo team(Jugador(r.player1), Jugador(r.player2), 0, manoFlag(r.position));
        EXPECT_EQ(tallyRivalDeals(cards, rivalHands(s)),
                  testing::enumerateDealByDeal(team, s).tallies)
            << i;
    }
}

TEST(RivalSigns, ShownAndNotShownAddUpToEveryDeal) {
    for (const TwoHands& r : requests()) {
        const OurCards cards(r.player1, r.player2, r.position);
        const RivalDealTallies all = tallyRivalDeals(cards);
        for (const char* text : signs()) {
            for (int rival = 0; rival < 2; ++rival) {
                const SignTest s = sign(text);
                const RivalDealTallies shown =
                    tallyRivalDeals(cards, rivalHands(onRival(rival, s)));
                const RivalDealTallies notShown =
                    tallyRivalDeals(cards, rivalHands(onRival(rival, negation(s))));
                EXPECT_EQ(plus(shown, notShown), all) << text << " rival " << rival + 1;
            }
        }
    }
}

// The own-hand pass, partner hand by partner hand, both for the first rival (whose hands it
// splits off) and the second (whose sums it reads in another order once signs rule some out).
TEST(RivalSigns, OwnHandShownAndNotShownAddUpForEveryPartnerHand) {
    for (const auto& [mine, seat, position] :
         {std::tuple{Hand{1, 1, 12, 12}, 1, Position::kMano},
          std::tuple{Hand{4, 5, 6, 7}, 2, Position::kPostre}}) {
        const PartnerHands partners = partnerHands(mine, {});
        const auto all = tallyPartnerClasses(mine, seat, position, partners);
        for (const char* text : sampled({"reyes=1", "medias", "juego", "30", "ciego"})) {
            for (int rival = 0; rival < 2; ++rival) {
                const SignTest s = sign(text);
                const auto shown = tallyPartnerClasses(mine, seat, position, partners,
                                                       rivalHands(onRival(rival, s)));
                const auto notShown = tallyPartnerClasses(mine, seat, position, partners,
                                                          rivalHands(onRival(rival, negation(s))));
                ASSERT_EQ(shown.size(), all.size());
                for (std::size_t h = 0; h < all.size(); ++h) {
                    ASSERT_EQ(plus(shown[h].tallies, notShown[h].tallies), all[h].tallies)
                        << text << " rival " << rival + 1 << " partner hand " << h;
                }
            }
        }
    }
}

// Our eight cards hold every rey and tres: no rival can hold one, so "no reyes" keeps every deal
// and nothing changes, to the last bit, in both analyses.
TEST(RivalSigns, ASignEveryHandShowsChangesNothing) {
    const OurCards cards({12, 12, 12, 12}, {12, 12, 12, 12}, Position::kMano);
    const RivalSigns none{PartnerSigns{sign("reyes=0")}, PartnerSigns{sign("no-reyes=1")}};
    const HandsAnalysis plain = analyseHands(cards);
    const HandsAnalysis filtered = analyseHands(cards, none);
    EXPECT_EQ(filtered.tallies, plain.tallies);
    for (int score = 0; score <= 39; ++score) {
        const DecisionValues a = decideAt(plain, score);
        const DecisionValues b = decideAt(filtered, score);
        EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << score;
    }
    const Hand mine{12, 12, 12, 12};
    const PartnerSigns partner{sign("reyes=4")};
    const auto plainOwn =
        std::get<TeamAnalysis>(ownHandAnalysis(mine, 1, Position::kMano, partner, {}));
    const auto filteredOwn =
        std::get<TeamAnalysis>(ownHandAnalysis(mine, 1, Position::kMano, partner, none));
    ASSERT_EQ(plainOwn.partners.size(), filteredOwn.partners.size());
    for (std::size_t h = 0; h < plainOwn.partners.size(); ++h) {
        EXPECT_EQ(plainOwn.partners[h].tallies, filteredOwn.partners[h].tallies) << h;
    }
}

TEST(RivalSigns, SignsNoDealShowsAreRefused) {
    const OurCards cards({1, 1, 12, 12}, {4, 7, 10, 10}, Position::kMano);
    const RivalSigns both{PartnerSigns{sign("reyes=4")}, PartnerSigns{sign("reyes=4")}};
    EXPECT_FALSE(hasRivalDeal(analyseHands(cards, both)));
    EXPECT_TRUE(hasRivalDeal(analyseHands(cards, {PartnerSigns{sign("reyes=4")}, {}})));
    // My own hand: some partner hands pass his signs, but none leaves the rivals both sets.
    const auto refused =
        ownHandAnalysis({1, 1, 12, 12}, 1, Position::kMano, {sign("reyes=2")}, both);
    ASSERT_TRUE(std::holds_alternative<Refusal>(refused));
    EXPECT_EQ(std::get<Refusal>(refused).kind, RefusalKind::kNoRivalDeal);
    EXPECT_EQ(std::get<Refusal>(refused).rivals, both);  // named in the refusal's words
}

}  // namespace
}  // namespace mus39

namespace mus39 {
namespace {

// One rival's signs alone count as his, in both analyses: the engine keeps the deals the filtered
// enumeration keeps, which are not every deal, and the other rival's own signs keep others.
TEST(RivalSigns, OneRivalsSignsAloneCountInEveryAnalysis) {
    const TwoHands& r = requests().front();
    const OurCards cards(r.player1, r.player2, r.position);
    for (int rival = 0; rival < 2; ++rival) {
        SCOPED_TRACE(rival + 1);
        const RivalSigns alone = onRival(rival, sign("reyes=2"));
        const Engine both =
            testing::engineOf(testing::bothHands(r.player1, r.player2, 20, r.position, alone));
        const RivalDealTallies kept = tallyRivalDeals(cards, rivalHands(alone));
        EXPECT_EQ(both.analysis().partners.front().tallies, kept);
        EXPECT_NE(kept, tallyRivalDeals(cards));
        EXPECT_NE(kept, tallyRivalDeals(cards, rivalHands(onRival(1 - rival, sign("reyes=2")))));

        const Engine own =
            testing::engineOf(testing::ownHand(r.player1, 1, 20, r.position, {}, alone));
        Weight total = 0;
        for (const PartnerClassTallies& c : tallyPartnerClasses(
                 r.player1, 1, r.position, partnerHands(r.player1, {}), rivalHands(alone))) {
            total += c.partner.weight * c.tallies.totalWeight;
        }
        EXPECT_EQ(own.analysis().totalWeight, total);
        EXPECT_LT(total, testing::engineOf(testing::ownHand(r.player1, 1, 20, r.position))
                             .analysis()
                             .totalWeight);
    }
}

}  // namespace
}  // namespace mus39
