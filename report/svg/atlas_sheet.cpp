// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "report/svg/atlas_sheet.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>
#include <tuple>

#include "cards/hand_table.h"
#include "cards/lances.h"
#include "report/sheet/sheet_words.h"
#include "report/svg/opening_colour.h"
#include "report/svg/svg_text.h"
#include "report/words/wording.h"

namespace mus39 {
namespace {

// The page in tenths of a millimetre: A4 portrait.
constexpr int kPageWidth = 2100;
constexpr int kPageHeight = 2970;
constexpr int kMargin = 80;
constexpr int kBlocks = 3;  // columns of hands side by side on a page
constexpr int kLabelWidth = 100;
constexpr int kMarkWidth = 70;
// The scores' columns span the same width in every match: 11 a score in a match to 40.
constexpr int kCellsWidth = 440;
constexpr int kScoreLabelHeight = 34;
// Rows any lower than this (1.6 mm, labels of about 4 points) go on more pages instead.
constexpr int kLowestRow = 16;
constexpr int kHighestRow = 25;  // labels of at most 22 (2.2 mm)

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

using Svg = SvgText;

// Lines of at most `width` characters (UTF-8 continuation bytes not counted), broken at spaces.
std::vector<std::string> wrapped(std::string_view text, int width) {
    std::vector<std::string> lines;
    std::string line;
    int length = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view word = text.substr(start, end - start);
        // Bytes of the form 10xxxxxx continue a character, so "Pequeña" counts 7 although it takes
        // 8 bytes.
        const int wordLength = static_cast<int>(std::count_if(word.begin(), word.end(), [](char c) {
            return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        }));
        // The 1 is the space before the word. A word longer than the width is not split: it gets a
        // line to itself and runs over.
        if (length > 0 && length + 1 + wordLength > width) {
            lines.push_back(line);
            line.clear();
            length = 0;
        }
        if (length > 0) {
            line += ' ';
            ++length;
        }
        line += word;
        length += wordLength;
        // Steps over the space; after the last word this lies past the end and stops the loop.
        start = end + 1;
    }
    if (!line.empty()) {
        lines.push_back(line);
    }
    return lines;
}

constexpr const char* kTieColour = "#6b6b6b";
constexpr const char* kNoChoiceColour = "#d9d9d9";
// Opacity of each shade, in hundredths.
constexpr std::array<int, 4> kShadeOpacity{22, 45, 70, 100};

struct Fill {
    const char* colour = kNoChoiceColour;
    int opacity = 100;

