// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "report/svg/table_chart.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "report/svg/subtitle_lines.h"
#include "report/svg/svg_text.h"
#include "report/words/wording.h"

namespace mus39 {
namespace {

// Sizes are in SVG units, equal to pixels because the viewBox repeats the drawing's width and
// height. The plots are 560 - 78 - 24 = 458 wide; the left margin holds the turned axis title and
// the labels that end 6 before the axis.
constexpr double kWidth = 560;
constexpr double kLeft = 78;
constexpr double kRight = 24;
constexpr double kTitleTop = 22;
constexpr double kLine = 22;
constexpr double kPlotHeight = 280;
constexpr double kDifferenceHeight = 110;
constexpr int kFont = 15;
constexpr int kTitleFont = 17;
// At 15 px an average sans-serif character is under 8.5 px wide: 544 px of line hold 64.
constexpr std::size_t kLineCharacters = 64;

using Svg = SvgText;

// SVG coordinates need a decimal point in any language, so the reader's separator is not passed
// here as it is for labels. SvgText refuses a bare double, which sends coordinates through this
// function.
std::string num(double v) {
    return formatFixed(v, 1);
}

constexpr const char* colourOf(Position column) {
    return column == Position::kMano ? "#1f5fd1" : "#c2410c";
}

// The built-in line wide and pale, the derived one narrow and dashed on it: where the two
// coincide, both show.
struct Series {
    Position column;
    bool derived;
};
// SVG paints later elements over earlier ones, so the pale wide line must come before the dashed
// one of its column. The legend also takes its left-to-right order from here.
constexpr Series kSeries[] = {{Position::kMano, false},
                              {Position::kMano, true},
                              {Position::kPostre, false},
                              {Position::kPostre, true}};

// Shared by the plotted lines and the legend's samples, so the two cannot drift apart.
std::string strokeOf(const Series& s) {
    return std::string("stroke=\"") + colourOf(s.column) + "\" " +
           (s.derived ? "stroke-width=\"2\" stroke-dasharray=\"6 4\""
                      : "stroke-width=\"6\" stroke-opacity=\"0.35\"");
}

std::string seriesName(const TableAnswer& a, const Series& s, Language l) {
    const Msg derived = a.question.derivation == TableDerivation::kAppliedOnce
                            ? Msg::kTableChartDerivedOnce
                            : Msg::kTableChartDerived;
    return say(l, Msg::kTableChartSeries,
               {positionWord(s.column, l), text(l, s.derived ? derived : Msg::kTableChartBuiltIn)});
}

// The smallest of 1, 2 and 5 times a power of ten that holds the largest difference, in points.
double differenceScale(const TableAnswer& a) {
    // Takes absolute values because the lower plot is symmetric about zero, and multiplies by 100
    // as the plotted differences are.
    double largest = 0.0;
    for (const TableRow& row : a.rows) {
        for (const Position column : {Position::kMano, Position::kPostre}) {
            largest = std::max(largest, 100.0 * std::fabs(row.of(column).difference));
        }
    }
    // With no rows or no difference the logarithm below would be minus infinity and the scale
    // zero, which yDiff divides by. A scale of 1 draws a flat line instead.
    if (largest == 0.0) {
        return 1.0;
    }
    // The power of ten at or below the largest: 0.37 gives 0.1, and the steps try 0.1, 0.2 and
    // then 0.5, which holds it. Step 10 serves leading digits above five: 0.07 starts from 0.01
    // and ends at 0.1.
    double scale = std::pow(10.0, std::floor(std::log10(largest)));
    for (const double step : {1.0, 2.0, 5.0, 10.0}) {
        if (scale * step >= largest) {
            return scale * step;
        }
    }
    return scale * 10.0;
}

std::string summaryOf(const TableAnswer& a, const NumberStyle& style) {
    const Language l = style.language;
    // Without a largest departure there is no column or score to name, so the sentence gives just
    // the number of entries.
    if (!a.largest) {
        return say(l, Msg::kTableAllSame, {std::to_string(a.entries)});
    }
    return say(l, Msg::kTableDeparting,
               {std::to_string(a.departing), std::to_string(a.entries),
                positionWord(a.largest->column, l), std::to_string(a.largest->score),
                formatSignificant(a.largest->difference, 3, style.decimalSeparator)});
}

}  // namespace

// Works from the top down: the wrapped subtitle fixes where the plots start, the entries fix both
// vertical scales, and then the elements are written in painting order, grid first and data over
// it.
std::string tableChart(const TableAnswer& a, const NumberStyle& style) {
    const Language l = style.language;
    const char sep = style.decimalSeparator;
    const Rules& rules = a.question.rules;
    const ScoreRange played = playedScores(rules);
    std::string subtitle = rulesLine(rules, l) + std::string(kPartSeparator) + summaryOf(a, style);
    // The sentence explaining the rings is left out when no entry departs.
    if (a.departing > 0) {
        subtitle += std::string(kPartSeparator) + say(l, Msg::kTableChartRing);
    }
    const std::vector<std::string> lines = subtitleLinesOf(subtitle, kLineCharacters);

    double low = 1.0;
    for (const TableRow& row : a.rows) {
        for (const Position column : {Position::kMano, Position::kPostre}) {
            low = std::min({low, static_cast<double>(row.of(column).builtIn),
                            static_cast<double>(row.of(column).derived)});
        }
    }
    // Rounds down to a tenth: 0.43 gives 0.4. The small subtraction sends an exact 0.5 to 0.4 and,
    // if all entries are 1, gives 0.9, so yMax - yMin is never zero in y(). The clamp stops an
    // entry of 0 from giving -0.1.
    const double yMin = std::max(0.0, std::floor(low * 10.0 - 1e-9) / 10.0);
    const double yMax = 1.0;
    const double plotW = kWidth - kLeft - kRight;
    // Everything below hangs from the number of subtitle lines: two lines put plotTop at 22 + 44 +
    // 22 = 88 and plotBottom at 368.
    const double plotTop = kTitleTop + static_cast<double>(lines.size()) * kLine + kLine;
    const double plotBottom = plotTop + kPlotHeight;
    // The 3.4 lines between the plots hold the score labels, the axis title and the heading of the
    // difference plot.
    const double diffTop = plotBottom + 3.4 * kLine;
    const double diffBottom = diffTop + kDifferenceHeight;
    const double diffMid = (diffTop + diffBottom) / 2;
    const double legendTop = diffBottom + 2.4 * kLine;
    // Two lines for the legend's two rows, one per column, and a little margin; another row would
    // need more height here.
    const double height = legendTop + 2 * kLine + 0.6 * kLine;
    const double scale = differenceScale(a);

    // Spreads the played scores evenly over the plot's width; the range must span more than one
    // score, or this divides by zero.
    const auto x = [&](int score) {
        return kLeft + plotW * (score - played.from) / double(played.to - played.from);
    };
    // SVG's y grows downwards, hence yMax - v: yMax falls on plotTop and yMin on plotBottom.
    const auto y = [&](double v) { return plotTop + kPlotHeight * (yMax - v) / (yMax - yMin); };
    // Zero lies on diffMid and plus or minus scale on the plot's edges. With a scale of 0.5, a
    // difference of 0.37 rises 55 * 0.37 / 0.5 = 40.7.
    const auto yDiff = [&](double points) {
        return diffMid - (kDifferenceHeight / 2) * points / scale;
    };
    const auto entryOf = [](const TableRow& row, const Series& s) {
        const TableEntry& e = row.of(s.column);
        return static_cast<double>(s.derived ? e.derived : e.builtIn);
    };

    Svg svg;
    svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << num(kWidth) << "\" height=\""
        << num(height) << "\" viewBox=\"0 0 " << num(kWidth) << " " << num(height)
        << "\" font-family=\"sans-serif\" font-size=\"" << kFont << "\">\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n"
        << "<text x=\"8\" y=\"" << num(kTitleTop) << "\" font-size=\"" << kTitleFont
        << "\" font-weight=\"bold\">" << text(l, Msg::kTableChartTitle) << "</text>\n";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        svg << "<text x=\"8\" y=\"" << num(kTitleTop + static_cast<double>(i + 1) * kLine)
            << "\" fill=\"#444444\">" << svgEscaped(lines[i]) << "</text>\n";
    }

