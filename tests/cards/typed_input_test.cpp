// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <variant>

#include "cards/typed_input.h"
#include "report/words/refusals.h"
#include "report/words/wording.h"
#include "solver/request_text.h"

namespace mus39 {
namespace {

// Checks how typed text becomes a request or a refusal: parseInteger on single strings, then
// readRequest on whole hands with a score, then the sentences that describe writes for a refusal.
// The hand tests share one path: typed() turns numbers back into text, with cardList for the
// cards, and passes the RequestText to readRequest, so a bad number is met by the same reader as a
// good one. What comes back is a variant of Request or Refusal, and each test asserts which one it
// holds before taking it out. The refusals are a table of parameters, each run through one test
// body.
TEST(RequestValidation, ParseInteger) {
    // The whole text must be one number: blanks around it and a single leading sign are accepted,
    // while a blank inside, a second sign, a decimal point or a trailing letter gives nullopt.
    // 99999999999 is above 2,147,483,647, the largest 32-bit int, and must give nullopt rather
    // than a wrapped value.
    const struct {
        const char* text;
        // An optional keeps "0", which reads as the value 0, apart from text that is no number at
        // all.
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
        // The quotes in the failure message make the empty and blank cases visible.
        EXPECT_EQ(parseInteger(c.text), c.value) << '"' << c.text << '"';
    }
}

// Joins the values with commas, so {12, 1, 4, 5} becomes "12,1,4,5" and an empty list an empty
// text. It checks neither how many values there are nor their range, because the refusal cases
// need wrong hands to reach readRequest.
std::string cardList(const std::vector<int>& values) {
    std::string out;
    for (const int v : values) {
        // Only before the first value is the text empty, so the comma goes between values and
        // never at either end.
        if (!out.empty()) {
            out += ',';
        }
        out += std::to_string(v);
    }
    return out;
}

// The request of both hands as typed.
std::variant<Request, Refusal> typed(const std::vector<int>& player1,
                                     const std::vector<int>& player2, int score) {
    RequestText t;
    t.player1 = cardList(player1);
    t.player2 = cardList(player2);
    t.score = std::to_string(score);
    // The position is the same valid one for every call, so a refusal here can only come from the
    // hands or the score.
    t.position = std::string(positionName(Position::kMano));
    return readRequest(t);
}

TEST(RequestValidation, AcceptsEachHandAsWritten) {
    const auto result = typed({12, 1, 4, 5}, {10, 7, 7, 7}, 0);
    // An assertion, not an expectation: std::get on the other alternative would throw and hide the
    // real failure.
    ASSERT_TRUE(std::holds_alternative<Request>(result));
    const auto& request = std::get<Request>(result);
    // The request keeps the cards in the order typed, 12 first; the ascending order 1, 4, 5, 12
    // comes only from sortedHand.
    EXPECT_EQ(request.player1, (Hand{12, 1, 4, 5}));
    EXPECT_EQ(request.player2, (Hand{10, 7, 7, 7}));
    EXPECT_EQ(request.score, 0);
    EXPECT_EQ(sortedHand(request.player1), (Hand{1, 4, 5, 12}));

    // The full range of scores and the largest legal counts of a value.
    for (const int score : {0, 1, 38, 39}) {
        // Two hands of four aces use all eight that the deck holds, so they are the most that can
        // be accepted.
        EXPECT_TRUE(std::holds_alternative<Request>(typed({1, 1, 1, 1}, {1, 1, 1, 1}, score)));
    }
    // Here each player holds all four cards of a value that has only four.
    EXPECT_TRUE(std::holds_alternative<Request>(typed({4, 4, 4, 4}, {5, 5, 5, 5}, 20)));
}

// One refused request and what must be said about it. The hands are vectors rather than Hand so
// that a case can have three or five cards.
struct Refused {
    std::vector<int> player1;
    std::vector<int> player2;
    int score;
    RefusalKind kind;
    const char* english;
    const char* spanish;
};

// The fixture holds no state; it only carries the Refused parameter to the test body.
class RequestRefusals : public ::testing::TestWithParam<Refused> {};

TEST_P(RequestRefusals, NamesTheFaultAndWhatIsAccepted) {
    const Refused& r = GetParam();
    const auto result = typed(r.player1, r.player2, r.score);
    ASSERT_TRUE(std::holds_alternative<Refusal>(result));
    const auto& refusal = std::get<Refusal>(result);
    EXPECT_EQ(refusal.kind, r.kind);
    // The whole sentence is compared, so a change of wording in either language has to be made in
    // the table too.
    EXPECT_EQ(describe(refusal, Language::kEnglish, Source::kCommand), r.english);
    EXPECT_EQ(describe(refusal, Language::kSpanish, Source::kCommand), r.spanish);
}

// Each case breaks one rule only, so the table does not fix which fault is named first when there
// are several. Cards are counted from 1: the 2 in {1, 4, 2, 5} is card 3. The value 2 also gets
// the hint about twos and threes, which 13, 0 and -7 do not. Four 4s against one more make five,
// over the four in the deck. The scores 40 and -1 lie just outside 0 to 39.
INSTANTIATE_TEST_SUITE_P(
    RequestValidation, RequestRefusals,
    ::testing::Values(
        Refused{{1, 4, 2, 5},
                {1, 1, 1, 1},
                0,
                RefusalKind::kIllegalValue,
                "card 3 of player 1 is 2, which is not a card value; accepted values are 1, 4, 5, "
                "6, 7, 10, 11 and 12 (with 8 reyes a two is written 1 and a three 12)",
                "La carta 3 del jugador 1 vale 2, que no es un valor de carta; los valores "
                "admitidos son 1, 4, 5, 6, 7, 10, 11 y 12 (con 8 reyes, un dos se escribe 1 y un "
                "tres 12)."},
        Refused{{1, 1, 1, 1},
                {13, 4, 5, 6},
                0,
                RefusalKind::kIllegalValue,
                "card 1 of player 2 is 13, which is not a card value; accepted values are 1, 4, 5, "
                "6, 7, 10, 11 and 12",
                "La carta 1 del jugador 2 vale 13, que no es un valor de carta; los valores "
                "admitidos son 1, 4, 5, 6, 7, 10, 11 y 12."},
        Refused{{0, 4, 5, 6},
                {1, 1, 1, 1},
                0,
                RefusalKind::kIllegalValue,
                "card 1 of player 1 is 0, which is not a card value; accepted values are 1, 4, 5, "
                "6, 7, 10, 11 and 12",
                "La carta 1 del jugador 1 vale 0, que no es un valor de carta; los valores "
                "admitidos son 1, 4, 5, 6, 7, 10, 11 y 12."},
        Refused{{4, 5, 6, -7},
                {1, 1, 1, 1},
                0,
                RefusalKind::kIllegalValue,
                "card 4 of player 1 is -7, which is not a card value; accepted values are 1, 4, 5, "
                "6, 7, 10, 11 and 12",
                "La carta 4 del jugador 1 vale -7, que no es un valor de carta; los valores "
                "admitidos son 1, 4, 5, 6, 7, 10, 11 y 12."},
        Refused{{4, 4, 4, 4},
                {4, 5, 6, 7},
                0,
                RefusalKind::kTooManyOfValue,
                "the two players hold five 4s but the deck has only four; it holds eight aces "
                "(with the twos), eight kings (with the threes) and four of every other card",
                "Los dos jugadores tienen cinco cuatros y la baraja solo tiene cuatro; tiene ocho "
                "ases (con los doses), ocho reyes (con los treses) y cuatro de cada una de las "
                "demás cartas."},
        Refused{{10, 10, 10, 10},
                {1, 10, 11, 12},
                0,
                RefusalKind::kTooManyOfValue,
                "the two players hold five jacks but the deck has only four; it holds eight aces "
                "(with the twos), eight kings (with the threes) and four of every other card",
                "Los dos jugadores tienen cinco sotas y la baraja solo tiene cuatro; tiene ocho "
                "ases (con los doses), ocho reyes (con los treses) y cuatro de cada una de las "
                "demás cartas."},
        Refused{{1, 4, 5},
                {1, 1, 1, 1},
                0,
                RefusalKind::kWrongCardCount,
                "player 1 has 3 card values; each player needs exactly 4",
                "El jugador 1 tiene 3 cartas; cada jugador debe tener exactamente 4 cartas."},
        Refused{{1, 4, 5, 6},
                {1, 1, 1, 1, 1},
                0,
                RefusalKind::kWrongCardCount,
                "player 2 has 5 card values; each player needs exactly 4",
                "El jugador 2 tiene 5 cartas; cada jugador debe tener exactamente 4 cartas."},
        Refused{{1, 4, 5, 6},
                {7, 10, 11, 12},
                40,
                RefusalKind::kScoreOutOfRange,
                "rival score 40 is out of range; accepted scores are 0 to 39",
                "Los tantos del rival son 40, fuera de rango; se admiten de 0 a 39."},
        Refused{{1, 4, 5, 6},
                {7, 10, 11, 12},
                -1,
                RefusalKind::kScoreOutOfRange,
                "rival score -1 is out of range; accepted scores are 0 to 39",
                "Los tantos del rival son -1, fuera de rango; se admiten de 0 a 39."}));

TEST(RequestValidation, ConversionMessage) {
    // Built by hand, without the reader, because only the wording is tested; the members not named
    // keep their defaults.
    const Refusal refusal{.kind = RefusalKind::kNotANumber, .text = "abc"};
    // For this kind and source the sentence is the same in both languages, so Spanish too expects
    // the English text.
    EXPECT_EQ(describe(refusal, Language::kSpanish, Source::kWindow),
              "'abc' is not a valid integer value");
    EXPECT_EQ(describe(refusal, Language::kEnglish, Source::kWindow),
              "'abc' is not a valid integer value");
}

}  // namespace
}  // namespace mus39
