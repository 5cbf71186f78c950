// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "cards/request.h"

#include <algorithm>
#include <charconv>

namespace mus39 {
namespace {

// Turns typed cards and a typed score into numbers and checks them against the deck and match in
// force, reporting a fault as a returned value. parseCardList and readScore both read numbers
// through parseInteger; checkRequest takes lists already read and checks each hand, then the deck
// both hands share, then the score, stopping at the first fault. The functions share no state, but
// a list must pass checkHand before it reaches sortedHand, which reads four elements without
// looking at the size.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::optional<RequestError> checkHand(const std::vector<int>& values, int player, Reyes reyes) {
    if (values.size() != 4) {
        return RequestError{.kind = RequestErrorKind::kWrongCardCount,
                            .player = player,
                            .count = static_cast<int>(values.size())};
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        // The leftmost bad value is the one reported, with its place counted from 1: a fault at i
        // = 2 is card 3.
        if (!isDeckValue(values[i], reyes)) {
            return RequestError{.kind = RequestErrorKind::kIllegalValue,
                                .player = player,
                                .card = static_cast<int>(i) + 1,
                                .value = values[i]};
        }
    }
    return std::nullopt;
}

Hand sortedHand(const std::vector<int>& values) {
    // Needs at least four values, as the indexing is unchecked; checkRequest calls this only after
    // checkHand has accepted the size.
    Hand hand{values[0], values[1], values[2], values[3]};
    std::sort(hand.begin(), hand.end());
    return hand;
}

}  // namespace

std::optional<int> parseInteger(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    // from_chars takes a leading '-' but no '+', so the plus is removed by hand. Without the test
    // for a following '-', "+-5" would read as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return std::nullopt;
        }
    }
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The end pointer must be reached, or "4x" would pass as 4. A number too large for an int sets
    // ec, and a lone '+' is empty by now.
    if (text.empty() || ec != std::errc{} || ptr != end) {
        return std::nullopt;
    }
    return value;
}

std::variant<std::vector<int>, CardListError> parseCardList(std::string_view text) {
    std::vector<int> values;
    while (true) {
        const std::size_t comma = text.find(',');
        // Without a comma, find gives npos and substr takes all that is left, so the last part
        // needs no case of its own.
        const std::string_view part = text.substr(0, comma);
        const std::optional<int> value = parseInteger(part);
        if (!value) {
            return CardListError{static_cast<int>(values.size()) + 1, std::string(part)};
        }
        values.push_back(*value);
        if (comma == std::string_view::npos) {
            return values;
        }
        // A trailing comma leaves an empty text that still goes round once more: "1,4," fails at
        // card 3 with an empty part.
        text.remove_prefix(comma + 1);
    }
}

std::optional<RequestError> checkScore(int score, const Rules& rules) {
    if (!playedScores(rules).holds(score)) {
        return RequestError{.kind = RequestErrorKind::kScoreOutOfRange, .value = score};
    }
    return std::nullopt;
}

std::variant<int, RequestError> readScore(std::string_view text, const Rules& rules) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    if (const std::optional<int> score = parseInteger(text)) {
        if (auto error = checkScore(*score, rules)) {
            // checkScore knows only the number, so the typed text is added here.
            error->text = std::string(text);
            return *error;
        }
        return *score;
    }
    // A whole number too large for an int is still a number, and out of range.
    std::string_view digits = text;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        digits.remove_prefix(1);
    }
    // all_of is true for an empty range, so the emptiness test keeps "" and "+" from counting as
    // numbers. "-99999999999" is whole and so out of range; the error's value stays 0, and only
    // its text shows the number.
    const bool whole = !digits.empty() && std::all_of(digits.begin(), digits.end(),
                                                      [](char c) { return c >= '0' && c <= '9'; });
    return RequestError{
        .kind = whole ? RequestErrorKind::kScoreOutOfRange : RequestErrorKind::kNotAnInteger,
        .text = std::string(text)};
}

std::variant<CheckedRequest, RequestError> checkRequest(const std::vector<int>& player1,
                                                        const std::vector<int>& player2, int score,
                                                        const Rules& rules) {
    if (auto error = checkHand(player1, 1, rules.reyes)) {
        return *error;
    }
    if (auto error = checkHand(player2, 2, rules.reyes)) {
        return *error;
    }
    const CheckedRequest request{sortedHand(player1), sortedHand(player2), score};
    // Two hands can each be legal and still not fit one deck: with 4 reyes, 4,4,4,4 and 4,5,6,7
    // hold five fours out of four. Counting upwards reports the lowest value in excess.
    for (int v = 1; v <= 12; ++v) {
        const auto held = std::count(request.player1.begin(), request.player1.end(), v) +
                          std::count(request.player2.begin(), request.player2.end(), v);
        if (held > deckCount(v, rules.reyes)) {
            return RequestError{.kind = RequestErrorKind::kTooManyOfValue,
                                .value = v,
                                .count = static_cast<int>(held)};
        }
    }
    if (auto error = checkScore(score, rules)) {
        return *error;
    }
    return request;
}

}  // namespace mus39