    // Grids: every tenth (or twentieth) of the chance, every five scores, and the difference's
    // zero and ends.
    const double step = (yMax - yMin) > 0.5 ? 0.1 : 0.05;
    svg << "<g stroke=\"#dddddd\" stroke-width=\"1\">\n";
    // Repeated addition can carry v slightly past yMax; without the tolerance the line at 100 %
    // could be lost.
    for (double v = yMin; v <= yMax + 1e-9; v += step) {
        svg << "<line x1=\"" << num(kLeft) << "\" y1=\"" << num(y(v)) << "\" x2=\""
            << num(kLeft + plotW) << "\" y2=\"" << num(y(v)) << "\"/>\n";
    }
    for (int score = played.from; score <= played.to; score += 5) {
        // The first pair names its type because a bare braced list gives the compiler nothing to
        // deduce from.
        for (const auto& [top, bottom] : {std::pair{plotTop, plotBottom}, {diffTop, diffBottom}}) {
            svg << "<line x1=\"" << num(x(score)) << "\" y1=\"" << num(top) << "\" x2=\""
                << num(x(score)) << "\" y2=\"" << num(bottom) << "\"/>\n";
        }
    }
    for (const double points : {-scale, scale}) {
        svg << "<line x1=\"" << num(kLeft) << "\" y1=\"" << num(yDiff(points)) << "\" x2=\""
            << num(kLeft + plotW) << "\" y2=\"" << num(yDiff(points)) << "\"/>\n";
    }
    svg << "</g>\n<g stroke=\"#333333\" stroke-width=\"1.5\">\n";
    for (const auto& [top, bottom] : {std::pair{plotTop, plotBottom}, {diffTop, diffBottom}}) {
        svg << "<line x1=\"" << num(kLeft) << "\" y1=\"" << num(top) << "\" x2=\"" << num(kLeft)
            << "\" y2=\"" << num(bottom) << "\"/>\n";
    }
    svg << "<line x1=\"" << num(kLeft) << "\" y1=\"" << num(plotBottom) << "\" x2=\""
        << num(kLeft + plotW) << "\" y2=\"" << num(plotBottom) << "\"/>\n"
        << "<line x1=\"" << num(kLeft) << "\" y1=\"" << num(diffMid) << "\" x2=\""
        << num(kLeft + plotW) << "\" y2=\"" << num(diffMid) << "\"/>\n</g>\n";

