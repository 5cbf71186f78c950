// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// libFuzzer target over the command line: argument parsing, the request checks and the analysis
// they feed. The input is the argument list, one argument per line.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args;
    std::string current;
    for (std::size_t i = 0; i < size && args.size() < 24; ++i) {
        const char c = static_cast<char>(data[i]);
        if (c == '\n' || c == '\0') {
            args.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty() || args.empty()) {
        args.push_back(current);
    }
    // Never write files while fuzzing: drop --svg and its path (--svg=PATH too), and leave the
    // atlas command, which writes nothing but files and computes for seconds, and the table,
    // which derives for seconds whatever its options, to their own tests.
    std::vector<std::string> kept;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "atlas" || args[i] == "table") {
            return 0;
        }
        if (args[i] == "--svg") {
            ++i;
            continue;
        }
        if (args[i].rfind("--svg=", 0) == 0) {
            continue;
        }
        kept.push_back(args[i]);
    }
    std::ostringstream out;
    std::ostringstream err;
    mus39::cli::runCli(kept, out, err);
    return 0;
}
