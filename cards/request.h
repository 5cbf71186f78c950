// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// Checks of a request as a user types it: eight card values and the rival's score. Shared by the
// command line, the window and the page, so all refuse the same requests; report/ words the
// refusals. The card classes themselves stay unchecked; this is the gate in front of them.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cards/card.h"
#include "cards/rules.h"

namespace mus39 {

inline constexpr int kMinScore = 0;   // the window's initial text; a valid request
inline constexpr int kMaxScore = 39;  // in a match to 40; maxRivalScore(rules) in any

enum class RequestErrorKind {
    kNotAnInteger,     // text: the offending text
    kWrongCardCount,   // player, count
    kIllegalValue,     // player, card (1-based), value
    kTooManyOfValue,   // value, count
    kScoreOutOfRange,  // value; text too when read from a text (it may not fit an int)
};

struct RequestError {
    RequestErrorKind kind{};
    int player = 0;
    int card = 0;
    int value = 0;
    int count = 0;
    std::string text;
};

// A request that passed every check: each hand in non-decreasing order.
struct CheckedRequest {
    Hand player1{};
    Hand player2{};
    int score = 0;
};

// Decimal integer with optional sign, surrounding blanks allowed; nullopt for anything else,
// an empty text or a number that does not fit in an int.
std::optional<int> parseInteger(std::string_view text);

// A list of card values as typed, separated by commas: "1,4,5,6". Fails on the first part that is
// not an integer, naming its 1-based place and its text.
struct CardListError {
    int card = 0;
    std::string text;
};
std::variant<std::vector<int>, CardListError> parseCardList(std::string_view text);

// Each player's values must be four card values of the rules' deck; the eight cards must come
// from one deck; the score, as the players count it, must lie in 0 up to one short of the match
// (0..39 in a match to 40). The first fault found is reported. The score checked stays the
// played one: standardScore (rules.h) reads it as the analysis does.
std::variant<CheckedRequest, RequestError> checkRequest(const std::vector<int>& player1,
                                                        const std::vector<int>& player2, int score,
                                                        const Rules& rules = kStandardRules);
std::optional<RequestError> checkScore(int score, const Rules& rules = kStandardRules);

// The rival's score as typed: a whole number from 0 to one short of the match, blanks around it
// allowed. Anything else is refused: a whole number of any length outside the range as
// kScoreOutOfRange (with its text, as it may not fit an int), any other text as kNotAnInteger.
std::variant<int, RequestError> readScore(std::string_view text,
                                          const Rules& rules = kStandardRules);

}  // namespace mus39