    // Labels: percentages, scores as the players count them, the difference in points.
    svg << "<g fill=\"#333333\">\n";
    // Must step exactly as the grid loop does, so that labels meet their lines; the 5 added to y
    // lowers the baseline to centre the text on the line.
    for (double v = yMin; v <= yMax + 1e-9; v += step) {
        svg << "<text x=\"" << num(kLeft - 6) << "\" y=\"" << num(y(v) + 5)
            << "\" text-anchor=\"end\">" << say(l, Msg::kPercent, {formatFixed(100.0 * v, 0, sep)})
            << "</text>\n";
    }
    std::vector<int> labelled;
    for (int score = played.from; score <= played.to; score += 5) {
        labelled.push_back(score);
    }
    // The last score gets a label even off the step of five: a range of 0 to 39 is labelled 0, 5,
    // ... 35, 39.
    if (labelled.back() != played.to) {
        labelled.push_back(played.to);
    }
    for (const int score : labelled) {
        for (const double at : {plotBottom, diffBottom}) {
            svg << "<text x=\"" << num(x(score)) << "\" y=\"" << num(at + kLine * 0.9)
                << "\" text-anchor=\"middle\">" << score << "</text>\n";
        }
    }
    // Two significant digits lose nothing, as the scale is 1, 2 or 5 times a power of ten.
    for (const double points : {-scale, 0.0, scale}) {
        svg << "<text x=\"" << num(kLeft - 6) << "\" y=\"" << num(yDiff(points) + 5)
            << "\" text-anchor=\"end\">" << formatSignificant(points, 2, sep) << "</text>\n";
    }
    svg << "<text x=\"" << num(kLeft + plotW / 2) << "\" y=\"" << num(plotBottom + 1.9 * kLine)
        << "\" text-anchor=\"middle\">" << text(l, Msg::kChartXAxis) << "</text>\n"
        << "<text x=\"" << num(kLeft) << "\" y=\"" << num(diffTop - 8) << "\">"
        << text(l, Msg::kTableChartDifference) << "</text>\n"
        << "<text transform=\"translate(18 " << num(plotTop + kPlotHeight / 2)
        << ") rotate(-90)\" text-anchor=\"middle\">" << text(l, Msg::kChartYAxis)
        << "</text>\n</g>\n";

