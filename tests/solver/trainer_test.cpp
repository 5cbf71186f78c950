// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "cards/hand_table.h"
#include "cards/lances.h"
#include "cards/sign_text.h"
#include "cards/typed_input.h"
#include "solver/engine/team_analysis.h"
#include "solver/trainer/trainer.h"
#include "support/hands.h"
#include "support/plain_signs.h"

namespace mus39 {
namespace {

// The generator's published first outputs for seed 0: a round's seed means the same deal on
// every machine and in every version that keeps this generator.
TEST(Trainer, SplitMix64ReferenceOutputs) {
    SplitMix64 random(0);
    EXPECT_EQ(random.next(), 0xE220A8397B1DCDAFULL);
    EXPECT_EQ(random.next(), 0x6E789E6AA1B965F4ULL);
    EXPECT_EQ(random.next(), 0x06C45D188009454FULL);
    // below(n) stays below n and reaches every value.
    SplitMix64 small(7);
    std::set<std::uint32_t> seen;
    for (int i = 0; i < 1000; ++i) {
        const std::uint32_t x = small.below(38);
        ASSERT_LT(x, 38u);
        seen.insert(x);
    }
    EXPECT_EQ(seen.size(), 38u);
}

std::string key(const PhysicalCard& c) {
    return std::to_string(c.rank) + suitKey(c.suit);
}

// Every round is a real deal: sixteen different cards of the forty, in four hands that one deck
// can give, whatever the seed.
TEST(Trainer, EverySeedDealsARealHand) {
    int mano = 0;
    std::set<int> scores;
    for (std::uint32_t seed = 0; seed < 500; ++seed) {
        const TrainerRound r = dealRound(seed);
        std::set<std::string> cards;
        std::array<int, 13> perValue{};
        for (const PhysicalHand& hand : r.seats) {
            for (const PhysicalCard& c : hand) {
                cards.insert(key(c));
                ++perValue[static_cast<std::size_t>(foldedValue(c))];
            }
        }
        ASSERT_EQ(cards.size(), 16u) << seed;
        for (int v = 1; v <= 12; ++v) {
            EXPECT_LE(perValue[static_cast<std::size_t>(v)], fullDeckCount(v)) << seed << " " << v;
        }
        // Our hands are two of the seats, the rivals' the other two, each team in its seats.
        const bool ours = r.position == Position::kMano;
        EXPECT_EQ(r.player1, r.seats[ours ? 0 : 1]);
        EXPECT_EQ(r.player2, r.seats[ours ? 2 : 3]);
        EXPECT_EQ(r.rival1, r.seats[ours ? 1 : 0]);
        EXPECT_EQ(r.rival2, r.seats[ours ? 3 : 2]);
        const Hand p1 = handValues(r.player1);
        const Hand p2 = handValues(r.player2);
        EXPECT_FALSE(checkDeck({p1, p2}));
        EXPECT_GE(r.score, 0);
        EXPECT_LE(r.score, 37);
        scores.insert(r.score);
        mano += ours ? 1 : 0;
    }
    EXPECT_EQ(scores.size(), 38u);  // every score 0..37 comes up
    EXPECT_GT(mano, 200);           // and both positions, about as often
    EXPECT_LT(mano, 300);
}

std::string handKeys(const PhysicalHand& hand) {
    return key(hand[0]) + " " + key(hand[1]) + " " + key(hand[2]) + " " + key(hand[3]);
}

// A seed is the same round on every machine and in every version that keeps the documented
// generator and deal: whole deals of seeds across the range, card by card in seat order.
TEST(Trainer, SeedsDealPinnedRounds) {
    const struct {
        std::uint32_t seed;
        std::array<const char*, 4> seats;
        Position position;
        int score;
    } cases[] = {
        {0,
         {"11oros 2copas 3oros 3espadas", "3bastos 10espadas 11copas 6espadas",
          "5oros 11espadas 3copas 5copas", "6bastos 11bastos 1copas 4bastos"},
         Position::kPostre,
         18},
        {1,
         {"2copas 11espadas 12espadas 6oros", "3oros 11copas 6bastos 3espadas",
          "7copas 5espadas 11bastos 5oros", "7espadas 3copas 1bastos 10copas"},
         Position::kMano,
         0},
        {39,
         {"11copas 6oros 12bastos 1espadas", "1oros 3espadas 3bastos 4copas",
          "11espadas 7copas 10bastos 11oros", "10espadas 2copas 6espadas 4espadas"},
         Position::kMano,
         28},
        {12345,
         {"4copas 1copas 2espadas 10bastos", "4oros 4bastos 11copas 7copas",
          "1espadas 11oros 7bastos 2oros", "5copas 12oros 5bastos 2copas"},
         Position::kMano,
         10},
        {4294967295u,
         {"3espadas 7bastos 12espadas 7oros", "12bastos 10oros 10copas 3copas",
          "1espadas 1copas 4copas 3oros", "3bastos 6oros 2bastos 5espadas"},
         Position::kMano,
         8},
    };
    for (const auto& c : cases) {
        const TrainerRound r = dealRound(c.seed);
        for (std::size_t seat = 0; seat < 4; ++seat) {
            EXPECT_EQ(handKeys(r.seats[seat]), c.seats[seat]) << c.seed << " seat " << seat;
        }
        EXPECT_EQ(r.position, c.position) << c.seed;
        EXPECT_EQ(r.score, c.score) << c.seed;
    }
}

// Two rounds pinned, so that a change to the generator or to the deal shows here before it
// changes every shared #entrenador/SEED: seed 2 is postre at 0 with no rival holding pares
// (the page's tests use it for that), seed 1004 is at 37.
TEST(Trainer, RoundsOfKnownSeeds) {
    const TrainerRound two = dealRound(2);
    EXPECT_EQ(two.position, Position::kPostre);
    EXPECT_EQ(two.score, 0);
    EXPECT_EQ(handValues(two.player1), (Hand{1, 4, 7, 11}));
    EXPECT_EQ(handValues(two.player2), (Hand{5, 7, 10, 12}));
    EXPECT_EQ(two.paresSituation, 0);
    const TrainerRound late = dealRound(1004);
    EXPECT_EQ(late.score, 37);
    EXPECT_EQ(handValues(late.player2), (Hand{1, 1, 4, 7}));
}

TEST(Trainer, VerdictByCost) {
    const struct {
        double points;
        Verdict verdict;
    } cases[] = {
        {0.0, Verdict::kBuena},    {0.5, Verdict::kBuena}, {0.51, Verdict::kDudosa},
        {2.0, Verdict::kDudosa},   {5.0, Verdict::kMala},  {5.01, Verdict::kMuyMala},
        {40.0, Verdict::kMuyMala},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(verdictOf(c.points), c.verdict) << c.points;
    }
    const Grade g = gradePick(0.98, 0.72);
    EXPECT_NEAR(g.costPoints, 26.0, 1e-9);
    EXPECT_EQ(g.verdict, Verdict::kMuyMala);
    EXPECT_EQ(gradePick(0.7, 0.7).verdict, Verdict::kBuena);
}

TEST(Trainer, WhereEachPickLeads) {
    using S = TrainerStage;
    const TrainerOffer both{};
    const TrainerOffer noPares{BetBlock::kNoPares, BetBlock::kNone};
    const TrainerOffer rivalsNoPares{BetBlock::kRivalsNoPares, BetBlock::kNone};
    const TrainerOffer neither{BetBlock::kNoPares, BetBlock::kNoJuego};
    const TrainerOffer noJuego{BetBlock::kNone, BetBlock::kRivalsNoJuego};
    const struct {
        S stage;
        bool waited;
        TrainerOffer offer;
        S next;
    } cases[] = {
        {S::kOpening, false, both, S::kEnd},            // Mayor or Pequeña ends the hand
        {S::kOpening, true, both, S::kPares},           // Esperar goes on to Pares
        {S::kOpening, true, rivalsNoPares, S::kJuego},  // ... unless no rival holds pares
        {S::kOpening, true, noPares, S::kJuego},        // ... or we hold none
        {S::kOpening, true, neither, S::kEnd},          // nothing left to bet
        {S::kPares, false, both, S::kEnd},
        {S::kPares, true, both, S::kJuego},
        {S::kPares, true, noJuego, S::kEnd},
        {S::kJuego, true, both, S::kEnd},
        {S::kJuego, false, both, S::kEnd},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(stageAfter(c.stage, c.waited, c.offer), c.next)
            << static_cast<int>(c.stage) << c.waited;
    }
}

// The round asks only what the team can bet in the situations its rival hands make.
TEST(Trainer, OfferFollowsTheDealtHands) {
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        const TrainerRound r = dealRound(seed);
        const TrainerOffer offer = trainerOffer(r);
        const Hand p1 = handValues(r.player1);
        const Hand p2 = handValues(r.player2);
        const bool pares = valuePares(p1) >= 10 || valuePares(p2) >= 10;
        const bool juego = valueJuego(p1) >= 310 || valueJuego(p2) >= 310;
        EXPECT_EQ(offer.pares == BetBlock::kNone, pares && r.paresSituation != 0) << seed;
        EXPECT_EQ(offer.juego == BetBlock::kNone, juego == (r.juegoSituation != 0)) << seed;
    }
}

// Table mode: the same deal as the round, my seat drawn after it, and the partner's signs by the
// documented convention. What the signs tell keeps exactly the partner hands that would have
// shown the same signs, so the own-hand values graded against are those of what was shown.
TEST(Trainer, TableModeShowsTheConventionsSigns) {
    const struct {
        std::uint32_t seed;
        int seat;
        Hand partner;
        std::size_t declaration;
        std::vector<std::string> shown;
        std::vector<std::string> known;
    } cases[] = {
        {7,
         2,
         {4, 7, 10, 12},
         1,
         {"31"},
         {"31", "no-duples", "no-medias", "no-reyes=2", "no-reyes=3", "no-reyes=4"}},
        {9,
         1,
         {5, 10, 12, 12},
         3,
         {"juego", "reyes=2"},
         {"juego", "reyes=2", "no-duples", "no-medias", "no-31"}},
    };
    for (const auto& c : cases) {
        const TableRound t = tableRound(c.seed);
        const TrainerRound round = dealRound(c.seed);
        EXPECT_EQ(t.round.seats, round.seats);
        EXPECT_EQ(t.round.score, round.score);
        EXPECT_EQ(t.seat, c.seat);
        EXPECT_EQ(t.mine, c.seat == 1 ? round.player1 : round.player2);
        EXPECT_EQ(t.partner, c.seat == 1 ? round.player2 : round.player1);
        EXPECT_EQ(handValues(t.partner), c.partner);
        EXPECT_EQ(t.declaration, c.declaration);
        std::vector<std::string> shown;
        for (const Sign& s : t.shown) {
            shown.push_back(signText(s));
        }
        EXPECT_EQ(shown, c.shown);
        std::vector<std::string> known;
        for (const SignTest& s : t.known) {
            known.push_back(signTestText(s));
        }
        EXPECT_EQ(known, c.known);

        for (const HandFacts& h : allHands()) {
            EXPECT_EQ(passesAll(h.cards, t.known), tableSigns(h.cards) == t.shown);
        }
        const Hand mine = handValues(t.mine);
        const auto analysis = ownHandAnalysis(mine, t.seat, t.round.position, t.known, {});
        ASSERT_TRUE(std::holds_alternative<TeamAnalysis>(analysis));
        // Picks are graded against the best opening offered at the round's score (below 38:
        // all three).
        const TeamValues v = teamValuesAt(std::get<TeamAnalysis>(analysis), t.round.score);
        EXPECT_EQ(bestOpeningValue(v), *std::max_element(v.opening.begin(), v.opening.end()));
    }
}

// The table-mode convention as trainer.h states it, written out from the partner's cards
// (support/plain_signs.h): the signs he shows, in the order pares, juego, reyes.
std::vector<Sign> conventionSigns(const Hand& partner) {
    using K = SignKind;
    const auto holds = [&](K kind, int count = 0) {
        return testing::plainHolds(partner, {kind, count});
    };
    std::vector<Sign> shown;
    if (holds(K::kDuples)) {
        shown.push_back({K::kDuples});
    } else if (holds(K::kMedias)) {
        shown.push_back({K::kMedias});
    }
    if (holds(K::k31)) {
        shown.push_back({K::k31});
    } else if (holds(K::kJuego)) {
        shown.push_back({K::kJuego});
    } else if (holds(K::kCiego)) {
        shown.push_back({K::kCiego});
    }
    for (int reyes = 2; reyes <= 4; ++reyes) {
        if (holds(K::kReyes, reyes)) {
            shown.push_back({K::kReyes, reyes});
        }
    }
    return shown;
}

// What a player who knows the convention reads from it: each shown sign required; then, excluded,
// every sign the partner would have shown in place of a silence: no duples and no medias without
// a pares sign, no 31 after "juego", no juego and no ciego without a juego sign, no reyes=2, 3 or 4
// without a reyes sign.
PartnerSigns conventionKnowledge(const Hand& partner) {
    using K = SignKind;
    PartnerSigns known;
    const auto pares = testing::plainHolds(partner, {K::kPares});
    const auto duples = testing::plainHolds(partner, {K::kDuples});
    const auto medias = testing::plainHolds(partner, {K::kMedias});
    const auto points = testing::plainPoints(partner);
    int reyes = 0;
    for (const int v : partner) {
        reyes += v == 12 ? 1 : 0;
    }
    for (const Sign& s : conventionSigns(partner)) {
        known.push_back({s, true});
    }
    if (!duples && !medias) {
        known.push_back({{K::kDuples}, false});
        known.push_back({{K::kMedias}, false});
    }
    if (points > 31) {
        known.push_back({{K::k31}, false});
    }
    if (points < 31 && pares) {
        known.push_back({{K::kJuego}, false});
        known.push_back({{K::kCiego}, false});
    }
    if (reyes < 2) {
        for (int k = 2; k <= 4; ++k) {
            known.push_back({{K::kReyes, k}, false});
        }
    }
    return known;
}

// Every hand the partner may hold: the signs shown and what they tell are the convention's, the
// hand passes all it tells, and so does exactly every other hand that would have shown the same
// signs: nothing shown or left unshown says more or less than the convention does.
TEST(Trainer, TableModeConventionForEveryPartnerHand) {
    std::vector<std::vector<Sign>> shownBy;
    for (const HandFacts& h : allHands()) {
        shownBy.push_back(conventionSigns(h.cards));
    }
    for (std::size_t i = 0; i < allHands().size(); ++i) {
        const Hand& partner = allHands()[i].cards;
        SCOPED_TRACE(::testing::Message() << testing::handText(partner));
        const std::vector<Sign> shown = tableSigns(partner);
        ASSERT_EQ(shown, shownBy[i]);
        const PartnerSigns known = tableKnowledge(shown);
        ASSERT_EQ(known, conventionKnowledge(partner));
        EXPECT_TRUE(passesAll(partner, known));
        for (std::size_t other = 0; other < allHands().size(); ++other) {
            EXPECT_EQ(testing::plainPassesAll(allHands()[other].cards, known),
                      shownBy[other] == shownBy[i])
                << testing::handText(allHands()[other].cards);
        }
    }
}

}  // namespace
}  // namespace mus39