    // Compares the colours as pointers, not as text. Two equal colours at different addresses
    // would only split a run of cells into two rectangles, with the same picture.
    friend bool operator==(const Fill&, const Fill&) = default;
};

// Turns a cell into its paint. One best opening gets its own colour at the opacity of its shade,
// so a margin of 0.042 (shade 2) is drawn at 70; a tie or a cell without a choice gets a flat
// grey.
Fill fillOf(const SheetCell& cell) {
    int bests = 0;
    Opening best = Opening::kMayor;
    for (const Opening o : kOpenings) {
        if ((cell.best >> static_cast<unsigned>(o)) & 1U) {
            ++bests;
            best = o;
        }
    }
    // A tie is settled before the margin is looked at, so it looks the same whatever its margin.
    if (bests > 1) {
        return {kTieColour, 100};
    }
    const int shade = sheetShade(cell.margin);
    // Also keeps the shade -1 of a NaN margin from being used as an index below.
    if (bests == 0 || shade < 0) {
        return {};
    }
    return {colourOf(best), kShadeOpacity[at(shade)]};
}

// Takes no style, because an SVG attribute needs a decimal point in every language: 45 gives 0.45.
std::string opacityText(int hundredths) {
    return formatFixed(hundredths / 100.0, 2);
}

// One line of the flow of a block: a group's heading or a hand.
struct FlowItem {
    // Points into the list that sheetGroups() keeps, so items can be copied freely between blocks.
    const SheetGroup* group = nullptr;
    int hand = -1;  // -1: the heading
    bool carriedOver = false;
};

// The rows split into blocks, block b of at most rows(b) lines; a block that starts inside a
// group repeats its heading.
template <typename Rows>
std::vector<std::vector<FlowItem>> flowInto(const std::vector<SheetGroup>& groups,
                                            const Rows& rows) {
    std::vector<std::vector<FlowItem>> blocks(1);
    const auto room = [&] { return rows(static_cast<int>(blocks.size()) - 1); };
    const auto place = [&](FlowItem item) {
        if (static_cast<int>(blocks.back().size()) == room()) {
            blocks.emplace_back();
            if (item.hand >= 0) {
                blocks.back().push_back({item.group, -1, true});
            }
        }
        blocks.back().push_back(item);
    };
    for (const SheetGroup& g : groups) {
        // A heading never ends a block.
        if (static_cast<int>(blocks.back().size()) >= room() - 1) {
            blocks.emplace_back();
        }
        place({&g, -1, false});
        for (const int hand : g.hands) {
            place({&g, hand, false});
        }
    }
    return blocks;
}

// How the rows go onto the pages: three blocks a page, every row of the same height.
struct Pages {
    int count = 1;
    int rowHeight = 0;
    std::vector<std::vector<FlowItem>> blocks;
};

// The first page's grid starts below its heading and legend; the next pages' below their title
// and situation alone.
int gridTopOn(int page, int firstGridTop) {
    return page == 0 ? firstGridTop : page * kPageHeight + kMargin + 124 + kScoreLabelHeight;
}
int gridHeightOn(int page, int firstGridTop) {
    return (page + 1) * kPageHeight - kMargin / 2 - gridTopOn(page, firstGridTop);
}

Pages pagesFor(const std::vector<SheetGroup>& groups, std::size_t hands, int firstGridTop) {
    // One page: as many rows per block as the three blocks need, as high as they fit.
    const int gridHeight = gridHeightOn(0, firstGridTop);
    int rows = static_cast<int>(hands + groups.size()) / kBlocks;
    const auto one = [&](int) { return rows; };
    Pages pages{1, 0, flowInto(groups, one)};
    while (static_cast<int>(pages.blocks.size()) > kBlocks) {
        ++rows;
        pages.blocks = flowInto(groups, one);
    }
    pages.rowHeight = gridHeight / rows;
    // More pages where one would make the rows too low to read: the highest rows that fit.
    while (pages.rowHeight < kLowestRow) {
        ++pages.count;
        for (int height = kHighestRow; height >= kLowestRow; --height) {
            const auto onPage = [&](int block) {
                return gridHeightOn(std::min(block / kBlocks, pages.count - 1), firstGridTop) /
                       height;
            };
            pages.blocks = flowInto(groups, onPage);
            pages.rowHeight = height;
            if (static_cast<int>(pages.blocks.size()) <= kBlocks * pages.count) {
                break;
            }
            pages.rowHeight = 0;
        }
    }
    return pages;
}

}  // namespace

