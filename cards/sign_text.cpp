// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "cards/sign_text.h"

#include <array>
#include <cctype>

#include "cards/typed_input.h"

namespace mus39 {
namespace {

// Converts signs to and from text through one table, kNames, which both directions search.
// parseSign and parseSignTest trim the text, deal with the "no-" prefix and leave the name and
// count to parseName; signText and signTestText build the text back from the table. A refusal made
// here is about the partner's signs until signRefusalOf gives it another owner.
struct SignName {
    SignKind kind;
    std::string_view name;
    bool counted;
};

// Names must be lower case, since parseName looks up lowered text. The counted flag must agree
// with signText, which tests for reyes and ases itself, or a written sign would not read back.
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

std::string lowered(std::string_view text) {
    std::string s(text);
    for (char& c : s) {
        // tolower is undefined for negative values other than EOF, which a plain char may hold,
        // hence the cast to unsigned char.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return s;
}

// The match is exact. The pointer goes into the constant table, so it stays valid; null means no
// such name.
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

Refusal refused(RefusalKind kind, std::string_view given, int count = 0) {
    return Refusal{
        .kind = kind, .field = Field::kSigns, .count = count, .text = std::string(given)};
}

// A sign's name and count; given is trimmed.
std::variant<Sign, Refusal> parseName(std::string_view given) {
    // Only the lookup uses the lowered copy; refusals quote given, in the user's own letter case.
    const std::string s = lowered(given);
    if (s.empty()) {
        return refused(RefusalKind::kSignEmpty, "");
    }
    const std::size_t equals = s.find('=');
    const std::string_view name = std::string_view(s).substr(0, equals);
    const SignName* sign = named(name);
    if (sign == nullptr) {
        return refused(RefusalKind::kSignUnknown, given);
    }
    if (!sign->counted) {
        // The '=' alone is enough to refuse: "juego=" fails like "juego=2".
        if (equals != std::string::npos) {
            return refused(RefusalKind::kSignUnexpectedCount, given);
        }
        return Sign{.kind = sign->kind};
    }
    if (equals == std::string::npos) {
        return refused(RefusalKind::kSignMissingCount, given);
    }
    const std::optional<int> count = parseDigits<int>(std::string_view(s).substr(equals + 1));
    if (!count) {
        return refused(RefusalKind::kSignCountNotNumber, given);
    }
    if (*count > kMaxSignCount) {
        return refused(RefusalKind::kSignCountOutOfRange, given, *count);
    }
    return Sign{.kind = sign->kind, .count = *count};
}

}  // namespace

// The prefix is looked at only after the plain reading fails, and the refusal changes only if the
// rest is a valid sign: "no-juego" gives kSignExcludedHere, while "no-rey" stays unknown. The
// prefix comparison must come before the last test, as it proves the text long enough for substr,
// which throws when the start is past the end.
std::variant<Sign, Refusal> parseSign(std::string_view text) {
    const std::string_view given = trimmedBlanks(text);
    auto parsed = parseName(given);
    // "no-juego" where only a required sign goes: say so rather than "unknown sign".
    if (std::holds_alternative<Refusal>(parsed) &&
        lowered(given.substr(0, kExcludedPrefix.size())) == kExcludedPrefix &&
        std::holds_alternative<Sign>(parseName(given.substr(kExcludedPrefix.size())))) {
        return refused(RefusalKind::kSignExcludedHere, given);
    }
    return parsed;
}

std::variant<SignTest, Refusal> parseSignTest(std::string_view text) {
    const std::string_view given = trimmedBlanks(text);
    const bool excluded = lowered(given.substr(0, kExcludedPrefix.size())) == kExcludedPrefix;
    // What follows the prefix is not trimmed again, so "no- juego" is an unknown sign.
    auto parsed = parseName(excluded ? given.substr(kExcludedPrefix.size()) : given);
    if (auto* refusal = std::get_if<Refusal>(&parsed)) {
        // parseName saw only the part after "no-", so the whole sign is put back for the message.
        refusal->text = std::string(given);
        return std::move(*refusal);
    }
    return SignTest{.sign = std::get<Sign>(parsed), .required = !excluded};
}

Refusal signRefusalOf(Refusal refusal, SignOwner owner) {
    // Owner and field are set together so that the words and the form's mark point to the same
    // player.
    refusal.owner = owner;
    refusal.field = signField(owner);
    return refusal;
}

std::string signText(const Sign& sign) {
    std::string text(nameOf(sign.kind));
    // A count of 0 is written too: "reyes=0" is a sign of its own, and a bare "reyes" would be
    // refused on reading.
    if (sign.kind == SignKind::kReyes || sign.kind == SignKind::kAses) {
        text += '=' + std::to_string(sign.count);
    }
    return text;
}

std::string signTestText(const SignTest& test) {
    std::string text(test.required ? std::string_view() : kExcludedPrefix);
    text += signText(test.sign);
    return text;
}

}  // namespace mus39
