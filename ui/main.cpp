// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include <cstdio>
#include <cstring>

#include "ui/app.h"

namespace {

// The raw string already ends in a newline, so it is written with fputs, which adds none.
constexpr const char* kUsage = R"(Usage: mus39-gui [--help | --version]

The mus39 desktop application: enter the eight cards of your two players, the rival's score and
your position, and see the chance of winning the match at 39 tantos for every decision of the
hand. It reads its two bitmaps, Imagen1.bmp and Imagen2.bmp, from the working folder, else from
the installed share/mus39. For the command line, see mus39 --help.

Options:
  -h, --help     Print this help message and exit
  --version      Print the version and exit
)";

}  // namespace

// An option counts only as the sole argument; anything else, such as "--help x", goes on to
// runApplication, which hands argc and argv to QApplication.
int main(int argc, char** argv) {
    // Answered before any window system is touched, so both work without a display.
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        // MUS39_VERSION must expand to a string literal, because the two are joined at compile
        // time; puts adds the newline.
        std::puts("mus39-gui " MUS39_VERSION);
        return 0;
    }
    return mus39::ui::runApplication(argc, argv);
}
