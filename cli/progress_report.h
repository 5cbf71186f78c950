// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// How a long run of the command reports itself on stderr: a bar redrawn in place on a terminal;
// elsewhere (a log, a pipe) a line every few seconds, or nothing for a run short enough not to
// need one. The words are report/text's (progress_text.h), for whatever the run counts.

#include <chrono>
#include <cstddef>
#include <ostream>

#include "report/text/progress_text.h"

namespace mus39::cli {

// How often the bar is redrawn at most, and a work's report asked for.
inline constexpr auto kBarEvery = std::chrono::milliseconds(100);

enum class Elsewhere { kLines, kQuiet };

class ProgressReport {
  public:
    ProgressReport(std::ostream& err, Language language, Elsewhere elsewhere);

    // A new count from 0, shown at once.
    void start(Counted counted, std::size_t total);
    // Shown when the last showing is old enough.
    void update(std::size_t done);
    // Clears the bar; the caller says how it ended.
    void finish();

    // Since the report began.
    double seconds() const;

  private:
    using Clock = std::chrono::steady_clock;

    void show(std::size_t done);

    std::ostream& err_;
    Language language_;
    bool terminal_;
    bool quiet_;
    Counted counted_ = Counted::kAtlasCases;
    std::size_t total_ = 0;
    Clock::time_point start_;
    Clock::time_point countStart_;
    Clock::time_point last_{};
};

}  // namespace mus39::cli