    // The lines, then the rings on the entries that depart, then the differences.
    for (const Series& s : kSeries) {
        svg << "<polyline class=\"series\" data-column=\"" << positionName(s.column)
            << "\" data-table=\"" << (s.derived ? "derived" : "builtIn") << "\" fill=\"none\" "
            << strokeOf(s) << " points=\"";
        const char* gap = "";
        // Points are joined in the order of the rows, so the rows must run by score or the line
        // would double back.
        for (const TableRow& row : a.rows) {
            svg << gap << num(x(row.score)) << "," << num(y(entryOf(row, s)));
            gap = " ";
        }
        svg << "\"/>\n";
    }
    svg << "<g class=\"departs\" fill=\"none\" stroke-width=\"1.5\">\n";
    for (const TableRow& row : a.rows) {
        for (const Position column : {Position::kMano, Position::kPostre}) {
            // Goes by the entry's own flag, not by the size of the difference, so a departure too
            // small to see in the upper plot still gets its ring, centred on the derived value.
            if (!row.of(column).same) {
                svg << "<circle cx=\"" << num(x(row.score)) << "\" cy=\""
                    << num(y(row.of(column).derived)) << "\" r=\"5\" stroke=\"" << colourOf(column)
                    << "\" data-column=\"" << positionName(column) << "\" data-score=\""
                    << row.score << "\"/>\n";
            }
        }
    }
    svg << "</g>\n";
    for (const Position column : {Position::kMano, Position::kPostre}) {
        svg << "<polyline class=\"difference\" data-column=\"" << positionName(column)
            << "\" fill=\"none\" stroke=\"" << colourOf(column)
            << "\" stroke-width=\"2\" points=\"";
        const char* gap = "";
        for (const TableRow& row : a.rows) {
            // Scaled to points just as in differenceScale, which keeps the curve inside the plot.
            svg << gap << num(x(row.score)) << "," << num(yDiff(100.0 * row.of(column).difference));
            gap = " ";
        }
        svg << "\"/>\n";
    }

    // The legend: a row per column, built-in then derived.
    double legendY = legendTop;
    for (const Position column : {Position::kMano, Position::kPostre}) {
        double lx = 8;
        for (const Series& s : kSeries) {
            if (s.column != column) {
                continue;
            }
            const std::string name = seriesName(a, s, l);
            svg << "<line x1=\"" << num(lx) << "\" y1=\"" << num(legendY) << "\" x2=\""
                << num(lx + 30) << "\" y2=\"" << num(legendY) << "\" " << strokeOf(s) << "/>\n"
                << "<text x=\"" << num(lx + 36) << "\" y=\"" << num(legendY + 5) << "\">" << name
                << "</text>\n";
            // Moves past the sample and the name, estimated at 8.5 per byte, plus a gap: 20 bytes
            // advance 36 + 170 + 24 = 230. An accented letter takes two bytes in UTF-8, which just
            // widens the gap.
            lx += 36 + 8.5 * static_cast<double>(name.size()) + 24;
        }
        legendY += kLine;
    }
    svg << "</svg>\n";
    return svg.str();
}

}  // namespace mus39
