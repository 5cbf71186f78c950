/*
 * Draws a sweep as one SVG string: heading, grid, labelled axes, a line for each series and
 * decision, and a legend at the right. A table gives each decision its name, colour, last score
 * and the field holding its value, so the same loops find the y range and draw the lines. The
 * range is settled first, because the mapping from values to pixels rests on it; the rest is
 * appended in painting order, grid before lines.
 */
#include "cli/chart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace mus39::cli {
namespace {

constexpr double kWidth = 920;
constexpr double kHeight = 560;
constexpr double kLeft = 80;
constexpr double kRight = 200;  // room for the legend
constexpr double kTop = 70;
constexpr double kBottom = 70;

struct Decision {
    const char* name;
    const char* colour;
    // A member pointer, so that one loop can read a different probability for each row of the
    // table.
    double DecisionValues::*value;
    int lastScore;  // the last score at which the window offers it
};

constexpr Decision kDecisions[] = {
    {"Mayor", "#b0008c", &DecisionValues::probMayor, 39},
    {"Esperar", "#c98a00", &DecisionValues::probEsperar, 37},
    {"Pequeña", "#1f5fd1", &DecisionValues::probPequena, 38},
};

std::string num(double v) {
    // SVG needs a point as decimal mark and snprintf takes its mark from LC_NUMERIC, so this
    // relies on the "C" numeric locale. With a comma, the x,y pairs of a polyline would fall
    // apart.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", v);
    return buffer;
}

std::string handText(const Hand& h) {
    return std::to_string(h[0]) + "-" + std::to_string(h[1]) + "-" + std::to_string(h[2]) + "-" +
           std::to_string(h[3]);
}

}  // namespace

