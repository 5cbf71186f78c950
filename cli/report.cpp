/*
 * Lays out an analysis or a sweep as padded text for reading or as CSV for a spreadsheet. Both
 * forms ask the solver which decisions the score offers and which are best, and leave out the
 * values of those not offered. Text is built cell by cell with padding that counts characters, and
 * the finished block is trimmed of trailing blanks. In an analysis, NaN marks a situation that is
 * not reached: a dash in text, an empty field in CSV.
 */
#include "cli/report.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "cli/explain_report.h"
#include "solver/choices.h"
#include "solver/number_format.h"

namespace mus39::cli {
namespace {

constexpr const char* kNoValue = "—";  // a situation no rival deal reaches
constexpr int kColumn = 20;

std::string handText(const Hand& h) {
    return std::to_string(h[0]) + " " + std::to_string(h[1]) + " " + std::to_string(h[2]) + " " +
           std::to_string(h[3]);
}

// Pads by characters shown, not bytes: "Pequeña" and "—" hold multi-byte characters.
std::string pad(const std::string& s, int width) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted: "Pequeña" is 8
    // bytes but 7 characters, so a width of 20 adds 13 spaces.
    int shown = 0;
    for (const char c : s) {
        shown += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }
    // At least one space follows, so a text as wide as its column or wider still stands apart from
    // the next.
    return s + std::string(static_cast<std::size_t>(std::max(1, width - shown)), ' ');
}

// Columns are padded on the right; lines end at their last character.
std::string trimLines(const std::string& text) {
    std::string out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        // The scan back stops at start, so a line of nothing but spaces becomes an empty line and
        // the one before it is not touched.
        std::size_t last = end;
        while (last > start && text[last - 1] == ' ') {
            --last;
        }
        out.append(text, start, last - start);
        // The newline is put back only where one was found, so a last line without one stays
        // without.
        if (end < text.size()) {
            out += '\n';
        }
        start = end + 1;
    }
    return out;
}

// NaN returns first, so the dash carries no star even if best is set.
std::string cell(double v, bool best, char sep) {
    if (std::isnan(v)) {
        return kNoValue;
    }
    return formatValue(v, sep) + (best ? " *" : "");
}

// Round-trip form for machines: reads back to the same double.
std::string exact(double v) {
    if (std::isnan(v)) {
        return "";
    }
    // The shortest form that reads back exactly takes at most 24 characters, so 32 are enough.
    // to_chars writes no terminating zero, hence the end taken from r.ptr.
    char buffer[32];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, v);
    return {buffer, r.ptr};
}

// bet and wait must each point to four values in a row, one per situation. Each column is judged
// by itself, so a tie stars both rows.
void twoRowStage(std::ostream& out, const std::string& title, const char* betCaption,
                 const double* bet, const double* wait, char sep) {
    out << pad(title, 12);
    for (int s = 0; s < 4; ++s) {
        out << pad(situationName(s), kColumn);
    }
    out << "\n" << pad(betCaption, 12);
    for (int i = 0; i < 4; ++i) {
        out << pad(cell(bet[i], bestOfColumn(bet[i], wait[i]).bet, sep), kColumn);
    }
    out << "\n" << pad("Esperar", 12);
    for (int i = 0; i < 4; ++i) {
        out << pad(cell(wait[i], bestOfColumn(bet[i], wait[i]).wait, sep), kColumn);
    }
    out << "\n";
}

bool isBest(const std::vector<Opening>& best, Opening o) {
    return std::find(best.begin(), best.end(), o) != best.end();
}

}  // namespace

std::string bestOpeningNames(const DecisionValues& d, const char* separator) {
    std::string names;
    for (const Opening o : bestOpenings(d)) {
        names += (names.empty() ? "" : separator);
        names += openingName(o);
    }
    return names;
}

std::string analysisText(const AnalysisReport& r, char sep) {
    const DecisionValues& d = r.values;
    const OurCards& cards = r.analysis.cards;
    const Offer offer = offeredDecisions(d.score);
    const std::vector<Opening> best = bestOpenings(d);
    std::ostringstream out;
    out << "Player 1: " << handText(cards.player1()) << "   Player 2: " << handText(cards.player2())
        << "   Rival score: " << d.score << "   Position: " << positionName(cards.position())
        << "\n\n";

    out << pad("", 12);
    for (const Opening o : offer.openings()) {
        out << pad(openingName(o), kColumn);
    }
    out << "\n" << pad("", 12);
    for (const Opening o : offer.openings()) {
        out << pad(cell(openingValue(d, o), isBest(best, o), sep), kColumn);
    }
    out << "\n";

    if (offer.paresAndJuego) {
        out << "\n";
        twoRowStage(out, "Pares", "Pares", d.probPares.data(), d.probParesWait.data(), sep);
        // The sixteen juego values lie in four runs of four, one run per pares situation: p = 2
        // reads entries 8 to 11.
        for (int p = 0; p < 4; ++p) {
            out << "\nJuego when the rivals' pares are " << situationName(p) << "\n";
            twoRowStage(out, "", "Juego", d.probJuego.data() + 4 * p,
                        d.probJuegoWait.data() + 4 * p, sep);
        }
    }
    out << "\n* the best decision (tied decisions are all marked); " << kNoValue
        << " no rival deal reaches the situation\n";
    if (r.explanation) {
        out << "\n" << explanationText(*r.explanation, d, sep);
    }
    // Trimming comes last so that it also reaches the explanation's lines.
    return trimLines(out.str());
}

