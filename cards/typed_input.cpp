// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "cards/typed_input.h"

#include <algorithm>
#include <string>

namespace mus39 {
namespace {

// Reads typed cards and scores and checks them, describing a fault as a Refusal with the field,
// and for cards the player and place, that a form can mark. parseCardList and readScore get their
// numbers from parseInteger; readScore also checks the range, while cards are checked in separate
// steps, checkHand for one list and checkDeck for all hands together. checkHand has to accept a
// list before handOf turns it into a Hand, because handOf does not look at the size.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

}  // namespace

// The result is a view into the caller's characters, so it lasts only as long as they do. A text
// of blanks alone comes back empty.
std::string_view trimmedBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool allDigits(std::string_view text) {
    // all_of is true for an empty range; the first test makes an empty text no number, which
    // readScore relies on for a lone sign such as "+".
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The player is only copied into the refusal; neither the number of cards nor their values are
// checked here. "7,,1" is refused at card 2 with an empty text, and a trailing comma likewise
// counts as one more, empty card.
std::variant<std::vector<int>, Refusal> parseCardList(std::string_view text, int player) {
    std::vector<int> values;
    while (true) {
        const std::size_t comma = text.find(',');
        const std::string_view part = text.substr(0, comma);
        const std::optional<int> value = parseInteger(part);
        if (!value) {
            return Refusal{.kind = RefusalKind::kNotANumber,
                           .field = Field::kCard,
                           .player = player,
                           .card = static_cast<int>(values.size()) + 1,
                           .text = std::string(part)};
        }
        values.push_back(*value);
        if (comma == std::string_view::npos) {
            return values;
        }
        text.remove_prefix(comma + 1);
    }
}

std::optional<Refusal> checkScore(int score, const Rules& rules) {
    // The range follows the match: 39 is the highest score in a match to 40, and 29 in one to 30.
    if (!playedScores(rules).holds(score)) {
        return Refusal{.kind = RefusalKind::kScoreOutOfRange,
                       .field = Field::kScore,
                       .value = score,
                       .rules = rules};
    }
    return std::nullopt;
}

std::variant<int, Refusal> readScore(std::string_view text, const Rules& rules) {
    text = trimmedBlanks(text);
    if (const std::optional<int> score = parseInteger(text)) {
        if (auto refusal = checkScore(*score, rules)) {
            // checkScore has only the number; the trimmed text is added so that this refusal
            // carries it like the one below.
            refusal->text = std::string(text);
            return *refusal;
        }
        return *score;
    }
    // A whole number too large for an int is still a number, and out of range.
    std::string_view digits = text;
    // One sign is dropped before the digit test, so "-99999999999" is out of range rather than no
    // number, while "+-5" still fails the test. The value stays 0 in this refusal, as there is no
    // int to give.
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        digits.remove_prefix(1);
    }
    return Refusal{
        .kind = allDigits(digits) ? RefusalKind::kScoreOutOfRange : RefusalKind::kNotANumber,
        .field = Field::kScore,
        .text = std::string(text),
        .rules = rules};
}

std::optional<Refusal> checkHand(const std::vector<int>& values, int player, Reyes reyes) {
    // The size comes first, so a list of three cards is refused for its count even if one of its
    // values is illegal too.
    if (values.size() != 4) {
        return Refusal{.kind = RefusalKind::kWrongCardCount,
                       .field = Field::kPlayer,
                       .player = player,
                       .count = static_cast<int>(values.size())};
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!isDeckValue(values[i], reyes)) {
            // Only the deck is known here, so the rules in the refusal keep the default match.
            return Refusal{.kind = RefusalKind::kIllegalValue,
                           .field = Field::kCard,
                           .player = player,
                           .card = static_cast<int>(i) + 1,
                           .value = values[i],
                           .rules = {.reyes = reyes}};
        }
    }
    return std::nullopt;
}

// Takes any number of hands and adds up each value over all of them, as hands that are legal one
// by one may still ask too much of the deck. Values outside 1 to 12 are not counted, so finding
// them is left to checkHand. The lowest value in excess is the one reported.
std::optional<Refusal> checkDeck(const std::vector<Hand>& hands, Reyes reyes) {
    for (int v = 1; v <= 12; ++v) {
        long held = 0;
        for (const Hand& hand : hands) {
            held += std::count(hand.begin(), hand.end(), v);
        }
        // Holding exactly as many as the deck has is allowed; only one more is refused.
        if (held > deckCount(v, reyes)) {
            return Refusal{.kind = RefusalKind::kTooManyOfValue,
                           .field = Field::kValue,
                           .value = v,
                           .count = static_cast<int>(held),
                           .rules = {.reyes = reyes}};
        }
    }
    return std::nullopt;
}

Hand sortedHand(const Hand& hand) {
    Hand sorted = hand;
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

Hand handOf(const std::vector<int>& values) {
    // Needs at least four values, as the indexing is unchecked. The order is kept as typed;
    // sortedHand gives the sorted copy.
    return {values[0], values[1], values[2], values[3]};
}

}  // namespace mus39
