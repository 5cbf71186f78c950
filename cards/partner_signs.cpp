// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "cards/partner_signs.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "cards/lances.h"

namespace mus39 {
namespace {

// Turns the text of a sign into a value and back, and tests hands against those values. parseSign
// and parseSignTest trim their text and pass it to parseName, which looks the name up in kNames;
// signText reads the same table in the other direction, so the two forms agree. holdsSign gives
// each kind its meaning in cards, passes compares that result with what a test requires, and
// passesAll joins the tests of a list. Nothing is kept between calls.
struct SignName {
    SignKind kind;
    std::string_view name;
    // True for the kinds written with "=K". parseName goes by this flag, but signText and
    // everySign name the counted kinds themselves, so a new counted kind has to be added in all
    // three places.
    bool counted;
};

// The names must be lower case, because named() compares them exactly with text that parseName has
// lowered.
constexpr std::array<SignName, 10> kNames{{
    {SignKind::kReyes, "reyes", true},
    {SignKind::kAses, "ases", true},
    {SignKind::kPares, "pares", false},
    {SignKind::kMedias, "medias", false},
    {SignKind::kDuples, "duples", false},
    {SignKind::kJuego, "juego", false},
    {SignKind::k31, "31", false},
    {SignKind::k30, "30", false},
    {SignKind::k29, "29", false},
    {SignKind::kCiego, "ciego", false},
}};

constexpr std::string_view kExcludedPrefix = "no-";

// The result is a view into the caller's text, not a copy, so it must not outlive that text. A
// text of blanks alone becomes an empty view.
std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::string lowered(std::string_view text) {
    std::string s(text);
    for (char& c : s) {
        // std::tolower is undefined for negative values other than EOF, and a plain char may be
        // negative; hence the step through unsigned char.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return s;
}

// The pointer leads into the static table and stays valid; nullptr means that no name matches in
// full.
const SignName* named(std::string_view name) {
    for (const SignName& n : kNames) {
        if (n.name == name) {
            return &n;
        }
    }
    return nullptr;
}

std::string_view nameOf(SignKind kind) {
    for (const SignName& n : kNames) {
        if (n.kind == kind) {
            return n.name;
        }
    }
    return {};
}

int countOf(const Hand& hand, int value) {
    return static_cast<int>(std::count(hand.begin(), hand.end(), value));
}

int points(const Hand& hand) {
    int sum = 0;
    for (const int v : hand) {
        sum += cardPoints(v);
    }
    return sum;
}

// A sign's name and count; given is trimmed.
std::variant<Sign, SignError> parseName(std::string_view given) {
    const std::string s = lowered(given);
    if (s.empty()) {
        return SignError{.kind = SignErrorKind::kEmpty};
    }
    const std::size_t equals = s.find('=');
    // Without "=", equals is npos and substr takes the whole text. For "reyes=2" equals is 5, so
    // name is "reyes" and the digits further down are "2". Both views point into s, while errors
    // quote the text as given, with its own letter case.
    const std::string_view name = std::string_view(s).substr(0, equals);
    const SignName* sign = named(name);
    if (sign == nullptr) {
        return SignError{.kind = SignErrorKind::kUnknown, .text = std::string(given)};
    }
    if (!sign->counted) {
        // The "=" alone is enough to refuse: "juego=" fails here just as "juego=1" does.
        if (equals != std::string::npos) {
            return SignError{.kind = SignErrorKind::kUnexpectedCount, .text = std::string(given)};
        }
        return Sign{.kind = sign->kind};
    }
    if (equals == std::string::npos) {
        return SignError{.kind = SignErrorKind::kMissingCount, .text = std::string(given)};
    }
    const std::string_view digits = std::string_view(s).substr(equals + 1);
    // Nine digits at most keep the sum below within an int, since 999999999 still fits. Signs and
    // inner blanks are not digits, so "reyes=+2" and "reyes= 2" fail too.
    if (digits.empty() || digits.size() > 9 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return SignError{.kind = SignErrorKind::kCountNotANumber, .text = std::string(given)};
    }
    int count = 0;
    for (const char c : digits) {
        count = 10 * count + (c - '0');
    }
    // Digits cannot make a negative number, so the upper bound is the one to test. "ases=5" is
    // refused with count 5; "ases=04" is read as 4.
    if (count > kMaxSignCount) {
        return SignError{
            .kind = SignErrorKind::kCountOutOfRange, .text = std::string(given), .count = count};
    }
    return Sign{.kind = sign->kind, .count = count};
}

}  // namespace

std::variant<Sign, SignError> parseSign(std::string_view text) {
    const std::string_view given = trimmed(text);
    auto parsed = parseName(given);
    // "no-juego" where only a required sign goes: say so rather than "unknown sign".
    if (std::holds_alternative<SignError>(parsed) &&
        lowered(given.substr(0, kExcludedPrefix.size())) == kExcludedPrefix &&
        std::holds_alternative<Sign>(parseName(given.substr(kExcludedPrefix.size())))) {
        // What follows the prefix must be a valid sign itself: "no-juego" ends here, while
        // "no-foo" keeps the kUnknown of the first parse. The prefix is compared before the rest
        // is cut off, because substr throws when its start lies beyond the end of the text.
        return SignError{.kind = SignErrorKind::kExcludedNotValid, .text = std::string(given)};
    }
    return parsed;
}

std::variant<SignTest, SignError> parseSignTest(std::string_view text) {
    const std::string_view given = trimmed(text);
    const bool excluded = lowered(given.substr(0, kExcludedPrefix.size())) == kExcludedPrefix;
    const auto parsed = parseName(excluded ? given.substr(kExcludedPrefix.size()) : given);
    if (const auto* error = std::get_if<SignError>(&parsed)) {
        SignError e = *error;
        // parseName saw the text without its "no-", so the error gets the full text back: "no-foo"
        // is reported as "no-foo", not as "foo".
        e.text = std::string(given);
        return e;
    }
    return SignTest{.sign = std::get<Sign>(parsed), .required = !excluded};
}

std::vector<Sign> everySign() {
    std::vector<Sign> all;
    for (const SignKind kind : {SignKind::kReyes, SignKind::kAses}) {
        for (int count = 0; count <= kMaxSignCount; ++count) {
            all.push_back({kind, count});
        }
    }
    for (const SignKind kind :
         {SignKind::kPares, SignKind::kMedias, SignKind::kDuples, SignKind::kJuego, SignKind::k31,
          SignKind::k30, SignKind::k29, SignKind::kCiego}) {
        // The count stays 0, as parseName leaves it for these kinds; operator== compares counts
        // too, so another number would make equal signs differ.
        all.push_back({kind, 0});
    }
    return all;
}

std::string signText(const Sign& sign) {
    std::string text(nameOf(sign.kind));
    if (sign.kind == SignKind::kReyes || sign.kind == SignKind::kAses) {
        text += '=' + std::to_string(sign.count);
    }
    return text;
}

std::string signTestText(const SignTest& test) {
    return (test.required ? "" : std::string(kExcludedPrefix)) + signText(test.sign);
}

bool holdsSign(const Hand& hand, const Sign& sign) {
    // The hand may come in any order; the lance functions below get a sorted copy and the caller's
    // hand stays as it is.
    Hand sorted = hand;
    std::sort(sorted.begin(), sorted.end());
    const bool pares = holdsPares(valuePares(sorted));
    const bool juego = holdsJuego(valueJuego(sorted));
    switch (sign.kind) {
        case SignKind::kReyes:
            return countOf(sorted, 12) == sign.count;
        case SignKind::kAses:
            return countOf(sorted, 1) == sign.count;
        case SignKind::kPares:
            return pares;
        case SignKind::kMedias:
            return tantosPares(sorted) == 2;
        case SignKind::kDuples:
            return tantosPares(sorted) == 3;
        case SignKind::kJuego:
            return juego;
        case SignKind::k31:
            return points(sorted) == 31;
        case SignKind::k30:
            return points(sorted) == 30;
        case SignKind::k29:
            return points(sorted) == 29;
        case SignKind::kCiego:
            // Built from the same two flags as the pares and juego cases, so a hand is ciego
            // exactly when it shows neither of them.
            return !pares && !juego;
    }
    return false;
}

bool passes(const Hand& hand, const SignTest& test) {
    // With required false the comparison turns the answer round: a hand without juego gives false
    // == false, so it passes "no-juego".
    return holdsSign(hand, test.sign) == test.required;
}

bool passesAll(const Hand& hand, const PartnerSigns& signs) {
    return std::all_of(signs.begin(), signs.end(),
                       [&](const SignTest& t) { return passes(hand, t); });
}

}  // namespace mus39
