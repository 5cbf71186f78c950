/*
 * Lays out computed answers as aligned text tables for people and as CSV for programs. The text
 * functions build lines in a string stream, padding each cell to a fixed width, and analysisText
 * and sweepText pass the finished text through trimLines, so inner code may pad freely, even in
 * the last column. Words and number formats there follow the caller's style or language, while the
 * CSV functions fix the language and write numbers in round-trip form. Every result is a returned
 * string, and nothing is kept between calls.
 */
#include "report/text.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "report/holdings.h"
#include "report/json.h"
#include "report/value_format.h"
#include "report/wording.h"

namespace mus39 {
namespace {

// Widths count characters shown, not bytes. A cell longer than its width pushes the rest of its
// row to the right, so wording that outgrows a column breaks the alignment but loses no text.
constexpr int kColumn = 20;
constexpr int kRowHead = 12;
constexpr int kScoreColumn = 8;
constexpr const char* kBestMark = " *";
constexpr const char* kIndent = "  ";

std::string handText(const Hand& h) {
    return std::to_string(h[0]) + " " + std::to_string(h[1]) + " " + std::to_string(h[2]) + " " +
           std::to_string(h[3]);
}

// Pads by characters shown, not bytes: "Pequeña" and "—" hold multi-byte characters.
std::string pad(std::string_view s, int width) {
    int shown = 0;
    for (const char c : s) {
        // In UTF-8 each continuation byte has 10 as its top two bits, so counting the other bytes
        // counts characters: "Pequeña" is 8 bytes but 7 shown.
        shown += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }
    // With width 12 and 7 shown this adds 5 spaces. The minimum of 1 keeps neighbouring cells
    // apart when the text fills its column, and keeps a negative count from turning into a huge
    // size.
    return std::string(s) + std::string(static_cast<std::size_t>(std::max(1, width - shown)), ' ');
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
        // Walks back over spaces but never past the line's start, so a line of spaces becomes an
        // empty line and the blank lines between tables survive.
        std::size_t last = end;
        while (last > start && text[last - 1] == ' ') {
            --last;
        }
        out.append(text, start, last - start);
        // A newline is copied only where one was found, so text without a final newline does not
        // gain one. In that case start then moves past the end and the loop stops.
        if (end < text.size()) {
            out += '\n';
        }
        start = end + 1;
    }
    return out;
}

// NaN stands for "no value" and is tested first, so such a cell never carries the best mark. The
// mark is part of the returned text, and so counts towards the column width when the caller pads
// it.
std::string cell(double v, bool best, const NumberStyle& style) {
    if (std::isnan(v)) {
        return std::string(text(style.language, Msg::kNoValue));
    }
    return formatValue(v, style.decimalSeparator) + (best ? kBestMark : "");
}

// Round-trip form for machines: reads back to the same double; empty where there is no value.
std::string exact(double v) {
    return std::isnan(v) ? "" : formatShortest(v);
}

std::string header(const Answer& a, const NumberStyle& style) {
    const Language l = style.language;
    const OurCards& cards = a.analysis.cards;
    return say(l, Msg::kTxtPlayer, {"1", handText(cards.player1())}) + "   " +
           say(l, Msg::kTxtPlayer, {"2", handText(cards.player2())}) + "   " +
           say(l, Msg::kTxtRivalScore, {std::to_string(a.score())}) + "   " +
           say(l, Msg::kTxtPosition, {positionWord(cards.position(), l)}) + "\n";
}

// One table of four situation columns: the bet's row, then waiting's.
void stageTable(std::ostream& out, std::string_view title, Msg betLance, const double* bet,
                const double* wait, const SituationExplanation* why, const NumberStyle& style) {
    // bet, wait and why each point at the first of four consecutive entries, one per situation. A
    // caller with a longer array passes the address of the block it wants.
    const Language l = style.language;
    out << pad(title, kRowHead);
    for (int s = 0; s < 4; ++s) {
        out << pad(situationName(s), kColumn);
    }
    out << "\n" << pad(text(l, betLance), kRowHead);
    for (int i = 0; i < 4; ++i) {
        const BetBlock block = why[i].betBlock;
        // The best list is searched instead of comparing its first entry, because a tie puts both
        // choices in it and then both rows are marked.
        const bool best = std::find(why[i].ranking.best.begin(), why[i].ranking.best.end(),
                                    Choice::kBet) != why[i].ranking.best.end();
        // A blocked bet shows the short reason in place of its number, but only where a number
        // exists. With NaN the cell falls through to the "no value" text, even if the bet is
        // blocked.
        out << pad(block != BetBlock::kNone && !std::isnan(bet[i]) ? reasonShort(block, l)
                                                                   : cell(bet[i], best, style),
                   kColumn);
    }
    out << "\n" << pad(text(l, Msg::kEsperar), kRowHead);
    for (int i = 0; i < 4; ++i) {
        const bool best = std::find(why[i].ranking.best.begin(), why[i].ranking.best.end(),
                                    Choice::kWait) != why[i].ranking.best.end();
        out << pad(cell(wait[i], best, style), kColumn);
    }
    out << "\n";
}

// The order of the tests matters: an empty ranking has no front to read, a blocked bet is
// explained by its reason and not by a margin, and a tie has no single winner to name. Only after
// those three does the front of the list stand for the one best choice.
std::string bestOf(const SituationExplanation& s, Msg betLance, const NumberStyle& style) {
    const Language l = style.language;
    const Ranking<Choice>& r = s.ranking;
    if (r.best.empty()) {
        return std::string(text(l, Msg::kNoValue));
    }
    if (s.betBlock != BetBlock::kNone) {
        return say(l, Msg::kTxtOnlyChoice, {text(l, Msg::kEsperar), reasonText(s.betBlock, l)});
    }
    if (r.best.size() == 2) {
        return say(l, Msg::kTxtTie, {text(l, betLance), text(l, Msg::kEsperar)});
    }
    const std::string_view name = choiceName(r.best.front(), betLance, l);
    // The margin is optional and is read only when set; without it the choice is named alone.
    return r.margin ? say(l, Msg::kTxtAhead, {name, pointsText(*r.margin, style)})
                    : std::string(name);
}

std::string holdingsLine(const HoldingsList& list, const NumberStyle& style) {
    const Language l = style.language;
    if (list.empty()) {
        return std::string(text(l, Msg::kTxtBeatsNothing));
    }
    std::string out;
    for (const NamedShare& h : list.shown) {
        out += (out.empty() ? "" : ", ") + h.name + " " + h.share;
    }
    if (!list.others.empty()) {
        out += ", " + say(l, Msg::kTxtOthers, {list.others});
    }
    return out;
}

}  // namespace

