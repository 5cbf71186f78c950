// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// What the command says while a long run computes, whatever it counts: a bar that redraws itself
// on a terminal, or a plain line now and then in a log; and what the atlas says when it is done.

#include <cstddef>
#include <string>

#include "report/words/catalogue.h"

namespace mus39 {

// What a run counts as it goes, and so which command speaks.
enum class Counted {
    kAtlasCases,    // the atlas: the cases computed
    kTableHands,    // the table: the first hands whose deals are analysed, in both positions
    kTableEntries,  // the table: the entries derived
};

struct Progress {
    Counted counted = Counted::kAtlasCases;
    std::size_t done = 0;
    std::size_t total = 0;
    double seconds = 0.0;  // since the count started
};

// "atlas: 10560 of 52800 cases (20 %), 1234 cases/s, 0:34 left".
std::string progressLine(const Progress& progress, Language language);
// "[██████░░░░░░░░░░░░░░░░░░░░░░░░]  20 %  1234 casos/s  quedan 0:34", `width` cells of bar.
std::string progressBar(const Progress& progress, int width, Language language);
// "atlas: 52800 cases in 8.4 s; written to 'atlas.sqlite'".
std::string atlasDoneLine(std::size_t cases, double seconds, const std::string& path,
                          Language language);

// A time in whole seconds as minutes and seconds: "0:34", "12:05"; "?" before there is a rate.
std::string minutesSeconds(double seconds);

}  // namespace mus39
