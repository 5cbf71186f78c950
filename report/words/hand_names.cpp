// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "report/words/hand_names.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "cards/lances.h"
#include "report/words/wording.h"

namespace mus39 {
namespace {

// Puts hands, counts of cards, pares and juego into words of the chosen language. Card values go
// through one table to their singular and plural messages, and repeated cards are joined to a
// count word. Pares and juego arrive as single numbers, which are taken apart by division, so
// these constants must agree with the way those values are computed.
constexpr int kValueJuegoReal = 10000;  // three 7s and a 10
// 31 and 32 stand outside the rule of points x 10, which puts them above 40 at 400; dividing 420
// by 10 would read 42.
constexpr int kValueJuego31 = 420;
constexpr int kValueJuego32 = 410;
constexpr int kDuplesFrom = 10000;  // valuePares / 10: high pair x 10000 + low pair
constexpr int kMediasFrom = 100;    // valuePares / 10: value x 100

struct CardMessages {
    int value;
    Msg one;
    Msg many;
};

// Every value of either deck: with 4 reyes, 2 and 3 too.
constexpr CardMessages kCards[] = {
    {1, Msg::kCardOne1, Msg::kCardMany1},    {2, Msg::kCardOne2, Msg::kCardMany2},
    {3, Msg::kCardOne3, Msg::kCardMany3},    {4, Msg::kCardOne4, Msg::kCardMany4},
    {5, Msg::kCardOne5, Msg::kCardMany5},    {6, Msg::kCardOne6, Msg::kCardMany6},
    {7, Msg::kCardOne7, Msg::kCardMany7},    {10, Msg::kCardOne10, Msg::kCardMany10},
    {11, Msg::kCardOne11, Msg::kCardMany11}, {12, Msg::kCardOne12, Msg::kCardMany12},
};

// The reference points into the constant table and stays valid. A value outside it, such as 8 or
// 9, throws.
const CardMessages& cardMessages(int value) {
    for (const CardMessages& c : kCards) {
        if (c.value == value) {
            return c;
        }
    }
    throw std::invalid_argument("no card has the value " + std::to_string(value));
}

std::string many(int value, Language language) {
    return std::string(text(language, cardMessages(value).many));
}

Msg countMessage(int n) {
    static constexpr Msg kCounts[] = {Msg::kCount2, Msg::kCount3, Msg::kCount4, Msg::kCount5,
                                      Msg::kCount6, Msg::kCount7, Msg::kCount8};
    // Keeps the index within the seven entries, 0 to 6; a single card has its own message and
    // needs no count.
    if (n < 2 || n > 8) {
        throw std::invalid_argument("no count word for " + std::to_string(n));
    }
    return kCounts[static_cast<std::size_t>(n - 2)];
}

}  // namespace

std::string countWord(int count, Language language) {
    return std::string(text(language, countMessage(count)));
}

std::string cardCount(int count, int value, Language language) {
    // The count is at least 2, or countWord() throws, so the plural always fits. The temporary
    // strings live until say() returns.
    return say(language, Msg::kCountOf, {countWord(count, language), many(value, language)});
}

std::string handName(const Hand& hand, NameOrder order, Language language) {
    Hand sorted = hand;
    // Sorting brings equal values together, which the counting of runs below relies on; the
    // caller's hand is untouched.
    std::sort(sorted.begin(), sorted.end());
    if (order == NameOrder::kHighFirst) {
        std::reverse(sorted.begin(), sorted.end());
    }
    std::vector<std::string> parts;
    // The step is the length of the run: 12 12 7 4 gives runs of 2, 1 and 1, hence three parts.
    for (std::size_t i = 0; i < sorted.size();) {
        std::size_t n = 1;
        while (i + n < sorted.size() && sorted[i + n] == sorted[i]) {
            ++n;
        }
        const CardMessages& c = cardMessages(sorted[i]);
        parts.push_back(n == 1 ? std::string(text(language, c.one))
                               : say(language, Msg::kCountOf,
                                     {text(language, countMessage(static_cast<int>(n))),
                                      text(language, c.many)}));
        i += n;
    }
    return joinedList(parts, language);
}

std::string paresName(int v, Language language) {
    // A value that is no multiple of ten is refused, since the division would drop its last digit
    // and name other pares.
    if (!holdsPares(v) || v % 10 != 0) {
        throw std::invalid_argument("no pares has the value " + std::to_string(v));
    }
    const int n = v / 10;
    // The largest form is tested first, as the smaller bounds would accept it too. 1200040 gives n
    // = 120004, so high is 12 and low is 4.
    if (n >= kDuplesFrom) {  // the higher pair, then the lower
        const int high = n / kDuplesFrom;
        const int low = n % kDuplesFrom;
        if (high == low) {
            return say(language, Msg::kDuplesSame, {many(high, language)});
        }
        return say(language, Msg::kDuples, {many(high, language), many(low, language)});
    }
    // 12000 gives n = 1200, medias of 12; a pair of 12 is 120 and leaves n = 12, the card itself.
    if (n >= kMediasFrom) {
        return say(language, Msg::kMedias, {many(n / kMediasFrom, language)});
    }
    return say(language, Msg::kPair, {many(n, language)});
}

std::string juegoName(int v, Language language) {
    // Tested before the division below, which would turn 10000 into 1000 points.
    if (v == kValueJuegoReal) {
        return std::string(text(language, Msg::kJuegoReal));
    }
    // Without juego the value is points x 10: 300 is a punto of 30.
    if (!holdsJuego(v)) {
        return say(language, Msg::kPuntoOf, {std::to_string(v / 10)});
    }
    const int points = v == kValueJuego31 ? 31 : v == kValueJuego32 ? 32 : v / 10;
    return std::to_string(points);
}

}  // namespace mus39