std::string whyText(const Answer& a, const NumberStyle& style) {
    const Language l = style.language;
    const Explanation& e = a.why;
    std::ostringstream out;
    out << text(l, Msg::kTxtWhy) << "\n" << kIndent;
    // A margin is reported against order[1], the runner-up, so a set margin requires at least two
    // openings in the order. With no margin the best opening is worded as the only one.
    if (e.opening.best.size() == 1) {
        const std::string_view best = openingName(e.opening.best.front(), l);
        out << (e.opening.margin ? say(l, Msg::kTxtOpeningBest,
                                       {best, pointsText(*e.opening.margin, style),
                                        openingName(e.opening.order[1], l)})
                                 : say(l, Msg::kTxtOpeningOnly, {best}));
    } else {
        out << say(l, Msg::kTxtOpeningTie, {openingList(e.opening.best, l)});
    }
    out << "\n";

    if (a.offer.paresAndJuego) {
        out << kIndent << text(l, Msg::kTxtParesHeading) << "\n";
        for (int p = 0; p < 4; ++p) {
            const SituationExplanation& s = a.pares(p);
            out << kIndent << kIndent
                << say(l, Msg::kTxtSituation,
                       {situationName(p), percentText(s.likelihood, style),
                        bestOf(s, Msg::kPares, style)})
                << "\n";
        }
        out << kIndent << text(l, Msg::kTxtJuegoHeading) << "\n";
        for (int c = 0; c < 16; ++c) {
            const SituationExplanation& s = a.juego(c);
            const std::string name = combinedSituationName(c);
            const std::string likely = percentText(s.likelihood, style);
            // A situation of zero weight gets the "no deal" wording and its likelihood, with no
            // recommendation, so bestOf is not called for it.
            out << kIndent << kIndent
                << (s.weight == 0
                        ? say(l, Msg::kTxtNoDeal, {name, likely})
                        : say(l, Msg::kTxtSituation,
                              {name, likely, bestOf(s, juegoLanceMessage(s.lance), style)}))
                << "\n";
        }
    }

    if (!a.hasHoldings) {
        return out.str();
    }
    // Labels are padded to 9 characters. The pares and juego labels passed in already end in a
    // space, so a long one is still followed by two spaces before its holdings.
    const auto line = [&](std::string_view bet, const HoldingsList& list) {
        out << kIndent << kIndent << pad(bet, 9) << holdingsLine(list, style) << "\n";
    };
    out << kIndent << text(l, Msg::kTxtBeatsHeading) << "\n";
    line(text(l, Msg::kMayor), holdingsList(a, Bet::kMayor, 0, style));
    if (a.offer.offers(Opening::kPequena)) {
        line(text(l, Msg::kPequena), holdingsList(a, Bet::kPequena, 0, style));
    }
    if (a.offer.paresAndJuego) {
        // Starts at 1, so situation 0 never gets a pares line. The others get one only when they
        // have weight and the bet is not blocked; the juego loop below applies the same test to
        // all sixteen situations.
        for (int p = 1; p < 4; ++p) {
            if (a.pares(p).weight != 0 && a.pares(p).betBlock == BetBlock::kNone) {
                line(std::string(text(l, Msg::kPares)) + " " + situationName(p) + " ",
                     holdingsList(a, Bet::kPares, p, style));
            }
        }
        for (int c = 0; c < 16; ++c) {
            const SituationExplanation& s = a.juego(c);
            if (s.weight != 0 && s.betBlock == BetBlock::kNone) {
                line(std::string(text(l, juegoLanceMessage(s.lance))) + " " +
                         combinedSituationName(c) + " ",
                     holdingsList(a, Bet::kJuego, c, style));
            }
        }
    }
    return out.str();
}

