// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// How the command ends when it cannot do what it was asked: a refused input exits with status 2
// and one line on stderr, nothing on stdout and no file written; a file it could not write exits
// with 1.

#include <string>

namespace mus39::cli {

inline constexpr int kExitRefused = 2;
inline constexpr int kExitFailed = 1;

// The one line the user sees, without the "mus39: " it is printed after.
struct Refusal {
    std::string message;
};

}  // namespace mus39::cli