std::string analysisCsv(const AnalysisReport& r) {
    const DecisionValues& d = r.values;
    const Offer offer = offeredDecisions(d.score);
    const std::vector<Opening> best = bestOpenings(d);
    std::ostringstream out;
    out << "stage,situation,decision,value,best\n";
    // An opening has no situation, so its second field stays empty, as in "opening,,Esperar".
    for (const Opening o : offer.openings()) {
        out << "opening,," << openingName(o) << "," << exact(openingValue(d, o)) << ","
            << (isBest(best, o) ? 1 : 0) << "\n";
    }
    if (offer.paresAndJuego) {
        // Writes the bet row and the wait row of one situation. The best flags come from comparing
        // just these two, so on a tie both are 1.
        const auto column = [&](const char* stage, const std::string& situation,
                                const char* betName, double bet, double wait) {
            const ColumnBest b = bestOfColumn(bet, wait);
            out << stage << "," << situation << "," << betName << "," << exact(bet) << ","
                << (b.bet ? 1 : 0) << "\n";
            out << stage << "," << situation << ",Esperar," << exact(wait) << ","
                << (b.wait ? 1 : 0) << "\n";
        };
        for (std::size_t p = 0; p < 4; ++p) {
            column("pares", situationName(static_cast<int>(p)), "Pares", d.probPares[p],
                   d.probParesWait[p]);
        }
        // c covers both situations at once, as 4 times the pares index plus the juego index: c = 9
        // is pares 2 with juego 1, the entry analysisText reads at 4 * 2 + 1.
        for (std::size_t c = 0; c < 16; ++c) {
            column("juego", combinedSituationName(static_cast<int>(c)), "Juego", d.probJuego[c],
                   d.probJuegoWait[c]);
        }
    }
    return out.str();
}

std::string sweepText(const std::vector<SweepSeries>& series, char sep) {
    std::ostringstream out;
    for (std::size_t k = 0; k < series.size(); ++k) {
        const SweepSeries& s = series[k];
        const OurCards& cards = s.analysis.cards;
        if (k > 0) {
            out << "\n";
        }
        out << "Player 1: " << handText(cards.player1())
            << "   Player 2: " << handText(cards.player2())
            << "   Position: " << positionName(cards.position()) << "\n\n";
        out << pad("Score", 8);
        for (const Opening o : kOpenings) {
            out << pad(openingName(o), kColumn);
        }
        out << "Best\n";
        for (const DecisionValues& d : s.values) {
            const Offer offer = offeredDecisions(d.score);
            out << pad(std::to_string(d.score), 8);
            // The loop walks kOpenings, not just the offered ones, so that a missing value leaves
            // a blank cell and the later columns stay in place.
            for (const Opening o : kOpenings) {
                out << pad(offer.offers(o) ? formatValue(openingValue(d, o), sep) : "", kColumn);
            }
            out << bestOpeningNames(d) << "\n";
        }
        out << "\nBest by score: " << bestRangesText(bestRanges(s.values)) << "\n";
    }
    return trimLines(out.str());
}

std::string sweepCsv(const std::vector<SweepSeries>& series) {
    std::ostringstream out;
    out << "position,score,mayor,esperar,pequena,best\n";
    for (const SweepSeries& s : series) {
        for (const DecisionValues& d : s.values) {
            const Offer offer = offeredDecisions(d.score);
            out << positionName(s.analysis.cards.position()) << "," << d.score;
            // An opening the score does not offer still gets its comma and an empty field, which
            // keeps best in the last column.
            for (const Opening o : kOpenings) {
                out << "," << (offer.offers(o) ? exact(openingValue(d, o)) : "");
            }
            // Tied decisions are all best; a semicolon keeps them in one field.
            out << "," << bestOpeningNames(d, ";") << "\n";
        }
    }
    return out.str();
}

}  // namespace mus39::cli
