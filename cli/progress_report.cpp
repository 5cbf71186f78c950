// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "cli/progress_report.h"

#include <iostream>

#include <unistd.h>

namespace mus39::cli {
namespace {

// Rations and writes the progress of counts that run one after another. Starting a count resets
// its total and its clock and shows it at once; later updates are written only when the last
// showing is old enough. The constructor settles for good whether that means a bar, lines or
// nothing.
constexpr int kBarWidth = 30;
constexpr auto kLineEvery = std::chrono::seconds(5);

}  // namespace

ProgressReport::ProgressReport(std::ostream& err, Language language, Elsewhere elsewhere)
    : err_(err),
      language_(language),
      terminal_(&err == &std::cerr && ::isatty(STDERR_FILENO) == 1),
      quiet_(!terminal_ && elsewhere == Elsewhere::kQuiet),
      start_(Clock::now()),
      countStart_(start_) {}

void ProgressReport::start(Counted counted, std::size_t total) {
    counted_ = counted;
    total_ = total;
    countStart_ = Clock::now();
    show(0);
}

void ProgressReport::update(std::size_t done) {
    const auto now = Clock::now();
    if (now - last_ >= (terminal_ ? Clock::duration(kBarEvery) : Clock::duration(kLineEvery))) {
        show(done);
    }
}

void ProgressReport::finish() {
    if (terminal_) {
        err_ << "\r\033[K" << std::flush;
    }
}

double ProgressReport::seconds() const {
    return std::chrono::duration<double>(Clock::now() - start_).count();
}

void ProgressReport::show(std::size_t done) {
    last_ = Clock::now();
    if (quiet_) {
        return;
    }
    const Progress progress{counted_, done, total_,
                            std::chrono::duration<double>(last_ - countStart_).count()};
    if (terminal_) {
        err_ << "\r\033[K" << progressBar(progress, kBarWidth, language_) << std::flush;
    } else {
        err_ << progressLine(progress, language_) << "\n" << std::flush;
    }
}

}  // namespace mus39::cli