namespace mus39 {
namespace {

// Table mode with "señas de los rivales", restated from trainer.h: after the deal (39 draws of the
// shuffle, the position, the score) and my seat, the generator draws below(3): 0 nothing is
// caught, 1 rival 1, 2 rival 2; that rival shows the first sign the partner's convention would
// show of his own hand (conventionSigns), and nothing if it shows none. Everything else is the
// round without the setting.
TEST(Trainer, TableModeCatchesTheFirstSignOfTheCaughtRivalsOwnHand) {
    std::array<int, 3> caught{};  // by the rival drawn: none, rival 1, rival 2
    for (std::uint32_t seed = 0; seed < 300; ++seed) {
        SCOPED_TRACE(seed);
        SplitMix64 random(seed);
        for (std::uint32_t i = kDeckSize - 1; i > 0; --i) {
            random.below(i + 1);
        }
        random.below(2);
        random.below(kTrainerMaxScore + 1);
        random.below(2);
        const std::uint32_t rival = random.below(3);

        const TableRound with = tableRound(seed, true);
        const TableRound without = tableRound(seed, false);
        EXPECT_EQ(with.round.seats, without.round.seats);
        EXPECT_EQ(with.seat, without.seat);
        EXPECT_EQ(with.known, without.known);
        EXPECT_EQ(without.caught, RivalSigns{});

        RivalSigns expected;
        if (rival > 0) {
            const PhysicalHand& hand = rival == 1 ? with.round.rival1 : with.round.rival2;
            const std::vector<Sign> shows = conventionSigns(handValues(hand));
            if (!shows.empty()) {
                expected[rival - 1].push_back({shows.front(), true});
                ++caught[rival];
            }
        } else {
            ++caught[0];
        }
        EXPECT_EQ(with.caught, expected);
    }
    // Over these seeds both rivals are caught, and some deals catch nothing.
    EXPECT_GT(caught[0], 0);
    EXPECT_GT(caught[1], 0);
    EXPECT_GT(caught[2], 0);
}

}  // namespace
}  // namespace mus39
