// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "report/words/own_hand_words.h"

namespace mus39 {

// Puts signs, partner declarations and own-hand faults into words by choosing a catalogue message
// for each case and filling its blanks. signMeaning feeds signWords, and signWords feeds
// signTestWords, so a change in one meaning shows in the longer forms too. signListText writes the
// short form of a list, which the own-hand describe names when no partner hand fits. The functions
// keep no state: the language comes in with each call.
std::string signMeaning(const Sign& sign, Language l) {
    const std::string count = std::to_string(sign.count);
    switch (sign.kind) {
        case SignKind::kReyes:
            return say(l, Msg::kSignMeaningReyes, {count});
        case SignKind::kAses:
            return say(l, Msg::kSignMeaningAses, {count});
        case SignKind::kPares:
            return say(l, Msg::kSignMeaningPares);
        case SignKind::kMedias:
            return say(l, Msg::kSignMeaningMedias);
        case SignKind::kDuples:
            return say(l, Msg::kSignMeaningDuples);
        case SignKind::kJuego:
            return say(l, Msg::kSignMeaningJuego);
        case SignKind::k31:
            return say(l, Msg::kSignMeaning31);
        case SignKind::kCiego:
            return say(l, Msg::kSignMeaningCiego);
    }
    return {};
}

std::string signWords(const Sign& sign, Language l) {
    return say(l, Msg::kSignWithMeaning, {signText(sign), signMeaning(sign, l)});
}

std::string signTestWords(const SignTest& test, Language l) {
    const std::string words = signWords(test.sign, l);
    // An excluded test wraps the whole phrase, name and meaning together, so the negation covers
    // both.
    return test.required ? words : say(l, Msg::kSignExcluded, {words});
}

std::string signListText(const PartnerSigns& signs, Language l) {
    if (signs.empty()) {
        return std::string(text(l, Msg::kSignNone));
    }
    std::string out;
    for (const SignTest& test : signs) {
        // The comma depends on out having text already, so it goes between tests and not before
        // the first: "reyes=2", then "reyes=2, no-juego".
        out += out.empty() ? "" : ", ";
        out += signTestText(test);
    }
    return out;
}

std::string_view partnerParesWords(bool holds, Language l) {
    return text(l, holds ? Msg::kOhParesYes : Msg::kOhParesNo);
}

std::string_view partnerJuegoWords(bool holds, Language l) {
    return text(l, holds ? Msg::kOhJuegoYes : Msg::kOhJuegoNo);
}

// The switch settles the reason, and the last line sets it in the sentence all kinds share,
// together with the accepted signs. A new kind needs a case here, or its reason stays empty.
std::string describe(const SignError& e, Language l) {
    const std::string quoted = say(l, Msg::kQuoted, {e.text});
    std::string reason;
    switch (e.kind) {
        case SignErrorKind::kEmpty:
            reason = text(l, Msg::kErrSignEmpty);
            break;
        case SignErrorKind::kUnknown:
            reason = say(l, Msg::kErrSignUnknown, {quoted});
            break;
        case SignErrorKind::kMissingCount:
            reason = say(l, Msg::kErrSignMissingCount, {quoted});
            break;
        case SignErrorKind::kCountNotANumber:
            reason = say(l, Msg::kErrSignCountNotNumber, {quoted});
            break;
        case SignErrorKind::kCountOutOfRange:
            reason = say(l, Msg::kErrSignCountOutOfRange, {quoted, std::to_string(e.count)});
            break;
        case SignErrorKind::kUnexpectedCount:
            reason = say(l, Msg::kErrSignUnexpectedCount, {quoted});
            break;
        case SignErrorKind::kExcludedNotValid:
            reason = say(l, Msg::kErrSignExcludedNotValid, {quoted});
            break;
    }
    return say(l, Msg::kErrSign, {reason, text(l, Msg::kSignAccepted)});
}

std::string describe(const OwnHandError& e, const PartnerSigns& signs, Language l) {
    const auto n = [](int v) { return std::to_string(v); };
    switch (e.kind) {
        case OwnHandErrorKind::kWrongCardCount:
            return say(l, Msg::kErrOwnCardCount, {n(e.count)});
        case OwnHandErrorKind::kIllegalValue:
            return say(l, Msg::kErrOwnIllegalValue, {n(e.card), n(e.value)});
        case OwnHandErrorKind::kSeatOutOfRange:
            return say(l, Msg::kErrSeat, {n(e.value)});
        case OwnHandErrorKind::kScoreOutOfRange:
            return say(l, Msg::kErrScoreOutOfRange, {n(e.value)});
        case OwnHandErrorKind::kNoPartnerHand:
            return say(l, Msg::kErrNoPartnerHand, {signListText(signs, l)});
    }
    // Reached by a kind outside the cases above; with no default label, compilers that check enum
    // switches can point out a forgotten one.
    return {};
}

}  // namespace mus39
