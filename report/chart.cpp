/*
 * Draws the chance of winning against the score as one self-contained SVG string. Two entry
 * points, one for two-hand sweeps and one for own-hand sweeps, each build a subtitle and a list of
 * series that point into the caller's sweeps, then hand both to a shared drawing routine. That
 * routine first scans the plotted values to fix the vertical scale, then writes background,
 * titles, grid, axes, labels, the optional mark and finally the curves with their legend and dots.
 * SVG paints in document order, so later elements cover earlier ones.
 */
#include "report/chart.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "report/own_hand_words.h"
#include "report/wording.h"
#include "solver/choices.h"

namespace mus39 {
namespace {

// The margins leave a plot area of 920 - 80 - 200 = 640 by 560 - 70 - 70 = 420.
constexpr double kWidth = 920;
constexpr double kHeight = 560;
constexpr double kLeft = 80;
constexpr double kRight = 200;  // room for the legend
constexpr double kTop = 70;
constexpr double kBottom = 70;

// The document as it is written: text and whole numbers only, so that every coordinate goes
// through num() and no stream (with its locale machinery) is needed.
class Svg {
  public:
    Svg& operator<<(const char* text) {
        text_ += text;
        return *this;
    }
    Svg& operator<<(std::string_view text) {
        text_ += text;
        return *this;
    }
    Svg& operator<<(const std::string& text) {
        text_ += text;
        return *this;
    }
    Svg& operator<<(int n) {
        text_ += std::to_string(n);
        return *this;
    }
    // Without this, a double would convert silently to int and lose its fraction. Deleted, it
    // fails to compile until the caller wraps it in num().
    Svg& operator<<(double) = delete;
    std::string str() const { return text_; }