// Prints the header, the openings, one pares table, four juego tables, the legend, and last the
// optional reasons. When pares and juego are not offered, the tables are left out but the legend
// stays.
std::string analysisText(const Answer& a, const NumberStyle& style, bool withWhy) {
    const Language l = style.language;
    const DecisionValues& d = a.values;
    std::ostringstream out;
    out << header(a, style) << "\n";

    out << pad("", kRowHead);
    for (const Opening o : a.offer.openings()) {
        out << pad(openingName(o, l), kColumn);
    }
    out << "\n" << pad("", kRowHead);
    // Runs over the same offered openings as the heading row above; the two loops must stay in
    // step or values land under the wrong name.
    for (const Opening o : a.offer.openings()) {
        out << pad(cell(openingValue(d, o), a.isBest(o), style), kColumn);
    }
    out << "\n";

    bool punto = false;
    if (a.offer.paresAndJuego) {
        out << "\n";
        stageTable(out, text(l, Msg::kPares), Msg::kPares, d.probPares.data(),
                   d.probParesWait.data(), a.why.pares.data(), style);
        for (int p = 0; p < 4; ++p) {
            out << "\n" << say(l, Msg::kTxtJuegoWhen, {situationName(p)}) << "\n";
            // The sixteen juego entries are stored as four blocks of four, one per pares
            // situation: p = 2 starts at 8 and covers entries 8 to 11.
            stageTable(out, "", Msg::kJuego, d.probJuego.data() + 4 * p,
                       d.probJuegoWait.data() + 4 * p, a.why.juego.data() + 4 * p, style);
            // Only the first entry of each block is tested, and one match among the four blocks is
            // enough to print the note after the legend.
            punto = punto || a.juego(4 * p).lance == JuegoLance::kPunto;
        }
    }
    out << "\n" << say(l, Msg::kTxtLegend, {text(l, Msg::kNoValue)}) << "\n";
    if (punto) {
        out << text(l, Msg::kTxtPuntoNote) << "\n";
    }
    if (withWhy) {
        out << "\n" << whyText(a, style);
    }
    return trimLines(out.str());
}

std::string bestRangesText(const std::vector<BestRange>& ranges, Language language) {
    std::string out;
    for (const BestRange& r : ranges) {
        out += out.empty() ? "" : ", ";
        const std::string names = openingList(r.best, language);
        // A range covering a single score is written as the names and that score; a longer one
        // uses the range wording with both ends, which are inclusive.
        out += r.to == r.from ? names + " " + std::to_string(r.from)
                              : say(language, Msg::kTxtRange,
                                    {names, std::to_string(r.from), std::to_string(r.to)});
    }
    return out;
}

