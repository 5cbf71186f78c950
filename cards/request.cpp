#include "cards/request.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace mus39 {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::optional<RequestError> checkHand(const std::vector<int>& values, int player) {
    if (values.size() != 4) {
        return RequestError{.kind = RequestErrorKind::kWrongCardCount,
                            .player = player,
                            .count = static_cast<int>(values.size())};
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!isLegalValue(values[i])) {
            return RequestError{.kind = RequestErrorKind::kIllegalValue,
                                .player = player,
                                .card = static_cast<int>(i) + 1,
                                .value = values[i]};
        }
    }
    return std::nullopt;
}

Hand sortedHand(const std::vector<int>& values) {
    Hand hand{values[0], values[1], values[2], values[3]};
    std::sort(hand.begin(), hand.end());
    return hand;
}

std::string format(const char* pattern, auto... args) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, pattern, args...);
    return buffer;
}

}  // namespace

std::optional<int> parseInteger(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return std::nullopt;
        }
    }
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc{} || ptr != end) {
        return std::nullopt;
    }
    return value;
}

std::optional<RequestError> checkScore(int score) {
    if (score < kMinScore || score > kMaxScore) {
        return RequestError{.kind = RequestErrorKind::kScoreOutOfRange, .value = score};
    }
    return std::nullopt;
}

std::variant<CheckedRequest, RequestError> checkRequest(const std::vector<int>& player1,
                                                        const std::vector<int>& player2,
                                                        int score) {
    if (auto error = checkHand(player1, 1)) {
        return *error;
    }
    if (auto error = checkHand(player2, 2)) {
        return *error;
    }
    const CheckedRequest request{sortedHand(player1), sortedHand(player2), score};
    for (const int v : kLegalValues) {
        const auto held = std::count(request.player1.begin(), request.player1.end(), v) +
                          std::count(request.player2.begin(), request.player2.end(), v);
        if (held > fullDeckCount(v)) {
            return RequestError{.kind = RequestErrorKind::kTooManyOfValue,
                                .value = v,
                                .count = static_cast<int>(held)};
        }
    }
    if (auto error = checkScore(score)) {
        return *error;
    }
    return request;
}

std::string describe(const RequestError& e, Language language) {
    const bool es = language == Language::kSpanish;
    switch (e.kind) {
        case RequestErrorKind::kNotAnInteger:
            // The toolkit's own conversion message, the same in both languages.
            return "'" + e.text + "' is not a valid integer value";
        case RequestErrorKind::kWrongCardCount:
            return es ? format(
                            "El jugador %d tiene %d cartas; cada jugador debe tener exactamente "
                            "4 cartas.",
                            e.player, e.count)
                      : format("player %d has %d card values; each player needs exactly 4",
                               e.player, e.count);
        case RequestErrorKind::kIllegalValue:
            return es ? format(
                            "La carta %d del jugador %d vale %d, que no es un valor de carta; "
                            "los valores admitidos son 1, 4, 5, 6, 7, 10, 11 y 12.",
                            e.card, e.player, e.value)
                      : format(
                            "card %d of player %d is %d, which is not a card value; accepted "
                            "values are 1, 4, 5, 6, 7, 10, 11 and 12",
                            e.card, e.player, e.value);
        case RequestErrorKind::kTooManyOfValue:
            return es ? format(
                            "Los dos jugadores tienen %d cartas de valor %d y la baraja solo "
                            "tiene %d; hay 8 cartas de los valores 1 y 12 y 4 de cada uno de "
                            "los demás.",
                            e.count, e.value, fullDeckCount(e.value))
                      : format(
                            "the two players hold %d cards of value %d but the deck has only "
                            "%d; it holds 8 cards of values 1 and 12 and 4 of every other value",
                            e.count, e.value, fullDeckCount(e.value));
        case RequestErrorKind::kScoreOutOfRange:
            return es ? format("Los tantos del rival son %d, fuera de rango; se admiten de 0 a 39.",
                               e.value)
                      : format("rival score %d is out of range; accepted scores are 0 to 39",
                               e.value);
    }
    return {};
}

}  // namespace mus39
