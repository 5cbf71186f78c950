// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <variant>

#include "cards/request.h"
#include "report/words/refusals.h"
#include "report/words/wording.h"

namespace mus39 {
namespace {

// The whole text must be one decimal integer. Blanks around it and a single leading sign are
// accepted, but a number followed by anything else is refused, so "4a" does not read as 4. A
// number too large for int gives no value instead of a wrapped or clamped one.
TEST(RequestValidation, ParseInteger) {
    const struct {
        const char* text;
        // An empty optional keeps a failed parse apart from the valid result 0.
        std::optional<int> value;
    } cases[] = {
        {"0", 0},
        {"12", 12},
        {" 7", 7},
        {"7 ", 7},
        {"+5", 5},
        {"-3", -3},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"abc", std::nullopt},
        {"1.5", std::nullopt},
        {"4a", std::nullopt},
        {"+-4", std::nullopt},
        {"--4", std::nullopt},
        {"99999999999", std::nullopt},
        {"0x10", std::nullopt},
        {"1 2", std::nullopt},
    };
    for (const auto& c : cases) {
        // The quotes in the failure message make the empty and blank inputs visible.
        EXPECT_EQ(parseInteger(c.text), c.value) << '"' << c.text << '"';
    }
}

// Sorting stays within each hand, so the cards never move between players. The order matters
// later: the special juego is recognised only when stored as 7, 7, 7, 10, and 10, 7, 7, 7 would be
// valued as a plain 31.
TEST(RequestValidation, AcceptsAndSortsEachHand) {
    const auto result = checkRequest({12, 1, 4, 5}, {10, 7, 7, 7}, 0);
    // checkRequest returns either a CheckedRequest or a RequestError. Asserting the alternative
    // first ends the test with a clear failure, where std::get on the wrong one would throw.
    ASSERT_TRUE(std::holds_alternative<CheckedRequest>(result));
    const auto& request = std::get<CheckedRequest>(result);
    EXPECT_EQ(request.player1, (Hand{1, 4, 5, 12}));
    EXPECT_EQ(request.player2, (Hand{7, 7, 7, 10}));
    EXPECT_EQ(request.score, 0);

    // The full range of scores and the largest legal counts of a value.
    for (const int score : {0, 1, 38, 39}) {
        // Both players together hold all eight 1s, the most the deck allows; a ninth cannot even
        // be written with two hands of four.
        EXPECT_TRUE(std::holds_alternative<CheckedRequest>(
            checkRequest({1, 1, 1, 1}, {1, 1, 1, 1}, score)));
    }
    // Uses up all four 4s and all four 5s, so the limit itself is accepted and only a fifth card
    // of such a value is refused.
    EXPECT_TRUE(
        std::holds_alternative<CheckedRequest>(checkRequest({4, 4, 4, 4}, {5, 5, 5, 5}, 20)));
}

// One refused request with the error expected for it. Each row holds a single fault, so the table
// does not settle which error wins when a request has several.
struct Refusal {
    // Vectors and not Hand, because the rows include hands of three and five cards.
    std::vector<int> player1;
    std::vector<int> player2;
    // The rival's score, accepted from 0 to 39; the rows try both neighbours, -1 and 40.
    int score;
    RequestErrorKind kind;
    // Both messages are compared in full, so a change of wording must be made here too. The
    // English ones are fragments without capital or full stop, the Spanish ones whole sentences.
    const char* english;
    const char* spanish;
};

// Needs no members: the fixture only hands one Refusal at a time to the TEST_P body through
// GetParam().
class RequestRefusals : public ::testing::TestWithParam<Refusal> {};

TEST_P(RequestRefusals, NamesTheFaultAndWhatIsAccepted) {
    const Refusal& r = GetParam();
    // The hands go in unsorted, and the card number in the message counts from 1 in the order
    // given: in 1, 4, 2, 5 the 2 is card 3, though sorting would make it card 2.
    const auto result = checkRequest(r.player1, r.player2, r.score);
    ASSERT_TRUE(std::holds_alternative<RequestError>(result));
    const auto& error = std::get<RequestError>(result);
    EXPECT_EQ(error.kind, r.kind);
    EXPECT_EQ(describe(error, Language::kEnglish), r.english);
    EXPECT_EQ(describe(error, Language::kSpanish), r.spanish);
}

// The illegal values cover a gap between legal ones (2), zero, a negative and one above the top.
// Copies are counted over both hands: 4, 4, 4, 4 is legal alone, but with the 4 in 4, 5, 6, 7 it
// makes five against a limit of four.
INSTANTIATE_TEST_SUITE_P(
    RequestValidation, RequestRefusals,
    ::testing::Values(
        Refusal{{1, 4, 2, 5},
                {1, 1, 1, 1},
                0,
                RequestErrorKind::kIllegalValue,
                "card 3 of player 1 is 2, which is not a card value; accepted values are 1, 4, 5, "
                "6, 7, 10, 11 and 12",
                "La carta 3 del jugador 1 vale 2, que no es un valor de carta; los valores "
                "admitidos son 1, 4, 5, 6, 7, 10, 11 y 12."},
        Refusal{{1, 1, 1, 1},
                {13, 4, 5, 6},
                0,
                RequestErrorKind::kIllegalValue,
                "card 1 of player 2 is 13, which is not a card value; accepted values are 1, 4, 5, "
                "6, 7, 10, 11 and 12",
                "La carta 1 del jugador 2 vale 13, que no es un valor de carta; los valores "
                "admitidos son 1, 4, 5, 6, 7, 10, 11 y 12."},
        Refusal{{0, 4, 5, 6},
                {1, 1, 1, 1},
                0,
                RequestErrorKind::kIllegalValue,
                "card 1 of player 1 is 0, which is not a card value; accepted values are 1, 4, 5, "
                "6, 7, 10, 11 and 12",
                "La carta 1 del jugador 1 vale 0, que no es un valor de carta; los valores "
                "admitidos son 1, 4, 5, 6, 7, 10, 11 y 12."},
        Refusal{{4, 5, 6, -7},
                {1, 1, 1, 1},
                0,
                RequestErrorKind::kIllegalValue,
                "card 4 of player 1 is -7, which is not a card value; accepted values are 1, 4, 5, "
                "6, 7, 10, 11 and 12",
                "La carta 4 del jugador 1 vale -7, que no es un valor de carta; los valores "
                "admitidos son 1, 4, 5, 6, 7, 10, 11 y 12."},
        Refusal{{4, 4, 4, 4},
                {4, 5, 6, 7},
                0,
                RequestErrorKind::kTooManyOfValue,
                "the two players hold five 4s but the deck has only four; it holds eight aces "
                "(with the twos), eight kings (with the threes) and four of every other card",
                "Los dos jugadores tienen cinco cuatros y la baraja solo tiene cuatro; tiene ocho "
                "ases (con los doses), ocho reyes (con los treses) y cuatro de cada una de las "
                "demás cartas."},
        Refusal{{10, 10, 10, 10},
                {1, 10, 11, 12},
                0,
                RequestErrorKind::kTooManyOfValue,
                "the two players hold five jacks but the deck has only four; it holds eight aces "
                "(with the twos), eight kings (with the threes) and four of every other card",
                "Los dos jugadores tienen cinco sotas y la baraja solo tiene cuatro; tiene ocho "
                "ases (con los doses), ocho reyes (con los treses) y cuatro de cada una de las "
                "demás cartas."},
        Refusal{{1, 4, 5},
                {1, 1, 1, 1},
                0,
                RequestErrorKind::kWrongCardCount,
                "player 1 has 3 card values; each player needs exactly 4",
                "El jugador 1 tiene 3 cartas; cada jugador debe tener exactamente 4 cartas."},
        Refusal{{1, 4, 5, 6},
                {1, 1, 1, 1, 1},
                0,
                RequestErrorKind::kWrongCardCount,
                "player 2 has 5 card values; each player needs exactly 4",
                "El jugador 2 tiene 5 cartas; cada jugador debe tener exactamente 4 cartas."},
        Refusal{{1, 4, 5, 6},
                {7, 10, 11, 12},
                40,
                RequestErrorKind::kScoreOutOfRange,
                "rival score 40 is out of range; accepted scores are 0 to 39",
                "Los tantos del rival son 40, fuera de rango; se admiten de 0 a 39."},
        Refusal{{1, 4, 5, 6},
                {7, 10, 11, 12},
                -1,
                RequestErrorKind::kScoreOutOfRange,
                "rival score -1 is out of range; accepted scores are 0 to 39",
                "Los tantos del rival son -1, fuera de rango; se admiten de 0 a 39."}));

TEST(RequestValidation, ConversionMessage) {
    // Built by hand because checkRequest takes integers already converted and so cannot meet text
    // like "abc". The message quotes that text, so this kind of error has to carry it.
    const RequestError error{.kind = RequestErrorKind::kNotAnInteger, .text = "abc"};
    EXPECT_EQ(describe(error, Language::kSpanish), "'abc' is not a valid integer value");
    EXPECT_EQ(describe(error, Language::kEnglish), "'abc' is not a valid integer value");
}

}  // namespace
}  // namespace mus39