  private:
    std::string text_;
};

const char* colourOf(Opening o) {
    switch (o) {
        case Opening::kMayor:
            return "#b0008c";
        case Opening::kEsperar:
            return "#c98a00";
        case Opening::kPequena:
            return "#1f5fd1";
    }
    // Reached only by a value outside the enumerators; the switch has no default, so compilers can
    // warn when an enumerator is added.
    return "#000000";
}

// The scores at which the decision is offered, in ascending order.
std::vector<int> offeredScores(Opening o) {
    std::vector<int> scores;
    for (int score = kMinScore; score <= kMaxScore; ++score) {
        if (offeredDecisions(score).offers(o)) {
            scores.push_back(score);
        }
    }
    return scores;
}

const DecisionValues& at(const ChartSeries& s, int score) {
    // Slot 0 holds kMinScore, so the score must lie between kMinScore and kMaxScore; nothing is
    // checked here.
    return (*s.values)[static_cast<std::size_t>(score - kMinScore)];
}

// Coordinates: one decimal is finer than any screen shows.
std::string num(double v) {
    // The style's decimal separator is not passed, unlike for the axis labels: inside a points
    // list a comma separates x from y.
    return formatFixed(v, 1);
}

std::string handText(const Hand& h) {
    return std::to_string(h[0]) + "-" + std::to_string(h[1]) + "-" + std::to_string(h[2]) + "-" +
           std::to_string(h[3]);
}

}  // namespace

std::string sweepChart(const std::vector<SweepAnswer>& sweeps, const NumberStyle& style,
                       std::optional<int> markedScore) {
    const Language l = style.language;
    // Needs at least one sweep, as front() on an empty vector is undefined. The subtitle takes its
    // cards from the first sweep alone, so all sweeps should be for the same cards.
    const OurCards& first = sweeps.front().analysis.cards;
    const std::string subtitle =
        say(l, Msg::kChartPlayer, {"1"}) + ": " + handText(first.player1()) + " · " +
        say(l, Msg::kChartPlayer, {"2"}) + ": " + handText(first.player2());
    std::vector<ChartSeries> series;
    for (const SweepAnswer& s : sweeps) {
        // Stores a pointer, not a copy of the values. It stays valid because the caller's sweeps
        // outlive the call to openingChart.
        series.push_back({s.analysis.cards.position(), &s.values});
    }
    return openingChart(subtitle, series, style, markedScore);
}

std::string ownHandChart(const std::vector<OwnHandSweepAnswer>& sweeps, const NumberStyle& style,
                         std::optional<int> markedScore) {
    const Language l = style.language;
    const OwnHandFacts& f = sweeps.front().facts;
    const std::string subtitle = say(l, Msg::kOhMyCards, {handText(f.cards)}) + " · " +
                                 say(l, Msg::kOhSeat, {std::to_string(f.seat)}) + " · " +
                                 say(l, Msg::kOhSigns, {signListText(f.signs, l)});
    std::vector<ChartSeries> series;
    for (const OwnHandSweepAnswer& s : sweeps) {
        // Points at the openings already converted to the two-hand form, so the drawing code needs
        // no own-hand case.
        series.push_back({s.facts.position, &s.openings});
    }
    return openingChart(subtitle, series, style, markedScore);
}

std::string openingChart(std::string_view subtitle, const std::vector<ChartSeries>& series,
                         const NumberStyle& style, std::optional<int> markedScore) {
    const Language l = style.language;
    // The y range covers every plotted value, rounded out to a tenth.
    double low = 1.0;
    // Only offered scores count, since the others are never plotted and must not stretch the
    // scale.
    for (const ChartSeries& s : series) {
        for (const Opening o : kOpenings) {
            for (const int score : offeredScores(o)) {
                low = std::min(low, openingValue(at(s, score), o));
            }
        }
    }
    // The small subtraction pushes an exact tenth down to the next one: 0.43 gives 0.4, but 0.5
    // also gives 0.4, which keeps the lowest point off the axis. It also makes a low of 1.0 give
    // 0.9, so yMax - yMin is never zero when y() divides by it. The max stops the axis from going
    // below 0.
    const double yMin = std::max(0.0, std::floor(low * 10.0 - 1e-9) / 10.0);
    const double yMax = 1.0;
    const double plotW = kWidth - kLeft - kRight;
    const double plotH = kHeight - kTop - kBottom;
    const auto x = [&](int score) {
        // The first score lands on the left edge and the last on the right edge: with scores 0 to
        // 39, score 0 is at 80, 13 at 293.3 and 39 at 720.
        return kLeft + plotW * (score - kMinScore) / double(kMaxScore - kMinScore);
    };
    // SVG's y grows downwards, so the value is measured from the top: 1.0 is at 70 and yMin at
    // 490.
    const auto y = [&](double v) { return kTop + plotH * (yMax - v) / (yMax - yMin); };
    // Keeps the number of grid lines moderate: from 0.4 the range is 0.6 and the step 0.1, giving
    // 7 lines; from 0.5 the step is 0.05, giving 11.
    const double step = (yMax - yMin) > 0.5 ? 0.1 : 0.05;

    Svg svg;
    svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << num(kWidth) << "\" height=\""
        << num(kHeight) << "\" viewBox=\"0 0 " << num(kWidth) << " " << num(kHeight)
        << "\" font-family=\"sans-serif\" font-size=\"13\">\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";

    svg << "<text x=\"" << num(kLeft) << "\" y=\"28\" font-size=\"17\" font-weight=\"bold\">"
        << text(l, Msg::kChartTitle) << "</text>\n"
        << "<text x=\"" << num(kLeft) << "\" y=\"50\" fill=\"#444444\">" << subtitle << " · "
        << text(l, Msg::kChartBestNote) << "</text>\n";

    // Grid and axes.
    svg << "<g stroke=\"#dddddd\" stroke-width=\"1\">\n";
    // Repeated addition of the step gathers rounding error, and the tolerance keeps the line at
    // 1.0 from being dropped when v ends slightly above it.
    for (double v = yMin; v <= yMax + 1e-9; v += step) {
        svg << "<line x1=\"" << num(kLeft) << "\" y1=\"" << num(y(v)) << "\" x2=\""
            << num(kLeft + plotW) << "\" y2=\"" << num(y(v)) << "\"/>\n";
    }
    for (int score = kMinScore; score <= kMaxScore; score += 5) {
        svg << "<line x1=\"" << num(x(score)) << "\" y1=\"" << num(kTop) << "\" x2=\""
            << num(x(score)) << "\" y2=\"" << num(kTop + plotH) << "\"/>\n";
    }
    svg << "</g>\n<g stroke=\"#333333\" stroke-width=\"1.5\">\n"
        << "<line x1=\"" << num(kLeft) << "\" y1=\"" << num(kTop + plotH) << "\" x2=\""
        << num(kLeft + plotW) << "\" y2=\"" << num(kTop + plotH) << "\"/>\n"
        << "<line x1=\"" << num(kLeft) << "\" y1=\"" << num(kTop) << "\" x2=\"" << num(kLeft)
        << "\" y2=\"" << num(kTop + plotH) << "\"/>\n</g>\n";

    svg << "<g fill=\"#333333\">\n";
    // Uses the same start, step and tolerance as the grid loop, so each label meets its line. A
    // change to one loop must be made in both. The extra 4 lowers the text baseline so the digits
    // look centred on the line.
    for (double v = yMin; v <= yMax + 1e-9; v += step) {
        const std::string label = formatFixed(v, 2, style.decimalSeparator);
        svg << "<text x=\"" << num(kLeft - 8) << "\" y=\"" << num(y(v) + 4)
            << "\" text-anchor=\"end\">" << label << "</text>\n";
    }
    for (int score = kMinScore; score <= kMaxScore; score += 5) {
        svg << "<text x=\"" << num(x(score)) << "\" y=\"" << num(kTop + plotH + 20)
            << "\" text-anchor=\"middle\">" << score << "</text>\n";
    }
    // The steps of five stop at 35 when the last score is 39, so the end of the axis gets its own
    // label. If kMaxScore were a multiple of five, the label would be drawn twice.
    svg << "<text x=\"" << num(x(kMaxScore)) << "\" y=\"" << num(kTop + plotH + 20)
        << "\" text-anchor=\"middle\">" << kMaxScore << "</text>\n"
        << "<text x=\"" << num(kLeft + plotW / 2) << "\" y=\"" << num(kHeight - 22)
        << "\" text-anchor=\"middle\">" << text(l, Msg::kChartXAxis) << "</text>\n"
        << "<text transform=\"translate(22 " << num(kTop + plotH / 2)
        << ") rotate(-90)\" text-anchor=\"middle\">" << text(l, Msg::kChartYAxis)
        << "</text>\n</g>\n";
    // A score outside the axis is ignored like an absent one, because x() would place its line
    // outside the plot.
    if (markedScore && *markedScore >= kMinScore && *markedScore <= kMaxScore) {
        svg << "<g class=\"marked\" data-score=\"" << *markedScore << "\">\n<line x1=\""
            << num(x(*markedScore)) << "\" y1=\"" << num(kTop) << "\" x2=\"" << num(x(*markedScore))
            << "\" y2=\"" << num(kTop + plotH) << "\" stroke=\"#222222\" stroke-width=\"1.5\" "
            << "stroke-dasharray=\"3 3\"/>\n<text x=\"" << num(x(*markedScore) + 4) << "\" y=\""
            << num(kTop + 12) << "\" fill=\"#222222\">" << text(l, Msg::kChartNow) << " ("
            << *markedScore << ")</text>\n</g>\n";
    }

    // One line per decision and position: solid for mano, dashed for postre.
    double legendY = kTop + 10;
    for (const ChartSeries& s : series) {
        const Position position = s.position;
        const char* dash = position == Position::kMano ? "" : " stroke-dasharray=\"7 4\"";
        for (const Opening o : kOpenings) {
            // The data attributes carry language-independent keys for code that reads the SVG,
            // while the legend text below is in the user's language.
            svg << "<polyline class=\"series\" data-decision=\"" << openingKey(o)
                << "\" data-position=\"" << positionName(position) << "\" fill=\"none\" stroke=\""
                << colourOf(o) << "\" stroke-width=\"2.2\"" << dash << " points=\"";
            // Empty before the first point and a space afterwards, so the list has no leading
            // separator.
            const char* gap = "";
            // Scores where the decision is not offered are skipped, so the line runs straight
            // between the offered scores on either side.
            for (const int score : offeredScores(o)) {
                svg << gap << num(x(score)) << "," << num(y(openingValue(at(s, score), o)));
                gap = " ";
            }
            svg << "\"/>\n";
            // The legend starts at 80 + 640 + 20 = 740, which leaves 180 for the line sample and
            // its text.
            const double lx = kLeft + plotW + 20;
            svg << "<line x1=\"" << num(lx) << "\" y1=\"" << num(legendY) << "\" x2=\""
                << num(lx + 30) << "\" y2=\"" << num(legendY) << "\" stroke=\"" << colourOf(o)
                << "\" stroke-width=\"2.2\"" << dash << "/>\n"
                << "<text x=\"" << num(lx + 38) << "\" y=\"" << num(legendY + 4) << "\">"
                << openingName(o, l) << " (" << positionWord(position, l) << ")</text>\n";
            // legendY runs on through all series, so each entry takes the next row; the 10 added
            // after a series separates the positions.
            legendY += 24;
        }
        legendY += 10;
        // The best decision at each score, as the solver decides it (ties all marked).
        svg << "<g class=\"best\" data-position=\"" << positionName(position) << "\">\n";
        // Written after this series' lines so that the dots lie on top of them. Positions come
        // from d.score rather than from the index.
        for (const DecisionValues& d : *s.values) {
            for (const Opening o : bestOpenings(d)) {
                svg << "<circle cx=\"" << num(x(d.score)) << "\" cy=\""
                    << num(y(openingValue(d, o))) << "\" r=\"3.2\" fill=\"" << colourOf(o)
                    << "\" data-score=\"" << d.score << "\" data-decision=\"" << openingKey(o)
                    << "\"/>\n";
            }
        }
        svg << "</g>\n";
    }
    svg << "</svg>\n";
    return svg.str();
}

}  // namespace mus39