std::string atlasSheetSvg(const AtlasSheet& sheet, const NumberStyle& style) {
    const Language l = style.language;
    const Rules& rules = sheet.rules;
    const int scores = rivalScoreCount(rules);
    const int lastScore = maxRivalScore(rules);
    const int cellWidth = kCellsWidth / scores;
    const std::vector<SheetGroup>& groups = sheetGroups(rules.reyes);
    const std::span<const HandFacts> hands = allHands(rules.reyes);
    if (sheet.cells.size() != hands.size()) {
        throw std::invalid_argument("the sheet needs a row of cells for every hand of its deck");
    }
    const int blockWidth = kLabelWidth + kMarkWidth + scores * cellWidth;
    const int contentWidth = kPageWidth - 2 * kMargin;
    const int blockGap = (contentWidth - kBlocks * blockWidth) / (kBlocks - 1);
    const std::string title = sheetTitle(rules, l);
    std::string situation = sheetSituation(sheet.position, sheet.seat, rules, l);
    if (const std::string note = sheetRulesNote(rules, l); !note.empty()) {
        situation += " · " + note;
    }

    // The heading and the legend, drawn after the pages' count is known.
    Svg top;
    int y = kMargin + 44;
    top << "<text x=\"" << kMargin << "\" y=\"" << y << "\" font-size=\"56\" font-weight=\"bold\">"
        << svgEscaped(title) << "</text>\n";
    y += 50;
    top << "<text x=\"" << kMargin << "\" y=\"" << y << "\" font-size=\"30\">"
        << svgEscaped(situation) << "</text>\n";
    y += 12;
    constexpr int kNoteSize = 23;
    const int noteChars = contentWidth * 2 / kNoteSize;  // about half an em a character
    top << "<g font-size=\"" << kNoteSize << "\" fill=\"#333333\">\n";
    for (const std::string& note :
         {sheetHowTo(rules, l), std::string(sheetCardsNote(rules.reyes, l)),
          std::string(text(l, Msg::kAtlasSheetOrder))}) {
        for (const std::string& line : wrapped(note, noteChars)) {
            y += 29;
            top << "<text x=\"" << kMargin << "\" y=\"" << y << "\">" << svgEscaped(line)
                << "</text>\n";
        }
    }
    top << "</g>\n";

    // The legend: each opening in its four shades, a tie, no choice.
    y += 22;
    constexpr int kSwatch = 30;
    constexpr int kLegendSize = 23;
    top << "<g class=\"legend\" font-size=\"" << kLegendSize << "\">\n";
    int x = kMargin;
    top << "<text x=\"" << x << "\" y=\"" << y + kSwatch - 8 << "\">"
        << svgEscaped(text(l, Msg::kAtlasSheetMargin)) << "</text>\n";
    x += 260;
    const int shadeColumn = 118;
    for (std::size_t s = 0; s < kSheetShadeFrom.size(); ++s) {
        const std::string label = sheetShadeLabel(s, style);
        top << "<text x=\"" << x + static_cast<int>(s) * shadeColumn + shadeColumn / 2 << "\" y=\""
            << y + kSwatch - 8 << "\" text-anchor=\"middle\">" << svgEscaped(label) << "</text>\n";
    }
    int legendY = y + kSwatch + 6;
    for (const Opening o : kOpenings) {
        top << "<text x=\"" << x - 14 << "\" y=\"" << legendY + kSwatch - 8
            << "\" text-anchor=\"end\" font-weight=\"bold\" fill=\"" << colourOf(o) << "\">"
            << svgEscaped(openingName(o, l)) << "</text>\n";
        for (std::size_t s = 0; s < kShadeOpacity.size(); ++s) {
            top << "<rect x=\"" << x + static_cast<int>(s) * shadeColumn + 8 << "\" y=\"" << legendY
                << "\" width=\"" << shadeColumn - 16 << "\" height=\"" << kSwatch << "\" fill=\""
                << colourOf(o) << "\" fill-opacity=\"" << opacityText(kShadeOpacity[s]) << "\"/>\n";
        }
        legendY += kSwatch + 6;
    }
    const int otherX = x + 4 * shadeColumn + 60;
    int otherY = y + kSwatch + 6;
    for (const auto& [colour, words] :
         {std::pair{kTieColour, std::string(text(l, Msg::kAtlasSheetTie))},
          std::pair{kNoChoiceColour, sheetNoChoice(rules, l)}}) {
        top << "<rect x=\"" << otherX << "\" y=\"" << otherY << "\" width=\"" << kSwatch
            << "\" height=\"" << kSwatch << "\" fill=\"" << colour << "\"/>\n"
            << "<text x=\"" << otherX + kSwatch + 12 << "\" y=\"" << otherY + kSwatch - 8 << "\">"
            << svgEscaped(words) << "</text>\n";
        otherY += kSwatch + 6;
    }
    top << "<text x=\"" << otherX << "\" y=\"" << otherY + kSwatch - 8 << "\">"
        << svgEscaped(text(l, Msg::kChartXAxis)) << ": 0–" << lastScore << "</text>\n";
    top << "</g>\n";
    y = legendY + 16;

    const Pages pages = pagesFor(groups, hands.size(), y + kScoreLabelHeight);
    const int rowHeight = pages.rowHeight;
    const int labelSize = std::min(rowHeight - 3, 22);

    Svg svg;
    svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"210mm\" height=\""
        << 297 * pages.count << "mm\" "
        << "viewBox=\"0 0 " << kPageWidth << " " << kPageHeight * pages.count
        << "\" font-family=\"sans-serif\" data-position=\"" << positionName(sheet.position)
        << "\" data-seat=\"" << sheet.seat << "\">\n";
    if (pages.count > 1) {
        // A browser prints the drawing's pages on as many sheets only with no margin of its own.
        svg << "<style>@page { size: A4 portrait; margin: 0 }</style>\n";
    }
    svg << "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n" << top.str();
    // The next pages: the title, carried over, and the situation.
    for (int page = 1; page < pages.count; ++page) {
        const int pageY = page * kPageHeight + kMargin + 44;
        svg << "<g class=\"page\">\n<text x=\"" << kMargin << "\" y=\"" << pageY
            << "\" font-size=\"56\" font-weight=\"bold\">"
            << svgEscaped(say(l, Msg::kAtlasSheetGroupMore, {title})) << "</text>\n<text x=\""
            << kMargin << "\" y=\"" << pageY + 50 << "\" font-size=\"30\">" << svgEscaped(situation)
            << "</text>\n</g>\n";
    }

    for (std::size_t b = 0; b < pages.blocks.size(); ++b) {
        const int page = static_cast<int>(b) / kBlocks;
        const int gridTop = gridTopOn(page, y + kScoreLabelHeight);
        const int bx = kMargin + static_cast<int>(b) % kBlocks * (blockWidth + blockGap);
        const int cellsX = bx + kLabelWidth + kMarkWidth;
        svg << "<g class=\"block\" font-size=\"" << labelSize << "\">\n";
        // The scores over the columns: every tenth and the last.
        std::vector<int> labelled;
        for (int score = 0; score < lastScore; score += 10) {
            labelled.push_back(score);
        }
        labelled.push_back(lastScore);
        for (const int score : labelled) {
            svg << "<text x=\"" << cellsX + score * cellWidth + cellWidth / 2 << "\" y=\""
                << gridTop - 10 << "\" text-anchor=\"middle\" fill=\"#333333\">" << score
                << "</text>\n";
        }
        int rowY = gridTop;
        for (const FlowItem& item : pages.blocks[b]) {
            if (item.hand < 0) {
                std::string heading =
                    say(l, Msg::kAtlasSheetGroup,
                        {std::to_string(item.group->reyes), std::to_string(item.group->ases)});
                if (item.carriedOver) {
                    heading = say(l, Msg::kAtlasSheetGroupMore, {heading});
                }
                svg << "<text x=\"" << bx << "\" y=\"" << rowY + rowHeight - 4
                    << "\" font-weight=\"bold\">" << svgEscaped(heading) << "</text>\n";
                rowY += rowHeight;
                continue;
            }
            const HandFacts& h = hands[at(item.hand)];
            svg << "<g class=\"hand\" data-hand=\"" << h.cards[0] << "," << h.cards[1] << ","
                << h.cards[2] << "," << h.cards[3] << "\">"
                << "<text x=\"" << bx + 12 << "\" y=\"" << rowY + rowHeight - 4
                << "\" font-family=\"monospace\" font-weight=\"bold\">"
                << svgEscaped(sheetHandLabel(h.cards, l)) << "</text>"
                << "<text x=\"" << bx + kLabelWidth << "\" y=\"" << rowY + rowHeight - 4
                << "\" fill=\"#555555\">" << svgEscaped(sheetHandMarks(h, l)) << "</text>";
            // Runs of equal cells as one rectangle.
            const auto& cells = sheet.cells[at(item.hand)];
            int start = 0;
            while (start < scores) {
                const Fill fill = fillOf(cells[at(start)]);
                int end = start + 1;
                while (end < scores && fillOf(cells[at(end)]) == fill) {
                    ++end;
                }
                svg << "<rect x=\"" << cellsX + start * cellWidth << "\" y=\"" << rowY + 1
                    << "\" width=\"" << (end - start) * cellWidth << "\" height=\"" << rowHeight - 2
                    << "\" fill=\"" << fill.colour << "\"";
                if (fill.opacity != 100) {
                    svg << " fill-opacity=\"" << opacityText(fill.opacity) << "\"";
                }
                svg << "/>";
                start = end;
            }
            svg << "</g>\n";
            rowY += rowHeight;
        }
        // Every fifth score, a thin white line down the block.
        svg << "<g stroke=\"#ffffff\" stroke-width=\"2\">\n";
        for (int score = 5; score < scores; score += 5) {
            svg << "<line x1=\"" << cellsX + score * cellWidth << "\" y1=\"" << gridTop
                << "\" x2=\"" << cellsX + score * cellWidth << "\" y2=\"" << rowY << "\"/>\n";
        }
        svg << "</g>\n</g>\n";
    }
    svg << "</svg>\n";
    return svg.str();
}

}  // namespace mus39
