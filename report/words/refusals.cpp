// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "report/words/refusals.h"

#include "report/words/hand_names.h"

namespace mus39 {

// Turns a rejected request into one sentence, choosing the message by the error's kind and filling
// it from the fields that kind uses. The order of the arguments is that of the message's
// placeholders, so it must change together with the catalogue text.
std::string describe(const RequestError& e, Language language) {
    const auto n = [](int v) { return std::to_string(v); };
    switch (e.kind) {
        case RequestErrorKind::kNotAnInteger:
            return say(language, Msg::kErrNotAnInteger, {shortened(e.text)});
        case RequestErrorKind::kWrongCardCount:
            return say(language, Msg::kErrWrongCardCount, {n(e.player), n(e.count)});
        case RequestErrorKind::kIllegalValue:
            return say(language, Msg::kErrIllegalValue, {n(e.card), n(e.player), n(e.value)});
        case RequestErrorKind::kTooManyOfValue:
            // Only values the deck holds four of can be held five to eight times.
            return say(language, Msg::kErrTooManyOfValue,
                       {cardCount(e.count, e.value, language),
                        countWord(fullDeckCount(e.value), language)});
        case RequestErrorKind::kScoreOutOfRange:
            // A score error may carry text or only a number: text, when there is any, is quoted
            // through shortened, and otherwise e.value is printed.
            return say(language, Msg::kErrScoreOutOfRange,
                       {e.text.empty() ? n(e.value) : shortened(e.text)});
    }
    // Empty only for a kind that no case above lists.
    return {};
}

}  // namespace mus39