std::string sweepText(const std::vector<SweepAnswer>& sweeps, const NumberStyle& style) {
    const Language l = style.language;
    std::ostringstream out;
    for (std::size_t k = 0; k < sweeps.size(); ++k) {
        const SweepAnswer& s = sweeps[k];
        const OurCards& cards = s.analysis.cards;
        if (k > 0) {
            out << "\n";
        }
        out << say(l, Msg::kTxtPlayer, {"1", handText(cards.player1())}) << "   "
            << say(l, Msg::kTxtPlayer, {"2", handText(cards.player2())}) << "   "
            << say(l, Msg::kTxtPosition, {positionWord(cards.position(), l)}) << "\n\n";
        out << pad(text(l, Msg::kTxtScore), kScoreColumn);
        for (const Opening o : kOpenings) {
            out << pad(openingName(o, l), kColumn);
        }
        out << text(l, Msg::kTxtBest) << "\n";
        for (const DecisionValues& d : s.values) {
            const Offer offer = offeredDecisions(d.score);
            out << pad(std::to_string(d.score), kScoreColumn);
            // Every opening keeps its column at every score. One that is not offered becomes an
            // empty cell padded to full width, so the best column stays aligned down the table.
            for (const Opening o : kOpenings) {
                out << pad(
                    offer.offers(o) ? formatValue(openingValue(d, o), style.decimalSeparator) : "",
                    kColumn);
            }
            std::string best;
            for (const Opening o : bestOpenings(d)) {
                if (!best.empty()) {
                    best += ", ";
                }
                best += openingName(o, l);
            }
            out << best << "\n";
        }
        out << "\n" << say(l, Msg::kTxtBestByScore, {bestRangesText(s.ranges, l)}) << "\n";
    }
    return trimLines(out.str());
}

// Opening rows come first, with the situation field empty. If pares and juego are offered, 8 pares
// rows and 32 juego rows follow, two for each of the 4 and 16 situations. Fields are written
// without quotes, so the names used here must not contain commas.
std::string analysisCsv(const Answer& a) {
    // Machine output: the same decision names in every language.
    constexpr Language kCsv = Language::kSpanish;
    const DecisionValues& d = a.values;
    std::ostringstream out;
    out << "stage,situation,decision,value,best\n";
    for (const Opening o : a.offer.openings()) {
        out << "opening,," << openingName(o, kCsv) << "," << exact(openingValue(d, o)) << ","
            << (a.isBest(o) ? 1 : 0) << "\n";
    }
    if (!a.offer.paresAndJuego) {
        return out.str();
    }
    // Writes the bet row and then the wait row of one situation. Both can have 1 in the best
    // field, since a tie lists both choices.
    const auto column = [&](const char* stage, const std::string& situation, Msg betLance,
                            double bet, double wait, const SituationExplanation& s) {
        const auto best = [&](Choice c) {
            return std::find(s.ranking.best.begin(), s.ranking.best.end(), c) !=
                           s.ranking.best.end()
                       ? 1
                       : 0;
        };
        out << stage << "," << situation << "," << text(kCsv, betLance) << "," << exact(bet) << ","
            << best(Choice::kBet) << "\n";
        out << stage << "," << situation << "," << text(kCsv, Msg::kEsperar) << "," << exact(wait)
            << "," << best(Choice::kWait) << "\n";
    };
    for (int p = 0; p < 4; ++p) {
        const auto i = static_cast<std::size_t>(p);
        column("pares", situationName(p), Msg::kPares, d.probPares[i], d.probParesWait[i],
               a.pares(p));
    }
    for (int c = 0; c < 16; ++c) {
        const auto i = static_cast<std::size_t>(c);
        column("juego", combinedSituationName(c), Msg::kJuego, d.probJuego[i], d.probJuegoWait[i],
               a.juego(c));
    }
    return out.str();
}

std::string sweepCsv(const std::vector<SweepAnswer>& sweeps) {
    constexpr Language kCsv = Language::kSpanish;
    std::ostringstream out;
    // The three opening names are written by hand while the row values follow kOpenings, so a
    // change to that array's order or content must be repeated here.
    out << "position,score,mayor,esperar,pequena,best\n";
    for (const SweepAnswer& s : sweeps) {
        for (const DecisionValues& d : s.values) {
            const Offer offer = offeredDecisions(d.score);
            out << positionName(s.analysis.cards.position()) << "," << d.score;
            for (const Opening o : kOpenings) {
                // The comma is written even when the opening is not offered, so each row keeps its
                // six fields.
                out << "," << (offer.offers(o) ? exact(openingValue(d, o)) : "");
            }
            // Tied decisions are all best; a semicolon keeps them in one field.
            std::string best;
            for (const Opening o : bestOpenings(d)) {
                if (!best.empty()) {
                    best += ';';
                }
                best += openingName(o, kCsv);
            }
            out << "," << best << "\n";
        }
    }
    return out.str();
}

}  // namespace mus39
