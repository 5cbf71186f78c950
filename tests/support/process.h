// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// A command run by the shell, as a user runs the built program: its exit status and its stdout
// (stderr goes wherever the command line sends it).

#include <cstdio>
#include <string>

#include <sys/wait.h>

namespace mus39::testing {

struct ProcessRun {
    int status = -1;  // the exit status; -1 when the command did not exit normally
    std::string out;
};

inline ProcessRun runProcess(const std::string& command) {
    ProcessRun r;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return r;
    }
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) {
        r.out.append(buffer, n);
    }
    const int status = ::pclose(pipe);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

}  // namespace mus39::testing
