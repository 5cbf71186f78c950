// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// What the atlas command says while it computes: a bar that redraws itself on a terminal, or a
// plain line now and then in a log.

#include <cstddef>
#include <string>

#include "report/words/catalogue.h"

namespace mus39 {

struct AtlasProgress {
    std::size_t done = 0;   // cases computed
    std::size_t total = 0;  // cases to compute
    double seconds = 0.0;   // since the start
};

// "atlas: 10560 of 52800 cases (20 %), 1234 cases/s, 0:34 left".
std::string atlasProgressLine(const AtlasProgress& progress, Language language);
// "[██████░░░░░░░░░░░░░░░░░░░░░░░░]  20 %  1234 casos/s  quedan 0:34", `width` cells of bar.
std::string atlasProgressBar(const AtlasProgress& progress, int width, Language language);
// "atlas: 52800 cases in 8.4 s; written to 'atlas.sqlite'".
std::string atlasDoneLine(std::size_t cases, double seconds, const std::string& path,
                          Language language);

// A time in whole seconds as minutes and seconds: "0:34", "12:05"; "?" before there is a rate.
std::string minutesSeconds(double seconds);

}  // namespace mus39
