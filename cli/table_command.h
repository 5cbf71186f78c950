// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// `mus39 table`: the match-win table of the rules' deck as the analysis derives it, or with
// --check the map applied once to the built-in table, beside the built-in one entry for entry; as
// text, CSV or JSON, and with --svg a chart. Every deal is analysed once, on every core, with a
// progress bar on a terminal.

#include <iosfwd>
#include <string>

#include "report/words/catalogue.h"

namespace CLI {
class App;
}

namespace mus39::cli {

struct TableInputs {
    std::string reyes;
    std::string to;
    bool check = false;
    std::string format = "text";
    std::string svg;
    std::string jobs;  // empty: every core
    std::string lang;
};

CLI::App* addTableCommand(CLI::App& app, TableInputs& inputs);

// Exit status: 0 done; 2 refused (one line on err, nothing on out, no file); 1 the chart could
// not be written after all, or an internal fault. language and decimalSeparator: the user's,
// unless --lang says otherwise.
int runTableCommand(const TableInputs& inputs, std::ostream& out, std::ostream& err,
                    Language language, char decimalSeparator);

}  // namespace mus39::cli
