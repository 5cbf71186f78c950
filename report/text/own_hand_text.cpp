// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "report/text/own_hand_text.h"

#include <algorithm>
#include <sstream>

#include "report/text/text_parts.h"
#include "report/words/own_hand_words.h"
#include "report/words/wording.h"

namespace mus39 {
namespace {

using namespace text_parts;

// Renders an own-hand answer as player text or as CSV, and a list of score sweeps in the same two
// forms. Text gathers in one stream: header lines, openings with their headline, what the
// partner's hand is worth, then the Pares and Juego tables, and trimLines strips the padding last.
// The values in a.values and the explanations beside them are parallel arrays, so one index must
// address both. The header takes its score by pointer, null for a sweep, where each row carries
// its own score. The CSV functions take no number style and write exact values.
std::string header(const OwnHandFacts& f, const NumberStyle& style, const int* score) {
    const Language l = style.language;
    std::string out = say(l, Msg::kOhMyCards, {handText(f.cards)}) + "   " +
                      say(l, Msg::kOhSeat, {std::to_string(f.seat)}) + "   ";
    if (score != nullptr) {
        out += say(l, Msg::kTxtRivalScore, {std::to_string(*score)}) + "   ";
    }
    return out + say(l, Msg::kTxtPosition, {positionWord(f.position, l)}) + "\n" +
           say(l, Msg::kOhSigns, {signListText(f.signs, l)}) + "   " +
           say(l, Msg::kOhPartnerHands, {std::to_string(f.partnerHands)}) + "\n" +
           rivalSignsLine(f.rivals, f.position, f.seat, l);
}

void worthLines(std::ostream& out, const OwnHandAnswer& a, const NumberStyle& style) {
    const Language l = style.language;
    const OwnHandValues& v = a.values;
    // Ties can put several openings in best. The empty test has to come before front() is read;
    // with no best opening the whole block is dropped, the Esperar line included.
    const std::vector<Opening> best = bestOpenings(v.opening, v.score);
    if (best.empty()) {
        return;
    }
    // The enumerator itself is the index into v.opening, so reordering Opening would silently pick
    // another value. A tie is represented by its first entry.
    const double mine = v.opening[static_cast<std::size_t>(best.front())];
    out << say(l, Msg::kOhWorth,
               {pointsText(a.worth, style), percentText(v.twoHandBest, style),
                percentText(mine, style)})
        << "\n";
    // Esperar gets its own line, two-hand value beside own-hand value, only when the score offers
    // it.
    if (a.offer.offers(Opening::kEsperar)) {
        out << say(l, Msg::kOhWorthEsperar,
                   {percentText(v.twoHandEsperar, style),
                    percentText(v.opening[static_cast<std::size_t>(Opening::kEsperar)], style)})
            << "\n";
    }
}

// best lists all tied choices, so in a tie this is true for both kBet and kWait and the CSV marks
// both rows with 1.
bool hasBest(const SituationExplanation& s, Choice c) {
    return std::find(s.ranking.best.begin(), s.ranking.best.end(), c) != s.ranking.best.end();
}

}  // namespace

std::string ownHandText(const OwnHandAnswer& a, const NumberStyle& style) {
    const Language l = style.language;
    const OwnHandValues& v = a.values;
    const int score = v.score;
    std::ostringstream out;
    out << header(a.facts, style, &score) << "\n";
    // openingRows is shared with the two-hand text and reads DecisionValues, so the own-hand
    // values are converted first.
    openingRows(out, a.offer, openingValues(v), a.opening.best, style);
    out << "\n" << openingHeadline(a.opening, style) << "\n";
    worthLines(out, a, style);

    // Raised by any Juego table that is really about Punto, so the note after the legend is
    // printed once however many tables need it.
    bool punto = false;
    if (a.offer.paresAndJuego) {
        for (std::size_t pp = 0; pp < a.pares.size(); ++pp) {
            const OwnHandParesAnswer& pares = a.pares[pp];
            const OwnHandParesColumn& column = v.pares[pp];
            out << "\n"
                << say(l, Msg::kOhParesTable,
                       {partnerParesWords(pares.partnerPares, l),
                        percentText(pares.likelihood, style)})
                << "\n";
            // Neighbouring counts share the partner's Pares declaration, so a Pares table adds two
            // of them: pp = 1 sums entries 2 and 3. When the sum is zero no partner hand fits the
            // declaration, and one line replaces the table.
            if (a.facts.handsByDeclaration[2 * pp] + a.facts.handsByDeclaration[2 * pp + 1] == 0) {
                out << kIndent << text(l, Msg::kOhNoPartnerHand) << "\n";
                continue;
            }
            stageTable(out, text(l, Msg::kPares), Msg::kPares, column.bet.data(),
                       column.wait.data(), pares.situations.data(), style);
        }
        for (std::size_t d = 0; d < a.juego.size(); ++d) {
            const OwnHandJuegoAnswer& juego = a.juego[d];
            const OwnHandJuegoColumn& column = v.juego[d];
            out << "\n"
                << say(l, Msg::kOhJuegoTable,
                       {partnerParesWords(juego.partnerPares, l),
                        partnerJuegoWords(juego.partnerJuego, l),
                        percentText(juego.likelihood, style)})
                << "\n";
            // Here d stands for one combination of both declarations, so a single count decides.
            if (a.facts.handsByDeclaration[d] == 0) {
                out << kIndent << text(l, Msg::kOhNoPartnerHand) << "\n";
                continue;
            }
            // The sixteen Juego situations lie in four runs of four. For p = 2 the three pointers
            // start at entry 8 and stageTable reads entries 8 to 11.
            for (std::size_t p = 0; p < 4; ++p) {
                out << (p > 0 ? "\n" : "")
                    << say(l, Msg::kTxtJuegoWhen, {situationName(static_cast<int>(p))}) << "\n";
                stageTable(out, "", Msg::kJuego, column.bet.data() + 4 * p,
                           column.wait.data() + 4 * p, juego.situations.data() + 4 * p, style);
                // The lance is read from the first situation of the run only: entry 0, 4, 8 or 12.
                punto = punto || juego.situations[4 * p].lance == JuegoLance::kPunto;
            }
        }
    }
    out << "\n" << say(l, Msg::kTxtLegend, {text(l, Msg::kNoValue)}) << "\n";
    if (punto) {
        out << text(l, Msg::kTxtPuntoNote) << "\n";
    }
    return trimLines(out.str());
}

std::string ownHandSweepText(const std::vector<OwnHandSweepAnswer>& sweeps,
                             const NumberStyle& style) {
    std::ostringstream out;
    for (std::size_t k = 0; k < sweeps.size(); ++k) {
        if (k > 0) {
            out << "\n";
        }
        // No single score applies to a sweep, so the header leaves that item out.
        out << header(sweeps[k].facts, style, nullptr) << "\n";
        sweepRows(out, sweeps[k].openings, sweeps[k].ranges, style);
    }
    return trimLines(out.str());
}

std::string ownHandCsv(const OwnHandAnswer& a) {
    // Machine output: the same decision names in every language.
    constexpr Language kCsv = Language::kSpanish;
    const OwnHandValues& v = a.values;
    std::ostringstream out;
    out << "stage,partnerPares,partnerJuego,situation,decision,value,best\n";
    for (const Opening o : a.offer.openings()) {
        // The commas leave partnerPares, partnerJuego and situation empty, which keeps seven
        // fields in the row.
        out << "opening,,,," << openingName(o, kCsv) << ","
            << exact(v.opening[static_cast<std::size_t>(o)]) << "," << (a.isBest(o) ? 1 : 0)
            << "\n";
    }
    // Without Pares and Juego on offer the CSV ends after the openings, and the stage arrays are
    // not read.
    if (!a.offer.paresAndJuego) {
        return out.str();
    }
    // Writes the bet row and the waiting row of one situation. lead must hold the first three
    // fields with their commas. A blocked bet keeps its number here, while stageTable prints the
    // reason instead.
    const auto rows = [&](const std::string& lead, const std::string& situation, double bet,
                          double wait, const SituationExplanation& s, Msg betLance) {
        out << lead << situation << "," << text(kCsv, betLance) << "," << exact(bet) << ","
            << (hasBest(s, Choice::kBet) ? 1 : 0) << "\n";
        out << lead << situation << "," << text(kCsv, Msg::kEsperar) << "," << exact(wait) << ","
            << (hasBest(s, Choice::kWait) ? 1 : 0) << "\n";
    };
    for (std::size_t pp = 0; pp < a.pares.size(); ++pp) {
        // The index is written out as the partner's declaration, so the order of the two Pares
        // entries is part of the CSV format. The Juego rows below take theirs from the flags in
        // the answer.
        const std::string lead = "pares," + std::to_string(pp) + ",,";
        for (std::size_t p = 0; p < 4; ++p) {
            rows(lead, situationName(static_cast<int>(p)), v.pares[pp].bet[p], v.pares[pp].wait[p],
                 a.pares[pp].situations[p], Msg::kPares);
        }
    }
    for (std::size_t d = 0; d < a.juego.size(); ++d) {
        const OwnHandJuegoAnswer& j = a.juego[d];
        const std::string lead = "juego," + std::to_string(j.partnerPares ? 1 : 0) + "," +
                                 std::to_string(j.partnerJuego ? 1 : 0) + ",";
        for (std::size_t c = 0; c < 16; ++c) {
            rows(lead, combinedSituationName(static_cast<int>(c)), v.juego[d].bet[c],
                 v.juego[d].wait[c], j.situations[c], Msg::kJuego);
        }
    }
    return out.str();
}

std::string ownHandSweepCsv(const std::vector<OwnHandSweepAnswer>& sweeps) {
    std::ostringstream out;
    out << kSweepCsvHeader;
    for (const OwnHandSweepAnswer& s : sweeps) {
        // The position at the start of each row is what tells one sweep from the next under the
        // single header line.
        sweepCsvRows(out, s.facts.position, s.openings);
    }
    return out.str();
}

}  // namespace mus39
