// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "report/text/text.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "report/text/text_parts.h"
#include "report/text/value_format.h"
#include "report/words/holdings.h"
#include "report/words/wording.h"

namespace mus39 {
namespace {

using namespace text_parts;

// Turns a two-hand answer into the player's text, the indented why block and CSV, and lists of
// score sweeps into text and CSV. analysisText writes the tables and appends whyText on request;
// whyText words each situation through bestOf and each list of stronger hands through
// holdingsLine. Values and explanations number the situations alike: four for Pares, and sixteen
// for Juego as 4 times the Pares situation plus the Juego one. The text, the why block and the CSV
// all test a.offer.paresAndJuego before they touch those two stages.
std::string header(const Answer& a, const NumberStyle& style) {
    const Language l = style.language;
    const OurCards& cards = a.analysis.cards;
    return say(l, Msg::kTxtPlayer, {"1", handText(cards.player1())}) + "   " +
           say(l, Msg::kTxtPlayer, {"2", handText(cards.player2())}) + "   " +
           say(l, Msg::kTxtRivalScore, {std::to_string(a.score())}) + "   " +
           say(l, Msg::kTxtPosition, {positionWord(cards.position(), l)}) + "\n" +
           rivalSignsLine(a.analysis.rivals, cards.position(), std::nullopt, l);
}

// The tests run from the most special case to the plainest: nothing ranked, bet blocked, tie,
// single winner. Moving the tie or the winner ahead of the block test would lose the reason why
// the team can only wait.
std::string bestOf(const SituationExplanation& s, Msg betLance, const NumberStyle& style) {
    const Language l = style.language;
    const Ranking<Choice>& r = s.ranking;
    if (r.best.empty()) {
        return std::string(text(l, Msg::kNoValue));
    }
    if (s.betBlock != BetBlock::kNone) {
        return say(l, Msg::kTxtOnlyChoice, {text(l, Msg::kEsperar), reasonText(s.betBlock, l)});
    }
    // The choices ranked here are bet and wait, so two best entries mean that both tie, and the
    // sentence names both.
    if (r.best.size() == 2) {
        return say(l, Msg::kTxtTie, {text(l, betLance), text(l, Msg::kEsperar)});
    }
    const std::string_view name = choiceName(r.best.front(), betLance, l);
    // margin is optional; without one the name stands alone, with no lead to report.
    return r.margin ? say(l, Msg::kTxtAhead, {name, pointsText(*r.margin, style)})
                    : std::string(name);
}

std::string holdingsLine(const HoldingsList& list, const NumberStyle& style) {
    const Language l = style.language;
    // An empty list still yields a sentence, so the line in the why block is never left blank
    // after the bet's name.
    if (list.empty()) {
        return std::string(text(l, Msg::kTxtBeatsNothing));
    }
    std::string out;
    for (const NamedShare& h : list.shown) {
        out += (out.empty() ? "" : ", ") + h.name + " " + h.share;
    }
    // This comma is written without a test, so it relies on shown having an entry whenever others
    // is filled.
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
    out << openingHeadline(e.opening, style) << "\n";

    if (a.offer.paresAndJuego) {
        out << kIndent << text(l, Msg::kTxtParesHeading) << "\n";
        for (int p = 0; p < 4; ++p) {
            // There is no weight test here as there is for Juego below: a situation without a
            // ranking gets the no-value sign from bestOf.
            const SituationExplanation& s = a.pares(p);
            out << kIndent << kIndent
                << say(l, Msg::kTxtSituation,
                       {situationName(p), percentText(s.likelihood, style),
                        bestOf(s, Msg::kPares, style)})
                << "\n";
        }
        out << kIndent << text(l, Msg::kTxtJuegoHeading) << "\n";
        for (int c = 0; c < 16; ++c) {
            // With weight 0 the sentence says that no deal leads here, and bestOf is not called.
            // Otherwise the lance chooses the name of the bet, since some of the sixteen
            // situations may be played as Punto.
            const SituationExplanation& s = a.juego(c);
            const std::string name = combinedSituationName(c);
            const std::string likely = percentText(s.likelihood, style);
            out << kIndent << kIndent
                << (s.weight == 0
                        ? say(l, Msg::kTxtNoDeal, {name, likely})
                        : say(l, Msg::kTxtSituation,
                              {name, likely, bestOf(s, juegoLanceMessage(s.lance), style)}))
                << "\n";
        }
    }

    // All that follows is built from holdingsList, so an answer without holdings ends here.
    if (!a.hasHoldings) {
        return out.str();
    }
    // "Mayor" gets four spaces to fill nine columns. The longer Pares and Juego names overrun that
    // width, and pad still puts a space before the list.
    const auto line = [&](std::string_view bet, const HoldingsList& list) {
        out << kIndent << kIndent << pad(bet, 9) << holdingsLine(list, style) << "\n";
    };
    out << kIndent << text(l, Msg::kTxtBeatsHeading) << "\n";
    // Mayor is listed without asking the offer, whereas Pequena needs its test. The opening bets
    // pass index 0, as they do not depend on a situation.
    line(text(l, Msg::kMayor), holdingsList(a, Bet::kMayor, 0, style));
    if (a.offer.offers(Opening::kPequena)) {
        line(text(l, Msg::kPequena), holdingsList(a, Bet::kPequena, 0, style));
    }
    if (a.offer.paresAndJuego) {
        // Starts at 1, so situation 0 gets no line whatever its weight.
        for (int p = 1; p < 4; ++p) {
            if (a.pares(p).weight != 0 && a.pares(p).betBlock == BetBlock::kNone) {
                line(std::string(text(l, Msg::kPares)) + " " + situationName(p) + " ",
                     holdingsList(a, Bet::kPares, p, style));
            }
        }
        for (int c = 0; c < 16; ++c) {
            const SituationExplanation& s = a.juego(c);
            // Situations no deal reaches and bets the team cannot make are left out, as in the
            // Pares loop; here c does start at 0.
            if (s.weight != 0 && s.betBlock == BetBlock::kNone) {
                line(std::string(text(l, juegoLanceMessage(s.lance))) + " " +
                         combinedSituationName(c) + " ",
                     holdingsList(a, Bet::kJuego, c, style));
            }
        }
    }
    return out.str();
}

std::string analysisText(const Answer& a, const NumberStyle& style, bool withWhy) {
    const Language l = style.language;
    const DecisionValues& d = a.values;
    std::ostringstream out;
    out << header(a, style) << "\n";

    openingRows(out, a.offer, d, a.why.opening.best, style);

    bool punto = false;
    if (a.offer.paresAndJuego) {
        out << "\n";
        // Pares needs one table, so the arrays are passed from their start; the Juego arrays below
        // are cut into four.
        stageTable(out, text(l, Msg::kPares), Msg::kPares, d.probPares.data(),
                   d.probParesWait.data(), a.why.pares.data(), style);
        for (int p = 0; p < 4; ++p) {
            out << "\n" << say(l, Msg::kTxtJuegoWhen, {situationName(p)}) << "\n";
            // Each pass shows the Juego results for one Pares situation: p = 3 hands over entries
            // 12 to 15 of all three arrays. The offsets must stay equal, or values would appear
            // with another situation's reasons and marks.
            stageTable(out, "", Msg::kJuego, d.probJuego.data() + 4 * p,
                       d.probJuegoWait.data() + 4 * p, a.why.juego.data() + 4 * p, style);
            // One Punto table is enough to call for the note, which is then printed once after the
            // legend.
            punto = punto || a.juego(4 * p).lance == JuegoLance::kPunto;
        }
    }
    out << "\n" << say(l, Msg::kTxtLegend, {text(l, Msg::kNoValue)}) << "\n";
    if (punto) {
        out << text(l, Msg::kTxtPuntoNote) << "\n";
    }
    if (withWhy) {
        // whyText ends its own lines, so only the separating blank line is added here. Its padding
        // is removed by the trimLines call below.
        out << "\n" << whyText(a, style);
    }
    return trimLines(out.str());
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
        // These lines repeat the layout of the header above without the rivals' score, because a
        // sweep covers all scores and sweepRows starts each row with its own.
        out << say(l, Msg::kTxtPlayer, {"1", handText(cards.player1())}) << "   "
            << say(l, Msg::kTxtPlayer, {"2", handText(cards.player2())}) << "   "
            << say(l, Msg::kTxtPosition, {positionWord(cards.position(), l)}) << "\n"
            << rivalSignsLine(s.analysis.rivals, cards.position(), std::nullopt, l) << "\n";
        sweepRows(out, s.values, s.ranges, style);
    }
    return trimLines(out.str());
}

std::string analysisCsv(const Answer& a) {
    // Machine output: the same decision names in every language.
    constexpr Language kCsv = Language::kSpanish;
    const DecisionValues& d = a.values;
    std::ostringstream out;
    out << "stage,situation,decision,value,best\n";
    for (const Opening o : a.offer.openings()) {
        // The double comma is the empty situation field, which keeps five fields in an opening
        // row.
        out << "opening,," << openingName(o, kCsv) << "," << exact(openingValue(d, o)) << ","
            << (a.isBest(o) ? 1 : 0) << "\n";
    }
    if (!a.offer.paresAndJuego) {
        return out.str();
    }
    // Writes two rows per situation, the bet and then the wait. A tie gives 1 in both, so a reader
    // of the CSV must not expect a single best row.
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
        // The bet is named kJuego in all sixteen situations, even where the why block would use
        // the lance's own name, so the decision column keeps one spelling.
        column("juego", combinedSituationName(c), Msg::kJuego, d.probJuego[i], d.probJuegoWait[i],
               a.juego(c));
    }
    return out.str();
}

std::string sweepCsv(const std::vector<SweepAnswer>& sweeps) {
    std::ostringstream out;
    out << kSweepCsvHeader;
    for (const SweepAnswer& s : sweeps) {
        // Rows of different sweeps are told apart by the position they begin with, as the header
        // is written once.
        sweepCsvRows(out, s.analysis.cards.position(), s.values);
    }
    return out.str();
}

}  // namespace mus39
