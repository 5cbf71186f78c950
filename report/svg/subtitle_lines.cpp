// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "report/svg/subtitle_lines.h"

#include <algorithm>

namespace mus39 {
namespace {

std::size_t characters(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U;
    }));
}

// A line's end without the separator or the space that led to the next line.
void trimEnd(std::string& line) {
    if (line.ends_with(kPartSeparator)) {
        line.resize(line.size() - kPartSeparator.size());
    }
    while (line.ends_with(' ')) {
        line.pop_back();
    }
}

}  // namespace

std::vector<std::string> subtitleLinesOf(std::string_view subtitle, std::size_t lineCharacters) {
    // The pieces a line may end after: each part with the separator after it, or, for a part too
    // long for a line, each of its words with the space after it.
    std::vector<std::string> pieces;
    while (!subtitle.empty()) {
        const std::size_t end = subtitle.find(kPartSeparator);
        const std::string_view part = subtitle.substr(0, end);
        const bool more = end != std::string_view::npos;
        const std::string after = more ? std::string(kPartSeparator) : std::string();
        if (characters(part) <= lineCharacters) {
            pieces.push_back(std::string(part) + after);
        } else {
            std::size_t start = 0;
            while (start < part.size()) {
                const std::size_t space = std::min(part.find(' ', start), part.size());
                const bool last = space == part.size();
                pieces.push_back(std::string(part.substr(start, space - start)) +
                                 (last ? after : std::string(" ")));
                start = space + 1;
            }
        }
        subtitle = more ? subtitle.substr(end + kPartSeparator.size()) : std::string_view();
    }
    std::vector<std::string> lines(1);
    for (const std::string& piece : pieces) {
        std::string candidate = lines.back() + piece;
        trimEnd(candidate);
        if (!lines.back().empty() && characters(candidate) > lineCharacters) {
            trimEnd(lines.back());
            lines.emplace_back();
        }
        lines.back() += piece;
    }
    trimEnd(lines.back());
    return lines;
}

}  // namespace mus39
