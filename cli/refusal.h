// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// How the command ends when it cannot do what it was asked: a refused input exits with status 2
// and one line on stderr, nothing on stdout and no file written; a file it could not write exits
// with 1. The line is the refusal (cards/refusal.h) in the words of the command's options.

#include <ostream>

#include "cards/refusal.h"
#include "report/words/refusals.h"

namespace mus39::cli {

inline constexpr int kExitRefused = 2;
inline constexpr int kExitFailed = 1;

// "mus39: " and the refusal, on a line of its own. question: the analysis it was asked of.
inline void printRefusal(std::ostream& err, const Refusal& refusal, Language language,
                         Question question = Question::kBothHands) {
    err << "mus39: " << describe(refusal, language, Source::kCommand, question) << "\n";
}

}  // namespace mus39::cli
