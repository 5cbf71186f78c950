// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "report/text/progress_text.h"

#include <algorithm>
#include <cmath>

#include "report/words/numbers.h"

namespace mus39 {
namespace {

// Turns a running count into the figures a person reads: share done, rate and time left, each
// already formatted as text. The plain line and the bar both get them from figuresOf, so the two
// can't show different numbers for the same progress. Each then passes them to its own message by
// position, and the two messages take them in a different order. A rate of zero leaves no time to
// estimate; that travels as NaN to minutesSeconds, which prints a question mark.
struct Figures {
    std::string percent;
    std::string rate;
    std::string left;
};

// Expects done not to exceed total, since both are unsigned and get subtracted. For 10560 of 52800
// after 8.56 s, the rate is about 1234 and the 42240 remaining take 34 s, "0:34".
Figures figuresOf(const Progress& p, Language language) {
    // An empty run counts as complete, which also avoids dividing by zero.
    const double share = p.total == 0 ? 1.0 : static_cast<double>(p.done) / p.total;
    const double rate = p.seconds > 0.0 ? p.done / p.seconds : 0.0;
    const double left = rate > 0.0 ? (p.total - p.done) / rate : NAN;
    // Floored, so that 52799 of 52800 reads 99 and not an early 100.
    return {say(language, Msg::kPercent, {formatFixed(std::floor(share * 100.0), 0)}),
            formatFixed(rate, 0), minutesSeconds(left)};
}

// The command is named as typed, in every language.
const char* commandOf(Counted counted) {
    return counted == Counted::kAtlasCases ? "atlas" : "table";
}

std::string_view countedWord(Counted counted, Language language) {
    switch (counted) {
        case Counted::kAtlasCases:
            return text(language, Msg::kCountedCases);
        case Counted::kTableHands:
            return text(language, Msg::kCountedHands);
        case Counted::kTableEntries:
            return text(language, Msg::kCountedEntries);
    }
    // Reached only by a value outside the enumerators.
    return {};
}

}  // namespace

std::string minutesSeconds(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0) {
        return "?";
    }
    // Rounding comes before the split, so 59.6 becomes 60 and prints "1:00", not "0:60".
    const auto whole = static_cast<long long>(std::llround(seconds));
    const std::string s = std::to_string(whole % 60);
    // Minutes don't roll over into hours: 3725 s is "62:05".
    return std::to_string(whole / 60) + ":" + (s.size() < 2 ? "0" : "") + s;
}

std::string progressLine(const Progress& progress, Language language) {
    const Figures f = figuresOf(progress, language);
    return say(
        language, Msg::kProgressLine,
        {commandOf(progress.counted), std::to_string(progress.done), std::to_string(progress.total),
         countedWord(progress.counted, language), f.percent, f.rate, f.left});
}

std::string progressBar(const Progress& progress, int width, Language language) {
    const double share =
        progress.total == 0 ? 1.0 : static_cast<double>(progress.done) / progress.total;
    // Truncates to whole cells: a share of 0.2 over 30 cells fills 6.
    const int full = std::clamp(static_cast<int>(share * width), 0, width);
    std::string bar = "[";
    for (int i = 0; i < width; ++i) {
        bar += i < full ? "\u2588" : "\u2591";
    }
    bar += "]  ";
    const Figures f = figuresOf(progress, language);
    return bar + say(language, Msg::kProgressBar,
                     {f.percent, f.rate, countedWord(progress.counted, language), f.left});
}

std::string atlasDoneLine(std::size_t cases, double seconds, const std::string& path,
                          Language language) {
    return say(language, Msg::kAtlasDone,
               {std::to_string(cases), formatFixed(seconds, 1, decimalSeparator(language)), path});
}

}  // namespace mus39
