// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli.h"

// Drops the program name from the arguments, takes decimal separator and language from the user's
// environment, and exits with whatever status runCli returns.
int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    mus39::cli::CliEnvironment environment;
    environment.decimalSeparator = mus39::cli::localeDecimalSeparator();
    environment.language = mus39::cli::environmentLanguage();
    return mus39::cli::runCli(args, std::cout, std::cerr, environment);
}
