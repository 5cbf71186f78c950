// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The checks of what a user types, shared by the command line, the window and the page so that
// all of them read and refuse the same input: whole numbers, card lists, the rivals' score, and
// our cards against the deck. Each refusal is the one refusal of every face (refusal.h), which
// report/ words. The card classes themselves stay unchecked; this is the gate in front of them.

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "cards/card.h"
#include "cards/refusal.h"
#include "cards/rules.h"

namespace mus39 {

inline constexpr int kMinScore = 0;   // the window's initial text; a valid request
inline constexpr int kMaxScore = 39;  // in a match to 40; maxRivalScore(rules) in any

// The text without the blanks (space, tab, line ends) around it.
std::string_view trimmedBlanks(std::string_view text);

// A whole number in decimal digits with an optional sign, blanks around it allowed; nullopt for
// anything else, an empty text or a number that does not fit Number. The one reader of whole
// numbers of every face.
template <typename Number>
std::optional<Number> parseWhole(std::string_view text) {
    text = trimmedBlanks(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return std::nullopt;
        }
    }
    Number value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc{} || ptr != end) {
        return std::nullopt;
    }
    return value;
}
inline std::optional<int> parseInteger(std::string_view text) {
    return parseWhole<int>(text);
}
// Digits alone, no sign and no blanks: a count or a seed as an address writes it.
bool allDigits(std::string_view text);
template <typename Number>
std::optional<Number> parseDigits(std::string_view text) {
    return allDigits(text) ? parseWhole<Number>(text) : std::nullopt;
}

// A list of card values as typed, separated by commas: "1,4,5,6". A part that is no whole number
// is refused as kNotANumber with its 1-based place (card) and its text; player is the caller's.
std::variant<std::vector<int>, Refusal> parseCardList(std::string_view text, int player = 1);

// The rival's score as typed: a whole number from 0 to one short of the match (0 to 39 in a match
// to 40), blanks around it allowed. A whole number of any length outside the range is refused as
// kScoreOutOfRange (with its text, as it may not fit an int), any other text as kNotANumber. The
// score is the played one: standardScore (rules.h) reads it as the analysis does.
std::variant<int, Refusal> readScore(std::string_view text, const Rules& rules = kStandardRules);
std::optional<Refusal> checkScore(int score, const Rules& rules = kStandardRules);

// A player's values: four card values of the deck (player: 1 or 2).
std::optional<Refusal> checkHand(const std::vector<int>& values, int player,
                                 Reyes reyes = Reyes::kEight);
// The cards of our team must come from one deck.
std::optional<Refusal> checkDeck(const std::vector<Hand>& hands, Reyes reyes = Reyes::kEight);

// Each hand in non-decreasing order: the order every analysis reads them in.
Hand sortedHand(const Hand& hand);
// Four values as a hand, as given (values holds at least four).
Hand handOf(const std::vector<int>& values);

}  // namespace mus39
