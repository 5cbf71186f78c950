// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "report/svg/chart.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "report/svg/opening_colour.h"
#include "report/svg/subtitle_lines.h"
#include "report/svg/svg_text.h"
#include "report/words/sign_words.h"
#include "report/words/wording.h"
#include "solver/choices.h"

namespace mus39 {
namespace {

// Narrow enough for a phone: drawn 360 px wide, the smallest text still reads at 12 px.
constexpr double kWidth = 460;
constexpr double kLeft = 78;
constexpr double kRight = 14;
constexpr double kTitleTop = 22;
constexpr double kLine = 22;  // between lines of text
constexpr double kPlotHeight = 260;
constexpr int kFont = 16;  // every text but the title
constexpr int kTitleFont = 17;

using Svg = SvgText;

// The standard scores of the match at which the decision is offered, in ascending order.
std::vector<int> offeredScores(Opening o, const Rules& rules) {
    std::vector<int> scores;
    const ScoreRange match = standardScores(rules);
    for (int score = match.from; score <= match.to; ++score) {
        if (offeredDecisions(score).offers(o)) {
            scores.push_back(score);
        }
    }
    return scores;
}

const OpeningValues& at(const ChartSeries& s, int score) {
    return (*s.values)[static_cast<std::size_t>(score - kMinScore)];
}

double valueAt(const ChartSeries& s, int score, Opening o) {
    return at(s, score)[static_cast<std::size_t>(o)];
}

// Coordinates: one decimal is finer than any screen shows.
std::string num(double v) {
    return formatFixed(v, 1);
}

std::string handText(const Hand& h) {
    return std::to_string(h[0]) + "-" + std::to_string(h[1]) + "-" + std::to_string(h[2]) + "-" +
           std::to_string(h[3]);
}

// The width each decision's line is drawn with, widest first: where two lines coincide (Mayor
// and Pequeña often do), the narrower one shows inside the wider.
std::string_view widthOf(Opening o) {
    switch (o) {
        case Opening::kMayor:
            return "7";
        case Opening::kEsperar:
            return "4";
        case Opening::kPequena:
            return "2";
    }
    return "2";
}

// A decision whose line lies on another's at every score both are offered: "igual que Mayor".
std::optional<Opening> sameAs(const ChartSeries& s, Opening o, const Rules& rules) {
    for (const Opening other : kOpenings) {
        if (other == o) {
            return std::nullopt;  // only an earlier decision is named
        }
        bool same = true;
        bool shared = false;
        for (const int score : offeredScores(o, rules)) {
            if (offeredDecisions(score).offers(other)) {
                shared = true;
                same = same && valueAt(s, score, o) == valueAt(s, score, other);
            }
        }
        if (same && shared) {
            return other;
        }
    }
    return std::nullopt;
}

// At 16 px, an average sans-serif character is under 9 px wide: 444 px of line hold 49 of them.
constexpr std::size_t kLineCharacters = 49;

}  // namespace

std::string sweepChart(const std::vector<SweepAnswer>& sweeps, const NumberStyle& style,
                       std::optional<int> markedScore) {
    const Language l = style.language;
    const AnswerFacts& f = sweeps.front().facts;
    const std::optional<int> seat = f.partnerKnown() ? std::nullopt : std::optional<int>(f.seat);
    std::string subtitle =
        f.partnerKnown() ? say(l, Msg::kChartPlayer, {"1"}) + ": " + handText(f.player1) + " · " +
                               say(l, Msg::kChartPlayer, {"2"}) + ": " + handText(f.player2)
                         : say(l, Msg::kOhMyCards, {handText(f.player1)}) + " · " +
                               say(l, Msg::kOhSeat, {std::to_string(f.seat)}) + " · " +
                               say(l, Msg::kOhSigns, {signsSaid(f.partner, l)});
    if (hasRivalSigns(f.rivals)) {
        subtitle +=
            " · " + say(l, Msg::kRivalSignsLine, {rivalSignsSaid(f.rivals, f.position, seat, l)});
    }
    std::vector<ChartSeries> series;
    for (const SweepAnswer& s : sweeps) {
        series.push_back({s.facts.position, &s.openings});
    }
    if (f.rules != kStandardRules) {
        subtitle += " · " + rulesLine(f.rules, l);
    }
    return openingChart(subtitle, series, style, markedScore, f.rules);
}

std::string openingChart(std::string_view subtitle, const std::vector<ChartSeries>& series,
                         const NumberStyle& style, std::optional<int> markedScore,
                         const Rules& rules) {
    const Language l = style.language;
    // The match's scores, standard ones, and the played one the players count.
    const ScoreRange match = standardScores(rules);
    const auto played = [&](int score) { return playedScore(rules, score); };
    // The y range covers every plotted value, rounded out to a tenth.
    double low = 1.0;
    for (const ChartSeries& s : series) {
        for (const Opening o : kOpenings) {
            for (const int score : offeredScores(o, rules)) {
                low = std::min(low, valueAt(s, score, o));
            }
        }
    }
    const double yMin = std::max(0.0, std::floor(low * 10.0 - 1e-9) / 10.0);
    const double yMax = 1.0;
    const double plotW = kWidth - kLeft - kRight;
    // The title, the subtitle's lines and the note under it, and a line for the marked score's
    // label.
    const std::vector<std::string> subtitleLines = subtitleLinesOf(subtitle, kLineCharacters);
    const double below = static_cast<double>(subtitleLines.size()) * kLine;
    const double plotTop = kTitleTop + below + 2.4 * kLine;
    const double plotBottom = plotTop + kPlotHeight;
    const auto x = [&](int score) {
        return kLeft + plotW * (score - match.from) / double(match.to - match.from);
    };
    const auto y = [&](double v) { return plotTop + kPlotHeight * (yMax - v) / (yMax - yMin); };
    const double step = (yMax - yMin) > 0.5 ? 0.1 : 0.05;
    const bool several = series.size() > 1;
    double legendRows = 0;
    for (const ChartSeries& s : series) {
        legendRows += 1;
        for (const Opening o : kOpenings) {
            legendRows += sameAs(s, o, rules) ? 1 : 0;
        }
    }
    const double legendTop = plotBottom + 2.4 * kLine;
    const double height = legendTop + legendRows * kLine + kLine * 0.6;

    Svg svg;
    svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << num(kWidth) << "\" height=\""
        << num(height) << "\" viewBox=\"0 0 " << num(kWidth) << " " << num(height)
        << "\" font-family=\"sans-serif\" font-size=\"" << kFont << "\">\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";

    svg << "<text x=\"8\" y=\"" << num(kTitleTop) << "\" font-size=\"" << kTitleFont
        << "\" font-weight=\"bold\">" << text(l, Msg::kChartTitle) << "</text>\n";
    for (std::size_t i = 0; i < subtitleLines.size(); ++i) {
        svg << "<text x=\"8\" y=\"" << num(kTitleTop + static_cast<double>(i + 1) * kLine)
            << "\" fill=\"#444444\">" << subtitleLines[i] << "</text>\n";
    }
    svg << "<text x=\"8\" y=\"" << num(kTitleTop + below + kLine) << "\" fill=\"#444444\">"
        << text(l, Msg::kChartBestNote) << "</text>\n";

    // Grid and axes.
    svg << "<g stroke=\"#dddddd\" stroke-width=\"1\">\n";
    for (double v = yMin; v <= yMax + 1e-9; v += step) {
        svg << "<line x1=\"" << num(kLeft) << "\" y1=\"" << num(y(v)) << "\" x2=\""
            << num(kLeft + plotW) << "\" y2=\"" << num(y(v)) << "\"/>\n";
    }
    for (int score = match.from; score <= match.to; score += 5) {
        svg << "<line x1=\"" << num(x(score)) << "\" y1=\"" << num(plotTop) << "\" x2=\""
            << num(x(score)) << "\" y2=\"" << num(plotBottom) << "\"/>\n";
    }
    svg << "</g>\n<g stroke=\"#333333\" stroke-width=\"1.5\">\n"
        << "<line x1=\"" << num(kLeft) << "\" y1=\"" << num(plotBottom) << "\" x2=\""
        << num(kLeft + plotW) << "\" y2=\"" << num(plotBottom) << "\"/>\n"
        << "<line x1=\"" << num(kLeft) << "\" y1=\"" << num(plotTop) << "\" x2=\"" << num(kLeft)
        << "\" y2=\"" << num(plotBottom) << "\"/>\n</g>\n";

    // The axes in percent, as every other figure of the faces.
    svg << "<g fill=\"#333333\">\n";
    for (double v = yMin; v <= yMax + 1e-9; v += step) {
        const std::string label =
            say(l, Msg::kPercent, {formatFixed(100.0 * v, 0, style.decimalSeparator)});
        svg << "<text x=\"" << num(kLeft - 6) << "\" y=\"" << num(y(v) + 5)
            << "\" text-anchor=\"end\">" << label << "</text>\n";
    }
    for (int score = match.from; score <= match.to; score += 5) {
        svg << "<text x=\"" << num(x(score)) << "\" y=\"" << num(plotBottom + kLine)
            << "\" text-anchor=\"middle\">" << played(score) << "</text>\n";
    }
    svg << "<text x=\"" << num(x(match.to)) << "\" y=\"" << num(plotBottom + kLine)
        << "\" text-anchor=\"middle\">" << played(match.to) << "</text>\n"
        << "<text x=\"" << num(kLeft + plotW / 2) << "\" y=\"" << num(plotBottom + 2 * kLine)
        << "\" text-anchor=\"middle\">" << text(l, Msg::kChartXAxis) << "</text>\n"
        << "<text transform=\"translate(18 " << num(plotTop + kPlotHeight / 2)
        << ") rotate(-90)\" text-anchor=\"middle\">" << text(l, Msg::kChartYAxis)
        << "</text>\n</g>\n";
    if (markedScore && match.holds(standardScore(rules, *markedScore))) {
        // The label on the side with room for it.
        const int at = standardScore(rules, *markedScore);
        const bool right = at < (match.from + match.to) / 2;
        svg << "<g class=\"marked\" data-score=\"" << *markedScore << "\">\n<line x1=\""
            << num(x(at)) << "\" y1=\"" << num(plotTop - 18) << "\" x2=\"" << num(x(at))
            << "\" y2=\"" << num(plotBottom)
            << "\" stroke=\"#222222\" stroke-width=\"1.5\" stroke-dasharray=\"3 3\"/>\n<text x=\""
            << num(x(at) + (right ? 5 : -5)) << "\" y=\"" << num(plotTop - 5) << "\" text-anchor=\""
            << (right ? "start" : "end") << "\" fill=\"#222222\">" << text(l, Msg::kChartNow)
            << " (" << *markedScore << ")</text>\n</g>\n";
    }

    // One line per decision and position: solid for mano, dashed for postre; one legend row per
    // position, and a row for each line that lies on another.
    double legendY = legendTop;
    for (const ChartSeries& s : series) {
        const Position position = s.position;
        const char* dash = position == Position::kMano ? "" : " stroke-dasharray=\"9 5\"";
        double lx = 8;
        if (several) {
            svg << "<text x=\"" << num(lx) << "\" y=\"" << num(legendY + 5) << "\">"
                << positionWord(position, l) << "</text>\n";
            lx += 58;
        }
        for (const Opening o : kOpenings) {
            svg << "<polyline class=\"series\" data-decision=\"" << openingKey(o)
                << "\" data-position=\"" << positionName(position) << "\" fill=\"none\" stroke=\""
                << colourOf(o) << "\" stroke-width=\"" << widthOf(o) << "\""
                << (o == Opening::kMayor ? " stroke-opacity=\"0.55\"" : "") << dash << " points=\"";
            const char* gap = "";
            for (const int score : offeredScores(o, rules)) {
                svg << gap << num(x(score)) << "," << num(y(valueAt(s, score, o)));
                gap = " ";
            }
            svg << "\"/>\n";
            const std::string_view name = openingName(o, l);
            svg << "<line x1=\"" << num(lx) << "\" y1=\"" << num(legendY) << "\" x2=\""
                << num(lx + 26) << "\" y2=\"" << num(legendY) << "\" stroke=\"" << colourOf(o)
                << "\" stroke-width=\"" << widthOf(o) << "\""
                << (o == Opening::kMayor ? " stroke-opacity=\"0.55\"" : "") << dash << "/>\n"
                << "<text x=\"" << num(lx + 31) << "\" y=\"" << num(legendY + 5) << "\">" << name
                << "</text>\n";
            // About the width of the name at this size: 9 units a letter.
            lx += 31 + 9.0 * static_cast<double>(name.size()) + 14;
        }
        legendY += kLine;
        for (const Opening o : kOpenings) {
            if (const std::optional<Opening> same = sameAs(s, o, rules)) {
                svg << "<text class=\"same\" x=\"" << num(several ? 66 : 8) << "\" y=\""
                    << num(legendY + 5) << "\" fill=\"#444444\">" << openingName(o, l) << ": "
                    << say(l, Msg::kChartSame, {openingName(*same, l)}) << "</text>\n";
                legendY += kLine;
            }
        }
        // The best decision at each score, as the solver decides it (ties all marked).
        svg << "<g class=\"best\" data-position=\"" << positionName(position) << "\">\n";
        for (int score = match.from; score <= match.to; ++score) {
            for (const Opening o : bestOpenings(at(s, score), score)) {
                svg << "<circle cx=\"" << num(x(score)) << "\" cy=\""
                    << num(y(valueAt(s, score, o))) << "\" r=\"4\" fill=\"" << colourOf(o)
                    << "\" stroke=\"#ffffff\" stroke-width=\"1\" data-score=\"" << played(score)
                    << "\" data-decision=\"" << openingKey(o) << "\"/>\n";
            }
        }
        svg << "</g>\n";
    }
    svg << "</svg>\n";
    return svg.str();
}

}  // namespace mus39
