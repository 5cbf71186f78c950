// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "report/trainer/trainer_words.h"

namespace mus39 {

// The switch has a case for each verdict and no default, so a value outside the enumeration drops
// past it and gives an empty view instead of a text.
std::string_view verdictName(Verdict verdict, Language language) {
    switch (verdict) {
        case Verdict::kBuena:
            return text(language, Msg::kVerdictBuena);
        case Verdict::kDudosa:
            return text(language, Msg::kVerdictDudosa);
        case Verdict::kMala:
            return text(language, Msg::kVerdictMala);
        case Verdict::kMuyMala:
            return text(language, Msg::kVerdictMuyMala);
    }
    return {};
}

}  // namespace mus39
