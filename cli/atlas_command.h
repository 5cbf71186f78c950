// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// `mus39 atlas`: the whole atlas into a file (--out, SQLite, CSV or JSON) or one position's and
// seat's printable sheet (--chart), under the rules given (--reyes, --to), computed on every core
// with a progress report on stderr.
// The file is written beside its target and renamed over it at the end; Ctrl-C (or SIGTERM)
// stops the work, removes the file in progress and leaves the target as it was.

#include <iosfwd>
#include <string>

#include "report/words/catalogue.h"

namespace CLI {
class App;
}

namespace mus39::cli {

struct AtlasInputs {
    std::string out;
    std::string format;  // empty: sqlite
    std::string jobs;    // empty: every core
    std::string chart;
    std::string position;
    std::string seat;
    std::string lang;
    std::string reyes;  // empty: 8 reyes
    std::string to;     // empty: a match to 40
};

CLI::App* addAtlasCommand(CLI::App& app, AtlasInputs& inputs);

// Exit status: 0 done; 2 refused (one line on err, no file); 1 the file could not be written;
// 128 + the signal when interrupted.
int runAtlasCommand(const AtlasInputs& inputs, std::ostream& out, std::ostream& err,
                    Language language);

}  // namespace mus39::cli
