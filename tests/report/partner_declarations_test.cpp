// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include <gtest/gtest.h>

#include <variant>

#include "cards/sign_text.h"
#include "report/json/json.h"
#include "report/page/page_text.h"
#include "report/words/refusals.h"
#include "report/words/sign_words.h"
#include "support/hands.h"
#include "support/plain_signs.h"
#include "support/requests.h"

namespace mus39 {
namespace {

using K = SignKind;

// Asks as a player who sees one hand and knows the partner through signs alone. In a sign, the
// flag after the test tells whether the hand shows it (true) or is known not to (false). The score
// comes last here but third in ownHand; seat and score are both plain ints, so a swap would still
// compile.
Answer answerFor(const Hand& mine, int seat, Position position, const PartnerSigns& signs,
                 int score) {
    return testing::answerTo(testing::ownHand(mine, seat, score, position, signs));
}

// Signs that leave one partner hand: the column of what that hand declares reads exactly as the
// two-hand answer of the two hands, availability, reasons, lances, best choices and the page's
// words included; the other columns have no deal and no best choice. Among the cases, a team that
// holds pares or juego only through the partner, and one without juego (the Punto).
TEST(PartnerDeclarations, OnePartnerHandReadsAsTheTwoHandAnswer) {
    // Each row's signs pin the partner down: three reyes and a 31 leave one point for the last
    // card, hence {1, 12, 12, 12}. My cards hold neither pares nor juego in any row, so what the
    // team has comes from the partner. In the last row the hands count 22 and 4 points, which
    // leaves the Punto.
    const struct {
        Hand mine;
        int seat;
        Position position;
        PartnerSigns signs;
        Hand partner;
        int score;
    } cases[] = {
        {{4, 5, 6, 7}, 1, Position::kMano, {{{K::kReyes, 4}, true}}, {12, 12, 12, 12}, 20},
        {{1, 4, 5, 6},
         2,
         Position::kPostre,
         {{{K::kReyes, 3}, true}, {{K::k31}, true}},
         {1, 12, 12, 12},
         37},
        {{4, 5, 6, 7}, 2, Position::kMano, {{{K::kAses, 4}, true}}, {1, 1, 1, 1}, 5},
    };
    for (const auto& c : cases) {
        const Answer own = answerFor(c.mine, c.seat, c.position, c.signs, c.score);
        // The comparisons below hold only if one partner hand is left, so a row whose signs admit
        // more stops here.
        ASSERT_EQ(own.facts.partnerHands, 1);
        // bothHands takes the hand of seat 1 first, whichever of the two is mine.
        const Answer two = testing::answerTo(
            c.seat == 1 ? testing::bothHands(c.mine, c.partner, c.score, c.position)
                        : testing::bothHands(c.partner, c.mine, c.score, c.position));
        const Json o = analysisJson(own);
        const Json t = analysisJson(two);
        // The index of the partner's column: 2 if he declares pares, plus 1 if he declares juego.
        // Four kings (duples, 40 points) give 3 and four aces (duples, 4 points) give 2. So d / 2
        // below picks the pares column.
        const std::size_t d = partnerDeclaration(c.partner);

        EXPECT_EQ(o["opening"], t["opening"]);
        EXPECT_EQ(o["best"], t["best"]);
        // With a single partner hand left, the worth must be exactly zero, not merely close to it;
        // the two-hand answer carries none.
        EXPECT_EQ(own.worth, 0.0);
        EXPECT_FALSE(two.worth);
        for (std::size_t q = 0; q < 4; ++q) {
            const Json& juego = o["juego"]["byPartner"][q];
            for (const char* key : {"bet", "wait", "best", "available", "reason", "lance"}) {
                if (q == d) {
                    EXPECT_EQ(juego[key], t["juego"][key]) << key;
                }
            }
            // No deal reaches the other three columns, yet they keep their full shape: 16
            // situations, each with an empty list of best choices. The null bet is sampled at one
            // situation, 5.
            if (q != d) {
                EXPECT_EQ(juego["best"], Json(std::vector<Json>(16, Json::array())));
                EXPECT_TRUE(juego["bet"][5].is_null());
            }
        }
        const Json& pares = o["pares"]["byPartner"][d / 2];
        for (const char* key : {"bet", "wait", "best", "available", "reason"}) {
            EXPECT_EQ(pares[key], t["pares"][key]) << key;
        }
        // The pares column the partner does not declare is likewise kept, with its four situations
        // empty.
        EXPECT_EQ(o["pares"]["byPartner"][1 - d / 2]["best"],
                  Json(std::vector<Json>(4, Json::array())));

        // Any language other than kSpanish is expected to caption its tables in English, so a
        // further Spanish variant in kLanguages would need its own phrases in this loop.
        for (const Language l : kLanguages) {
            const Json ownText = pageTextJson(own, l);
            const Json twoText = pageTextJson(two, l);
            EXPECT_EQ(ownText["opening"], twoText["opening"]);
            EXPECT_EQ(ownText["openingMargin"], twoText["openingMargin"]);
            EXPECT_EQ(ownText["plans"], twoText["plans"]);
            // The two-hand page has no partner declarations to choose between, so its entry 0 is
            // compared with the declared column of the own-hand page.
            EXPECT_EQ(ownText["pares"][d / 2]["columns"], twoText["pares"][0]["columns"]);
            // The same tables; my own hand's captions give a share of the declaration's deals,
            // here every deal.
            Json ownTables = ownText["juego"][d]["tables"];
            // Both sets of tables are copies, because the captions are erased from them below.
            Json twoTables = twoText["juego"][0]["tables"];
            ASSERT_EQ(ownTables.size(), twoTables.size());
            for (std::size_t k = 0; k < ownTables.size(); ++k) {
                std::string caption = twoTables[k]["caption"].get<std::string>();
                const std::string every = l == Language::kSpanish ? "de los repartos" : "of deals";
                const std::size_t at = caption.find(every);
                // Without this stop, a caption that lacks the phrase would make replace throw on
                // npos and hide which caption was at fault.
                ASSERT_NE(at, std::string::npos) << caption;
                caption.replace(at, every.size(),
                                l == Language::kSpanish ? "de estos repartos" : "of these deals");
                EXPECT_EQ(ownTables[k]["caption"], caption);
                // The captions are compared already and differ by design; dropping them lets the
                // whole tables be compared in one step.
                ownTables[k].erase("caption");
                twoTables[k].erase("caption");
            }
            EXPECT_EQ(ownTables, twoTables);
            // The column with deals has no note about being empty. The next one, wrapping from 3
            // to 0, has no deals and must carry one.
            EXPECT_TRUE(ownText["juego"][d]["empty"].is_null());
            EXPECT_FALSE(ownText["juego"][(d + 1) % 4]["empty"].is_null());
        }
    }
}

// Pins the parts of the JSON that its readers depend on, for a hand given out of order and signs
// of both kinds.
TEST(PartnerDeclarations, JsonShape) {
    const Answer a = answerFor({12, 1, 12, 1}, 2, Position::kPostre,
                               {{{K::kReyes, 2}, true}, {{K::kJuego}, false}}, 38);
    const Json j = analysisJson(a);
    // The request is echoed in its settled form: {12, 1, 12, 1} comes back sorted, held signs go
    // to "partner" and excluded ones to "partnerNot", and the rivals' lists and the rules appear
    // though none were given.
    EXPECT_EQ(j["request"], Json::parse(R"({"cards":[1,1,12,12],"seat":2,"score":38,
        "position":"postre","partner":["reyes=2"],"partnerNot":["juego"],
        "rival1":[],"rival1Not":[],"rival2":[],"rival2Not":[],"rules":{"reyes":8,"to":40}})"));
    // Pares is left out of the offered lances, and the flag in its own section must agree with
    // that list.
    EXPECT_EQ(j["offered"], Json::parse(R"(["mayor","pequena"])"));
    EXPECT_FALSE(j["pares"]["offered"].get<bool>());
    ASSERT_EQ(j["juego"]["byPartner"].size(), 4u);
    // Two reyes are a pair: the partner always declares pares, never juego here.
    EXPECT_EQ(j["juego"]["byPartner"][2]["weight"].size(), 16u);
    EXPECT_FALSE(j["juego"]["byPartner"][2]["partnerJuego"].get<bool>());
    EXPECT_TRUE(j["juego"]["byPartner"][2]["partnerPares"].get<bool>());
    // The signs rule out a partner without pares, so that column stays in place with zero weights
    // instead of being dropped.
    EXPECT_EQ(j["pares"]["byPartner"][0]["weight"], Json::parse("[0,0,0,0]"));
    EXPECT_EQ(j["tallies"]["partnerHands"], a.facts.partnerHands);
    // Summing all four columns must give the total weight of the deals, since the partner's
    // declaration and the situation divide the deals without overlap. The sum is kept in 64 bits,
    // as the tally is read.
    std::int64_t total = 0;
    for (const Json& entry : j["juego"]["byPartner"]) {
        for (const Json& w : entry["weight"]) {
            total += w.get<std::int64_t>();
        }
    }
    EXPECT_EQ(total, j["tallies"]["totalWeight"].get<std::int64_t>());
}

// Whether the team can bet at Pares, column by column, from what it holds: my cards and the
// partner's pares as he declares them. A team with no pares can only wait, whatever the rivals
// hold ("noPares"); with pares, there is nothing to bet against where no rival holds any
// ("rivalsNoPares"). A bet the team cannot make is never best.
TEST(PartnerDeclarations, ParesBetFollowsTheTeamsPares) {
    // The first three hands have four different values and so no pares of their own; {6, 10, 11,
    // 12} does hold juego with 36 points, which must make no difference here.
    const struct {
        Hand mine;
        int seat;
        Position position;
        int score;
    } cases[] = {
        {{1, 4, 5, 6}, 1, Position::kMano, 20},   // no pares: only through the partner
        {{4, 5, 6, 7}, 2, Position::kPostre, 0},  // nor here
        {{6, 10, 11, 12}, 1, Position::kPostre, 37},
        {{1, 1, 12, 12}, 1, Position::kMano, 20},  // duples
        {{7, 7, 7, 10}, 2, Position::kMano, 33},   // medias
    };
    for (const auto& c : cases) {
        const Json j = analysisJson(answerFor(c.mine, c.seat, c.position, {}, c.score));
        // Worked out from the cards by the test support, so the expectation does not lean on the
        // JSON being tested.
        const bool myPares = testing::plainHolds(c.mine, {K::kPares});
        for (std::size_t pp = 0; pp < 2; ++pp) {
            const Json& column = j["pares"]["byPartner"][pp];
            // Pares of mine serve the team in both columns; without them, only the column where
            // the partner declares pares (pp = 1) will do. For {1, 4, 5, 6} that makes column 0
            // unavailable throughout.
            const bool teamPares = myPares || pp == 1;
            for (std::size_t p = 0; p < 4; ++p) {
                SCOPED_TRACE(::testing::Message() << testing::handText(c.mine) << " partner pares "
                                                  << pp << " situation " << p);
                // The team's lack of pares is tested first, so situation 0, where neither rival
                // holds pares, still reads "noPares" when the team has none.
                const Json reason = !teamPares ? Json("noPares")
                                    : p == 0   ? Json("rivalsNoPares")
                                               : Json(nullptr);
                EXPECT_EQ(column["reason"][p], reason);
                EXPECT_EQ(column["available"][p], reason.is_null());
                // A column that no deal reaches has an empty list of best choices, not even
                // "wait". Where betting is available, the best choice is not checked here.
                if (!reason.is_null()) {  // waiting alone, where a deal reaches the column
                    EXPECT_EQ(column["best"][p], column["weight"][p].get<Weight>() > 0
                                                     ? Json::parse(R"(["wait"])")
                                                     : Json::array());
                }
            }
        }
    }
}

// Every refusal names what is wrong and what is accepted, in both languages.
TEST(PartnerDeclarations, SignsAndRefusalsInBothLanguages) {
    // The texts are fragments to be found inside the full sentence, so the list of accepted signs
    // need not be repeated in each row. A row without enPage expects the same English from both
    // sources.
    const struct {
        const char* sign;
        const char* es;
        const char* en;
        const char* enPage = nullptr;  // where the page's sentence differs: its start
    } signs[] = {
        {"", "Seña del compañero no válida: está vacía; se admiten reyes=K",
         "invalid partner sign: it is empty; accepted signs are reyes=K",
         "Invalid partner sign: it is empty; accepted signs are reyes=K"},
        {"reinas", "«reinas» no es ninguna seña", "'reinas' is not a sign"},
        {"reyes", "«reyes» necesita cuántos", "'reyes' needs a count"},
        {"ases=dos", "en «ases=dos», lo que sigue a = no es un número entero",
         "in 'ases=dos', what follows = is not a whole number"},
        {"reyes=5", "en «reyes=5», 5 pasa de 4", "in 'reyes=5', 5 is above 4"},
        {"juego=1", "«juego=1» no lleva cuenta", "'juego=1' takes no count"},
    };
    for (const auto& s : signs) {
        const auto parsed = parseSignTest(s.sign);
        // Must stop here if the sign was accepted, as std::get on the other alternative would
        // throw.
        ASSERT_TRUE(std::holds_alternative<Refusal>(parsed)) << s.sign;
        const Refusal& e = std::get<Refusal>(parsed);
        for (const Source source : {Source::kCommand, Source::kAddress}) {
            const char* en = source == Source::kAddress && s.enPage ? s.enPage : s.en;
            EXPECT_NE(describe(e, Language::kSpanish, source).find(s.es), std::string::npos)
                << describe(e, Language::kSpanish, source);
            EXPECT_NE(describe(e, Language::kEnglish, source).find(en), std::string::npos)
                << describe(e, Language::kEnglish, source);
        }
    }
    // One refusal is compared whole, so the list of accepted signs is pinned word for word.
    // parseSign takes a bare sign, and the "no-" prefix is itself the error.
    const auto excluded = parseSign("no-juego");
    EXPECT_EQ(describe(std::get<Refusal>(excluded), Language::kEnglish, Source::kCommand),
              "invalid partner sign: 'no-juego' already excludes; give the sign here without no-; "
              "accepted signs are reyes=K and ases=K (K from 0 to 4), pares, medias, duples, "
              "juego, 31, 30, 29 and ciego, and any of them after no- to exclude it");

    using R = RefusalKind;
    // Ciego is a hand with neither pares nor juego, so no hand can show both signs.
    const PartnerSigns contradiction{{{K::kPares}, true}, {{K::kCiego}, true}};
    // Each refusal sets just the fields its sentence needs. A rival score of 40 is out of range
    // because the game is already won at 40. The last row needs no enPage: its fragment lies
    // inside the sentence, where the capital at the start does not reach.
    const struct {
        Refusal refusal;
        const char* es;
        const char* en;
        const char* enPage = nullptr;  // where the page's sentence differs: its start
    } refusals[] = {
        {{.kind = R::kWrongCardCount, .player = 1, .count = 3},
         "Mi mano tiene 3 cartas; debe tener exactamente 4",
         "my hand has 3 card values; it needs exactly 4",
         "My hand has 3 card values; it needs exactly 4"},
        {{.kind = R::kIllegalValue, .player = 1, .card = 2, .value = 3},
         "Mi carta 2 vale 3, que no es un valor de carta",
         "my card 2 is 3, which is not a card value",
         "My card 2 is 3, which is not a card value"},
        {{.kind = R::kSeatOutOfRange, .value = 3},
         "El asiento 3 no existe; se admiten 1",
         "seat 3 is not a seat; accepted seats are 1",
         "Seat 3 is not a seat; accepted seats are 1"},
        {{.kind = R::kScoreOutOfRange, .value = 40},
         "Los tantos del rival son 40, fuera de rango",
         "rival score 40 is out of range",
         "Rival score 40 is out of range"},
        {{.kind = R::kNoPartnerHand, .partner = contradiction},
         "cumple todas las señas (pares, ciego); quita o cambia",
         "shows every sign given (pares, ciego); drop or change one"},
    };
    for (const auto& r : refusals) {
        for (const Source source : {Source::kCommand, Source::kAddress}) {
            // These refusals are described for the own-hand question, where player 1 is spoken of
            // as "my hand" and "my card".
            const std::string es =
                describe(r.refusal, Language::kSpanish, source, Question::kOwnHand);
            const std::string en =
                describe(r.refusal, Language::kEnglish, source, Question::kOwnHand);
            EXPECT_NE(es.find(r.es), std::string::npos) << es;
            EXPECT_NE(en.find(source == Source::kAddress && r.enPage ? r.enPage : r.en),
                      std::string::npos)
                << en;
        }
    }

    // Signs as players say them, never as the address writes them.
    EXPECT_EQ(signTestWords({{K::kJuego}, false}, Language::kSpanish),
              "no lleva juego (31 puntos o más)");
    // signTestWords adds what the sign covers in brackets: threes count as kings, and the count is
    // exact, not a minimum.
    EXPECT_EQ(signTestWords({{K::kReyes, 2}, true}, Language::kEnglish),
              "two kings (kings and threes: exactly 2)");
    // signsSaid keeps the order given and joins the signs with commas, without the bracketed
    // explanations of signTestWords.
    EXPECT_EQ(signsSaid({{{K::kReyes, 2}, true}, {{K::kJuego}, false}}, Language::kSpanish),
              "dos reyes, no tiene juego");
    EXPECT_EQ(signsSaid({{{K::kAses, 1}, false}, {{K::k31}, true}}, Language::kEnglish),
              "doesn't have one ace, 31");
    // Not none is at least one, without a double negative.
    EXPECT_EQ(signsSaid({{{K::kAses, 0}, false}}, Language::kEnglish), "has at least one ace");
    EXPECT_EQ(signsSaid({{{K::kReyes, 0}, false}, {{K::kAses, 0}, false}}, Language::kSpanish),
              "tiene algún rey, tiene algún as");
    // An empty list still gives a word, so the text around it never ends in a gap.
    EXPECT_EQ(signListText({}, Language::kSpanish), "ninguna");
    // Unlike signsSaid, this keeps the written form of the signs, with "no-" before an excluded
    // one.
    EXPECT_EQ(signListText({{{K::kReyes, 2}, true}, {{K::k31}, false}}, Language::kEnglish),
              "reyes=2, no-31");
}

}  // namespace
}  // namespace mus39