std::string sweepChart(const std::vector<SweepSeries>& series) {
    // The y range covers every plotted value, rounded out to a tenth.
    double low = 1.0;
    for (const SweepSeries& s : series) {
        for (const Decision& d : kDecisions) {
            for (int score = 0; score <= d.lastScore; ++score) {
                low = std::min(low, s.values[static_cast<std::size_t>(score)].*d.value);
            }
        }
    }
    // A lowest value of 0.62 gives 0.6. The 1e-9 moves a value lying on a tenth down to the next
    // one, so a lowest value of 1.0 gives 0.9 and yMax - yMin is never zero; max stops a lowest
    // value of 0 from giving -0.1.
    const double yMin = std::max(0.0, std::floor(low * 10.0 - 1e-9) / 10.0);
    const double yMax = 1.0;
    const double plotW = kWidth - kLeft - kRight;
    const double plotH = kHeight - kTop - kBottom;
    const auto x = [&](int score) { return kLeft + plotW * score / 39.0; };
    // SVG's y grows downwards, hence yMax - v: 1.0 lands at 70 and yMin at 490.
    const auto y = [&](double v) { return kTop + plotH * (yMax - v) / (yMax - yMin); };
    const double step = (yMax - yMin) > 0.5 ? 0.1 : 0.05;

    std::ostringstream svg;
    svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kWidth << "\" height=\""
        << kHeight << "\" viewBox=\"0 0 " << kWidth << " " << kHeight
        << "\" font-family=\"sans-serif\" font-size=\"13\">\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";

    // The vector must hold at least one series. The heading shows the hands of the first, so the
    // others are expected to share them.
    const SweepSeries& first = series.front();
    svg << "<text x=\"" << kLeft << "\" y=\"28\" font-size=\"17\" font-weight=\"bold\">"
        << "Chance of winning the match at 39 tantos, by the rival's score</text>\n"
        << "<text x=\"" << kLeft
        << "\" y=\"50\" fill=\"#444444\">Player 1: " << handText(first.player1)
        << " · Player 2: " << handText(first.player2) << "</text>\n";

    // Grid and axes.
    svg << "<g stroke=\"#dddddd\" stroke-width=\"1\">\n";
    // Repeated adding can carry v slightly past 1.0; the 1e-9 keeps the top line from being lost.
    // The label loop takes the same steps, so labels and lines meet.
    for (double v = yMin; v <= yMax + 1e-9; v += step) {
        svg << "<line x1=\"" << num(kLeft) << "\" y1=\"" << num(y(v)) << "\" x2=\""
            << num(kLeft + plotW) << "\" y2=\"" << num(y(v)) << "\"/>\n";
    }
    for (int score = 0; score <= 39; score += 5) {
        svg << "<line x1=\"" << num(x(score)) << "\" y1=\"" << num(kTop) << "\" x2=\""
            << num(x(score)) << "\" y2=\"" << num(kTop + plotH) << "\"/>\n";
    }
    svg << "</g>\n<g stroke=\"#333333\" stroke-width=\"1.5\">\n"
        << "<line x1=\"" << num(kLeft) << "\" y1=\"" << num(kTop + plotH) << "\" x2=\""
        << num(kLeft + plotW) << "\" y2=\"" << num(kTop + plotH) << "\"/>\n"
        << "<line x1=\"" << num(kLeft) << "\" y1=\"" << num(kTop) << "\" x2=\"" << num(kLeft)
        << "\" y2=\"" << num(kTop + plotH) << "\"/>\n</g>\n";

    svg << "<g fill=\"#333333\">\n";
    for (double v = yMin; v <= yMax + 1e-9; v += step) {
        char label[16];
        std::snprintf(label, sizeof label, "%.2f", v);
        svg << "<text x=\"" << num(kLeft - 8) << "\" y=\"" << num(y(v) + 4)
            << "\" text-anchor=\"end\">" << label << "</text>\n";
    }
    for (int score = 0; score <= 39; score += 5) {
        svg << "<text x=\"" << num(x(score)) << "\" y=\"" << num(kTop + plotH + 20)
            << "\" text-anchor=\"middle\">" << score << "</text>\n";
    }
    // 39 is no multiple of five: the loop above stops at 35, and the last score gets its label
    // here.
    svg << "<text x=\"" << num(x(39)) << "\" y=\"" << num(kTop + plotH + 20)
        << "\" text-anchor=\"middle\">39</text>\n"
        << "<text x=\"" << num(kLeft + plotW / 2) << "\" y=\"" << num(kHeight - 22)
        << "\" text-anchor=\"middle\">Rival's score (tantos)</text>\n"
        << "<text transform=\"translate(22 " << num(kTop + plotH / 2)
        << ") rotate(-90)\" text-anchor=\"middle\">Chance of winning the match</text>\n</g>\n";

    // One line per decision and position: solid for mano, dashed for postre.
    double legendY = kTop + 10;
    for (const SweepSeries& s : series) {
        const char* position = s.mano == 1 ? "mano" : "postre";
        const char* dash = s.mano == 1 ? "" : " stroke-dasharray=\"7 4\"";
        for (const Decision& d : kDecisions) {
            svg << "<polyline class=\"series\" data-decision=\"" << d.name << "\" data-position=\""
                << position << "\" fill=\"none\" stroke=\"" << d.colour << "\" stroke-width=\"2.2\""
                << dash << " points=\"";
            // Stops where the decision stops being offered, as the range search does, so the
            // Esperar line ends at 37.
            for (int score = 0; score <= d.lastScore; ++score) {
                svg << (score ? " " : "") << num(x(score)) << ","
                    << num(y(s.values[static_cast<std::size_t>(score)].*d.value));
            }
            svg << "\"/>\n";
            const double lx = kLeft + plotW + 20;
            svg << "<line x1=\"" << num(lx) << "\" y1=\"" << num(legendY) << "\" x2=\""
                << num(lx + 30) << "\" y2=\"" << num(legendY) << "\" stroke=\"" << d.colour
                << "\" stroke-width=\"2.2\"" << dash << "/>\n"
                << "<text x=\"" << num(lx + 38) << "\" y=\"" << num(legendY + 4) << "\">" << d.name
                << " (" << position << ")</text>\n";
            legendY += 24;
        }
        // Three rows of 24 and this gap of 10 start the second series' legend at 80 + 72 + 10 =
        // 162.
        legendY += 10;
    }
    svg << "</svg>\n";
    return svg.str();
}

}  // namespace mus39::cli
