// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <variant>

#include "cards/baraja.h"
#include "cards/dealing.h"
#include "cards/hand_table.h"
#include "cards/lances.h"
#include "solver/analysis.h"
#include "solver/choices.h"
#include "solver/engine/engine.h"
#include "solver/exact_share.h"
#include "support/hands.h"
#include "support/plain_signs.h"
#include "support/requests.h"
#include "support/sampled.h"
#include "support/values.h"

namespace mus39 {
namespace {

using K = SignKind;
using testing::same;
using testing::teamOf;

// A sign the partner must show, built as a kind, a count and the flag true. The count stays 0 for
// kinds used without one, such as kJuego, while kReyes and kAses are given the number of cards.
SignTest is(K kind, int count = 0) {
    return {{kind, count}, true};
}
// The same sign with the flag false, so partner hands that show it are left out: isNot(K::kJuego)
// leaves no partner declaring juego.
SignTest isNot(K kind, int count = 0) {
    return {{kind, count}, false};
}

// Signs must leave at least one partner hand here. If the analysis returns its other alternative,
// the EXPECT records the failure and std::get then throws, so the calling test stops before it
// reads any values.
TeamAnalysis analysed(const Hand& mine, int seat, Position position, const PartnerSigns& signs) {
    auto result = ownHandAnalysis(mine, seat, position, signs, {});
    EXPECT_TRUE(std::holds_alternative<TeamAnalysis>(result));
    return std::get<TeamAnalysis>(std::move(result));
}

// The analysis does not depend on the score, so a test runs it once through analysed and then asks
// for as many scores as it likes.
TeamValues decided(const TeamAnalysis& a, int score) {
    return teamValuesAt(a, score);
}

// The score comes last so that most cases can leave it at 0; the helper in testing takes it third,
// before the position.
Request ownHand(const Hand& mine, int seat, Position position, const PartnerSigns& signs,
                int score = 0) {
    return testing::ownHand(mine, seat, score, position, signs);
}

// What the engine refuses of my own hand before any work, and what it refuses once it knows the
// partner hands; the card counts are the typed request's (request_text.h).
TEST(OwnHand, RequestsAreCheckedAtTheDoor) {
    using R = RefusalKind;
    // Cards count from 1, and 0 means that the refusal is not about a card: (1, 3, 5, 6) is
    // refused for card 2 with value 3. The last two rows pass the checks of single fields but
    // leave no partner hand; 31 is itself a juego, so asking for 31 and no juego contradicts
    // itself.
    const struct {
        Request request;
        RefusalKind kind;
        Field field;
        int card;
        int value;
    } cases[] = {
        {ownHand({1, 3, 5, 6}, 1, Position::kMano, {}), R::kIllegalValue, Field::kCard, 2, 3},
        {ownHand({1, 4, 5, 6}, 0, Position::kMano, {}), R::kSeatOutOfRange, Field::kSeat, 0, 0},
        {ownHand({1, 4, 5, 6}, 3, Position::kPostre, {}), R::kSeatOutOfRange, Field::kSeat, 0, 3},
        {ownHand({1, 4, 5, 6}, 1, Position::kMano, {}, 40), R::kScoreOutOfRange, Field::kScore, 0,
         40},
        {ownHand({1, 4, 5, 6}, 1, Position::kMano, {is(K::kPares), is(K::kCiego)}),
         R::kNoPartnerHand, Field::kSigns, 0, 0},
        {ownHand({12, 12, 12, 12}, 2, Position::kMano, {is(K::k31), isNot(K::kJuego)}),
         R::kNoPartnerHand, Field::kSigns, 0, 0},
    };
    for (const auto& c : cases) {
        const auto result = Engine::open(c.request);
        // ASSERT rather than EXPECT, because the std::get below would throw on an engine that
        // opened.
        ASSERT_TRUE(std::holds_alternative<Refusal>(result));
        const Refusal& refusal = std::get<Refusal>(result);
        EXPECT_EQ(refusal.kind, c.kind);
        EXPECT_EQ(refusal.field, c.field);
        EXPECT_EQ(refusal.card, c.card);
        EXPECT_EQ(refusal.value, c.value);
        if (c.kind == R::kNoPartnerHand) {
            EXPECT_EQ(refusal.partner, c.request.partner);  // named in the refusal's words
        }
    }
    // A request that opens, beside the refused ones. The score is checked again on each call to
    // valuesAt, with an exception instead of a Refusal: -1 and 40 throw, while both ends of the
    // range, 0 and 39, answer.
    const auto a = Engine::open(ownHand({4, 4, 4, 4}, 1, Position::kMano, {is(K::kReyes, 4)}));
    ASSERT_TRUE(std::holds_alternative<Engine>(a));
    const Engine& engine = std::get<Engine>(a);
    for (const int score : {-1, 40}) {
        EXPECT_THROW(engine.valuesAt(score), std::invalid_argument);
    }
    EXPECT_EQ(engine.valuesAt(0).score, 0);
    EXPECT_EQ(engine.valuesAt(39).score, 39);
}

// Signs that leave one partner hand give the two-hand analysis of the two hands, bit for bit,
// including a team that holds pares or juego only through the partner ((4, 5, 6, 7) beside four
// reyes; (1, 4, 5, 6) beside 31 with medias).
TEST(OwnHand, OnePartnerHandIsTheTwoHandAnalysis) {
    const Hand mines[] = {{1, 4, 5, 6}, {7, 7, 7, 10}, {10, 10, 11, 11}, {4, 5, 6, 7}};
    const struct {
        PartnerSigns signs;
        Hand partner;
    } partners[] = {
        {{is(K::kReyes, 4)}, {12, 12, 12, 12}},
        {{is(K::kAses, 4)}, {1, 1, 1, 1}},
        {{is(K::kReyes, 2), is(K::kAses, 2)}, {1, 1, 12, 12}},
        {{is(K::kReyes, 3), is(K::k31)}, {1, 12, 12, 12}},
        {{is(K::kReyes, 1), is(K::kAses, 3)}, {1, 1, 1, 12}},
    };
    const struct {
        int seat;
        Position position;
    } seats[] = {{1, Position::kMano}, {2, Position::kPostre}};
    // The counter runs on across hands of mine. There are five sets of signs, an odd number, so a
    // set met from seat 1 as mano with one hand of mine is met from seat 2 as postre with the
    // next.
    int run = 0;
    for (const Hand& mine : mines) {
        for (const auto& p : partners) {
            const auto& seat = seats[run++ % 2];
            const TeamAnalysis a = analysed(mine, seat.seat, seat.position, p.signs);
            ASSERT_EQ(a.partnerHands(), 1);
            const HandsAnalysis two =
                analyseHands(teamOf(mine, p.partner, seat.seat, seat.position));
            // A declaration packs two answers into 0 to 3: d / 2 is 1 when the partner has pares,
            // d % 2 is 1 when the partner has juego. It picks the one juego column, and d / 2 the
            // one pares column, that can hold values here.
            const std::size_t d = partnerDeclaration(p.partner);
            for (const int score : {0, 20, 35, 37, 38, 39}) {
                SCOPED_TRACE(::testing::Message()
                             << "mine " << mine[0] << mine[1] << mine[2] << mine[3] << " partner "
                             << p.partner[0] << p.partner[3] << " score " << score);
                const DecisionValues expected = decideAt(two, score);
                const TeamValues v = decided(a, score);
                // The openings sit in the order Mayor, Esperar, Pequeña.
                EXPECT_TRUE(same(v.opening[0], expected.probMayor));
                EXPECT_TRUE(same(v.opening[1], expected.probEsperar));
                EXPECT_TRUE(same(v.opening[2], expected.probPequena));
                EXPECT_TRUE(same(v.twoHandEsperar, expected.probEsperar));
                // With a single partner hand, knowing the declaration is knowing the hand, so
                // choosing on sums loses nothing and the two weights meet. With several hands
                // esperarWeight may be the smaller.
                EXPECT_EQ(v.twoHandEsperarWeight, v.esperarWeight);
                for (std::size_t q = 0; q < 4; ++q) {
                    for (std::size_t c = 0; c < 16; ++c) {
                        // No partner hand has any of the other declarations, so their columns must
                        // be NaN and not 0, which would read as a certain loss.
                        const bool here = q == d;
                        EXPECT_TRUE(same(v.juego[q].bet[c], here ? expected.probJuego[c] : NAN));
                        EXPECT_TRUE(
                            same(v.juego[q].wait[c], here ? expected.probJuegoWait[c] : NAN));
                    }
                }
                // Pares columns are split by the partner's pares alone, because pares is declared
                // and played before anyone declares juego.
                for (std::size_t pp = 0; pp < 2; ++pp) {
                    for (std::size_t s = 0; s < 4; ++s) {
                        const bool here = pp == d / 2;
                        EXPECT_TRUE(same(v.pares[pp].bet[s], here ? expected.probPares[s] : NAN));
                        EXPECT_TRUE(
                            same(v.pares[pp].wait[s], here ? expected.probParesWait[s] : NAN));
                    }
                }
            }
        }
    }
}

// A deliberately plain own-hand analysis: every partner hand through the two-hand analysis, the
// sums by partner declaration, and the decision chain on them written out step by step.
struct Plain {
    Weight total = 0;
    Weight mayor = 0;
    Weight pequena = 0;
    // Kept in the order of allHands(), so that expectPlain can compare with the analysis index by
    // index; weights[i] belongs to partners[i].
    std::vector<std::pair<int, HandsAnalysis>> partners;  // hand index, its analysis
    std::vector<Weight> weights;
};

Plain plainPartners(const Hand& mine, int seat, Position position, const PartnerSigns& signs) {
    Baraja deck;
    deck.removeHand(Jugador(mine));
    Plain plain;
    for (std::size_t h = 0; h < allHands().size(); ++h) {
        const Hand& partner = allHands()[h].cards;
        const Weight w = waysToDeal(partner, deck.counts());
        if (w > 0 && testing::plainPassesAll(partner, signs)) {
            plain.partners.emplace_back(static_cast<int>(h),
                                        analyseHands(teamOf(mine, partner, seat, position)));
            plain.weights.push_back(w);
        }
    }
    return plain;
}

struct PlainValues {
    std::array<RivalDealTallies, 4> sums{};  // by declaration: weight x tallies
    std::array<std::array<Weight, 16>, 4> juegoWait{};
    std::array<std::array<Weight, 4>, 2> paresWait{};
    Weight esperar = 0;
    Weight twoHandEsperar = 0;
    Weight twoHandBest = 0;
};

PlainValues plainValues(const Plain& plain, const Hand& mine, int score) {
    PlainValues v;
    for (std::size_t i = 0; i < plain.partners.size(); ++i) {
        const Weight w = plain.weights[i];
        const HandsAnalysis& two = plain.partners[i].second;
        const DecisionValues d = decideAt(two, score);
        // The partner is whichever player does not hold my cards. If both hands are equal either
        // one will do, since they declare the same.
        const std::size_t q = partnerDeclaration(two.cards.player1() == mine ? two.cards.player2()
                                                                             : two.cards.player1());
        const RivalDealTallies& t = two.tallies;
        RivalDealTallies& s = v.sums[q];
        // Each two-hand tally counts rival deals for one partner hand; multiplied by w it counts
        // deals of partner and rivals together, so the sums stay exact integers.
        s.totalWeight += w * t.totalWeight;
        s.winsMayor += w * t.winsMayor;
        s.winsPequena += w * t.winsPequena;
        for (std::size_t p = 0; p < 4; ++p) {
            s.paresCaseWeight[p] += w * t.paresCaseWeight[p];
            s.paresWins[p] += w * t.paresWins[p];
            for (std::size_t r = 0; r <= kMaxRivalTantos; ++r) {
                s.rivalTantosWeight[p][r][0] += w * t.rivalTantosWeight[p][r][0];
            }
        }
        for (std::size_t c = 0; c < 16; ++c) {
            s.juegoCaseWeight[c] += w * t.juegoCaseWeight[c];
            s.juegoWins[c] += w * t.juegoWins[c];
            // Unlike the tallies, the wins from waiting depend on the score, which is why they
            // come from decideAt.
            v.juegoWait[q][c] += w * d.juegoWaitWins[c];
        }
        v.twoHandEsperar += w * static_cast<Weight>(d.esperarWeight);
        const Opening best = bestOpenings(d).front();
        v.twoHandBest += w * (best == Opening::kMayor     ? t.winsMayor
                              : best == Opening::kPequena ? t.winsPequena
                                                          : static_cast<Weight>(d.esperarWeight));
    }
    const bool myPares = holdsPares(valuePares(mine));
    const bool myJuego = holdsJuego(valueJuego(mine));
    for (std::size_t q = 0; q < 4; ++q) {
        // The team has pares or juego if either of us does, so with a hand of mine that has
        // neither, P and J change with q.
        const bool P = myPares || q >= 2;
        const bool J = myJuego || q % 2 == 1;
        const RivalDealTallies& s = v.sums[q];
        const auto& wait = v.juegoWait[q];
        // The maximum is taken of the sums, one choice for all partner hands of the declaration.
        // If betting and waiting win 5 and 2 beside one partner, 1 and 4 beside another, the sums
        // are 6 and 6 and the result is 6; choosing for each partner would give 5 + 4 = 9.
        const auto better = [&](std::size_t c) { return std::max(s.juegoWins[c], wait[c]); };
        std::array<Weight, 4> w{};
        // At 37 with pares the team waits only for NONO, so w[1] to w[3] keep their zeros. Within
        // NONO a juego situation counts in full when just one side has juego; when both have it,
        // or neither and punto decides, only the wins count.
        if (score == 37 && P) {
            w[0] = J ? s.juegoCaseWeight[0] + s.juegoWins[1] + s.juegoWins[2] + s.juegoWins[3]
                     : s.juegoWins[0] + s.juegoCaseWeight[1] + s.juegoCaseWeight[2] +
                           s.juegoCaseWeight[3];
        } else {
            // Rivals without pares leave ours uncontested, and waiting then counts as won for the
            // whole weight. Without pares on our side either, the outcome rests on the better
            // juego choice in each of the four juego situations.
            w[0] = P ? s.paresCaseWeight[0] : better(0) + better(1) + better(2) + better(3);
            for (std::size_t p = 1; p < 4; ++p) {
                const std::size_t b = 4 * p;
                if (J) {
                    // Here the rivals have pares and no juego, against our juego. Deals count
                    // while score, one for our pares and the rival tantos stay at 39 or below: at
                    // 38 without pares t = 1 still counts, but with pares 38 + 1 + 1 = 40 and
                    // nothing does.
                    for (int t = 1; t <= kMaxRivalTantos && score + (P ? 1 : 0) + t <= 39; ++t) {
                        w[p] += s.rivalTantosWeight[p][static_cast<std::size_t>(t)][0];
                    }
                    w[p] += better(b + 1) + better(b + 2) + better(b + 3);
                } else {
                    // Without juego on our side, a bet can be weighed only where the rivals have
                    // none too and punto is played. In the other three situations waiting is all
                    // that is left.
                    w[p] = better(b) + wait[b + 1] + wait[b + 2] + wait[b + 3];
                }
            }
        }
        for (std::size_t p = 0; p < 4; ++p) {
            v.paresWait[q / 2][p] += w[p];
        }
    }
    for (std::size_t pp = 0; pp < 2; ++pp) {
        const bool P = myPares || pp == 1;
        // Situation 0 is taken as a wait without a choice: with no pares among the rivals there is
        // no pares bet to win.
        v.esperar += v.paresWait[pp][0];
        for (std::size_t p = 1; p < 4; ++p) {
            const Weight wins = v.sums[2 * pp].paresWins[p] + v.sums[2 * pp + 1].paresWins[p];
            // The pares choice is again a maximum of sums, over both juego declarations. A team
            // without pares cannot bet, so it takes the wait as it is.
            v.esperar += P ? std::max(wins, v.paresWait[pp][p]) : v.paresWait[pp][p];
        }
    }
    return v;
}

// Compares every integer sum before the rounded shares, so a failure shows whether the counting or
// the division went wrong.
void expectPlain(const Hand& mine, int seat, Position position, const PartnerSigns& signs) {
    SCOPED_TRACE(::testing::Message()
                 << "mine " << mine[0] << " " << mine[1] << " " << mine[2] << " " << mine[3]
                 << " seat " << seat << " " << positionName(position));
    const TeamAnalysis a = analysed(mine, seat, position, signs);
    const Plain plain = plainPartners(mine, seat, position, signs);
    // The loop below indexes both lists with one i, so a difference in length has to end the
    // comparison here.
    ASSERT_EQ(static_cast<std::size_t>(a.partnerHands()), plain.partners.size());
    for (std::size_t i = 0; i < plain.partners.size(); ++i) {
        EXPECT_EQ(a.partners[i].partner.hand, plain.partners[i].first);
        EXPECT_EQ(a.partners[i].partner.weight, plain.weights[i]);
        EXPECT_EQ(a.partners[i].tallies, plain.partners[i].second.tallies) << i;
        EXPECT_EQ(a.partners[i].ours, plain.partners[i].second.ours) << i;
    }
    // 0 and 20 are ordinary scores, 37 brings in the rule for teams with pares, and at 38 and 39
    // the limit on rival tantos cuts off nearly everything.
    for (const int score : {0, 20, 37, 38, 39}) {
        SCOPED_TRACE(::testing::Message() << "score " << score);
        const PlainValues expected = plainValues(plain, mine, score);
        const TeamValues v = decided(a, score);
        Weight total = 0;
        for (std::size_t q = 0; q < 4; ++q) {
            const RivalDealTallies& s = expected.sums[q];
            const JuegoColumn& column = v.juego[q];
            EXPECT_EQ(column.weight, s.juegoCaseWeight);
            EXPECT_EQ(column.wins, s.juegoWins);
            EXPECT_EQ(column.waitWins, expected.juegoWait[q]);
            for (std::size_t c = 0; c < 16; ++c) {
                EXPECT_TRUE(same(column.bet[c], shareOf(s.juegoWins[c], s.juegoCaseWeight[c])));
                EXPECT_TRUE(
                    same(column.wait[c], shareOf(expected.juegoWait[q][c], s.juegoCaseWeight[c])));
            }
            total += s.totalWeight;
        }
        for (std::size_t pp = 0; pp < 2; ++pp) {
            const ParesColumn& column = v.pares[pp];
            EXPECT_EQ(column.waitWins, expected.paresWait[pp]);
            for (std::size_t p = 0; p < 4; ++p) {
                const Weight weight = expected.sums[2 * pp].paresCaseWeight[p] +
                                      expected.sums[2 * pp + 1].paresCaseWeight[p];
                const Weight wins =
                    expected.sums[2 * pp].paresWins[p] + expected.sums[2 * pp + 1].paresWins[p];
                EXPECT_EQ(column.weight[p], weight);
                EXPECT_TRUE(same(column.bet[p], shareOf(wins, weight)));
                EXPECT_TRUE(same(column.wait[p], shareOf(expected.paresWait[pp][p], weight)));
            }
        }
        const Weight mayor = expected.sums[0].winsMayor + expected.sums[1].winsMayor +
                             expected.sums[2].winsMayor + expected.sums[3].winsMayor;
        const Weight pequena = expected.sums[0].winsPequena + expected.sums[1].winsPequena +
                               expected.sums[2].winsPequena + expected.sums[3].winsPequena;
        EXPECT_EQ(a.totalWeight, total);
        // Mayor and Pequeña: the partner-weighted sums of the two-hand wins, exactly.
        EXPECT_EQ(a.winsMayor, mayor);
        EXPECT_EQ(a.winsPequena, pequena);
        EXPECT_EQ(v.esperarWeight, expected.esperar);
        EXPECT_EQ(v.twoHandEsperarWeight, expected.twoHandEsperar);
        EXPECT_EQ(v.twoHandBestWeight, expected.twoHandBest);
        // Knowing less cannot help.
        EXPECT_LE(v.esperarWeight, v.twoHandEsperarWeight);
        EXPECT_TRUE(same(v.opening[0], shareOf(mayor, total)));
        EXPECT_TRUE(same(v.opening[1], shareOf(expected.esperar, total)));
        EXPECT_TRUE(same(v.opening[2], shareOf(pequena, total)));
    }
}

// The shared pass and the decisions on sums against the plain loop, with signs that keep a
// handful of partner hands of every declaration.
TEST(OwnHand, EqualsThePlainLoopOverPartnerHands) {
    // The hands of mine reach both sides of the team flags. (1, 4, 5, 6) and (4, 5, 6, 7) have
    // neither pares nor juego, (10, 10, 11, 11) with 40 and (7, 7, 7, 10) with 31 have both, and
    // (1, 1, 12, 12) has pares but counts only 22.
    expectPlain({1, 4, 5, 6}, 1, Position::kMano, {is(K::kReyes, 1), is(K::kAses, 1)});
    expectPlain({10, 10, 11, 11}, 2, Position::kPostre, {is(K::kDuples)});
    expectPlain({4, 5, 6, 7}, 1, Position::kPostre, {is(K::kReyes, 3)});
    expectPlain({7, 7, 7, 10}, 2, Position::kMano, {is(K::kAses, 1), is(K::kJuego)});
    expectPlain({1, 1, 12, 12}, 2, Position::kMano, {is(K::kMedias), isNot(K::kJuego)});
}

#ifdef NDEBUG
// Every partner hand: 330 two-hand analyses each, too slow under the sanitizers.
TEST(OwnHand, EqualsThePlainLoopWithoutSigns) {
    expectPlain({1, 1, 12, 12}, 1, Position::kMano, {});
    expectPlain({4, 5, 6, 7}, 2, Position::kPostre, {});
    // My four tens use up that value, so the partner hands come from seven values instead of
    // eight: 210 of the 330.
    expectPlain({10, 10, 10, 10}, 1, Position::kPostre, {});
}
#endif

// Own-hand values are exact quotients (exact_share.h) of their integer weights, rounded as the
// extended-precision division that defines them; a plain division of the two as doubles rounds
// once only and gives the next double, up or down, in these cases (20 of the atlas's 52,800 are
// such). Pinned bit for bit, with the weight the quotient is taken of.
TEST(OwnHand, EsperarIsTheExactQuotient) {
    const struct {
        Hand mine;
        int seat;
        Position position;
        int score;
        Weight esperarWeight;
        // Seventeen significant digits are enough to name one double exactly, so the literal can
        // be compared by its bits.
        double esperar;
    } cases[] = {
        {{1, 7, 10, 10}, 1, Position::kMano, 6, 42'575'254'461'937, 0.98166091198602823},
        {{1, 7, 11, 11}, 2, Position::kMano, 6, 42'575'254'461'937, 0.98166091198602823},
        {{4, 4, 6, 6}, 2, Position::kPostre, 24, 40'039'800'372'972, 0.92320075232926668},
        {{4, 6, 10, 11}, 2, Position::kPostre, 21, 40'414'906'152'726, 0.93184959510186238},
        {{4, 6, 12, 12}, 1, Position::kMano, 4, 42'999'586'991'600, 0.99144477971197986},
        {{6, 6, 10, 12}, 1, Position::kPostre, 30, 37'710'735'408'558, 0.86949932256833851},
    };
    for (const auto& c : sampled(cases)) {
        const TeamAnalysis a = analysed(c.mine, c.seat, c.position, {});
        const TeamValues v = decided(a, c.score);
        EXPECT_EQ(a.totalWeight, 43'370'632'305'000);  // C(36, 4) x C(32, 4) x C(28, 4)
        EXPECT_EQ(v.esperarWeight, c.esperarWeight) << testing::handText(c.mine);
        // Printed in hexadecimal, since a difference in the last bit could vanish in the default
        // decimal output.
        EXPECT_TRUE(testing::sameBits(v.opening[1], c.esperar))
            << testing::handText(c.mine) << std::hexfloat << " " << v.opening[1];
    }
}

TEST(OwnHand, TotalWeightWithoutSigns) {
    const struct {
        Hand mine;
        int seat;
        int partnerHands;  // the hands the 36 other cards can deal
    } cases[] = {
        {{1, 4, 5, 6}, 1, 327},  // no fifth 4, 5 or 6 of a kind: (4, 4, 4, 4) and the like
        {{1, 1, 1, 1}, 2, 330},  // four aces and twos are still out
        {{4, 4, 4, 4}, 2, 210},  // no hand with a 4
    };
    for (const auto& c : cases) {
        const TeamAnalysis a = analysed(c.mine, c.seat, Position::kMano, {});
        EXPECT_EQ(a.partnerHands(), c.partnerHands);
        // 58,905 is C(36, 4), the ways to deal my partner, and 736,281,000 is C(32, 4) x C(28, 4),
        // the ways to deal the rivals afterwards. The second factor is the same for every partner
        // hand, because any two of our hands leave 32 cards.
        EXPECT_EQ(a.totalWeight, Weight{58'905} * 736'281'000);
        for (const PartnerClassTallies& p : a.partners) {
            EXPECT_EQ(p.tallies.totalWeight, 736'281'000);
        }
    }
}

// At 37 a team with pares waits only for NONO. Whether the team has pares depends here on the
// partner's declaration: (1, 4, 5, 6) holds none, so the rule applies beside a partner with
// pares and not beside one without.
TEST(OwnHand, ThirtySevenRuleFollowsThePartnersPares) {
    const TeamAnalysis a = analysed({1, 4, 5, 6}, 1, Position::kMano, {is(K::kReyes, 1)});
    const TeamValues v = decided(a, 37);
    EXPECT_FALSE(v.pares[0].ourPares);
    EXPECT_TRUE(v.pares[1].ourPares);
    EXPECT_EQ(v.pares[1].waitWins[1], 0);
    EXPECT_EQ(v.pares[1].waitWins[2], 0);
    EXPECT_EQ(v.pares[1].waitWins[3], 0);
    EXPECT_GT(v.pares[0].waitWins[1], 0);
    EXPECT_GT(v.pares[0].waitWins[3], 0);
    // Rebuilds the weight from its parts. Beside a partner with pares, waiting wins nothing in
    // situations 1 to 3, so the bet is the better choice there; beside one without, the team has
    // no pares to bet and waits in all four.
    Weight esperar = v.pares[1].waitWins[0];
    for (std::size_t p = 1; p < 4; ++p) {
        esperar += v.pares[1].wins[p];
    }
    for (std::size_t p = 0; p < 4; ++p) {
        esperar += v.pares[0].waitWins[p];
    }
    EXPECT_EQ(v.esperarWeight, esperar);
    EXPECT_TRUE(same(v.opening[1], shareOf(esperar, a.totalWeight)));
}

// Team flags by declaration, and a declaration that the signs rule out has no value at all.
TEST(OwnHand, DeclarationsTheSignsRuleOut) {
    // (1, 4, 5, 6) has neither pares nor juego, so each flag of the team must equal the partner's.
    // The sign empties declarations 1 and 3 and leaves hands in 0 and 2.
    const TeamAnalysis a = analysed({1, 4, 5, 6}, 2, Position::kPostre, {isNot(K::kJuego)});
    const TeamValues v = decided(a, 20);
    for (std::size_t q = 0; q < 4; ++q) {
        const JuegoColumn& column = v.juego[q];
        EXPECT_EQ(column.partnerPares, q >= 2);
        EXPECT_EQ(column.partnerJuego, q % 2 == 1);
        EXPECT_EQ(column.ours.pares, q >= 2);  // only through the partner
        EXPECT_EQ(column.ours.juego, q % 2 == 1);
        EXPECT_EQ(a.byPartner[q].partnerHands > 0, !column.partnerJuego);
        for (std::size_t c = 0; c < 16; ++c) {
            if (column.partnerJuego) {
                EXPECT_EQ(column.weight[c], 0);
                EXPECT_TRUE(std::isnan(column.bet[c]));
                EXPECT_TRUE(std::isnan(column.wait[c]));
            }
        }
    }
    // The opening is a share of the total weight over the declarations that remain, so the empty
    // ones do not turn it into NaN.
    EXPECT_FALSE(std::isnan(v.opening[1]));
}

// The sweep is indexed by the score itself. Integer weights are compared, at the opening and down
// to one juego column; column 3, a partner with both pares and juego, has hands here because
// duples are pares.
TEST(OwnHand, SweepIsEveryScore) {
    const TeamAnalysis a = analysed({7, 7, 7, 10}, 2, Position::kMano, {is(K::kDuples)});
    const auto sweep = sweepTeam(a);
    for (const int score : {0, 19, 37, 39}) {
        const TeamValues v = decided(a, score);
        const TeamValues& s = sweep[static_cast<std::size_t>(score)];
        EXPECT_EQ(s.score, score);
        EXPECT_EQ(s.esperarWeight, v.esperarWeight);
        EXPECT_EQ(s.twoHandBestWeight, v.twoHandBestWeight);
        EXPECT_EQ(s.juego[3].waitWins, v.juego[3].waitWins);
    }
}

}  // namespace
}  // namespace mus39
