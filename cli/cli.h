// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The mus39 command, runnable in-process: arguments in, text on the two streams, exit status out.
// 0 = done, 2 = input refused (one line on err, nothing on out, no file written).

#include <iosfwd>
#include <string>
#include <vector>

#include "cli/refusal.h"
#include "report/words/catalogue.h"

namespace mus39::cli {

struct CliEnvironment {
    char decimalSeparator = '.';             // of the user's regional settings, for text output
    Language language = Language::kEnglish;  // of the text, unless --lang says otherwise
};

// args excludes the program name.
int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           const CliEnvironment& environment = {});

// The decimal separator of the user's locale (LC_ALL, LC_NUMERIC, LANG), '.' when unknown.
char localeDecimalSeparator();
// The user's language: LC_ALL, LC_MESSAGES, LANG, the first that is set (Spanish for es*).
Language environmentLanguage();

}  // namespace mus39::cli
