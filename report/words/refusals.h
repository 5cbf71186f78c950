// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// Every refusal (cards/refusal.h) in words, for every face: one sentence naming what is wrong and
// what is accepted. The same fault reads in the words of where it was given: a box of the window,
// the page's form, an option of the command, or a link of the page. The command prints its words
// after "mus39: " as they are, a clause in English; the page's are always a sentence.

#include <string>

#include "cards/refusal.h"
#include "report/words/catalogue.h"
#include "solver/request.h"

namespace mus39 {

enum class Source { kWindow, kForm, kCommand, kAddress };

// question: the view or the analysis the input was for (my own hand or both hands).
std::string describe(const Refusal& refusal, Language language, Source source,
                     Question question = Question::kBothHands);

// The page's names of a refusal's kind ("wrongCardCount", "sign", "address", ...) and of its
// field ("card", "signs", "rival1", ...), as the page reads them.
const char* refusalKey(const Refusal& refusal);
const char* fieldKey(Field field);

}  // namespace mus39
