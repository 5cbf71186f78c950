// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "report/text/text.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "report/text/text_parts.h"
#include "report/text/value_format.h"
#include "report/words/holdings.h"
#include "report/words/sign_words.h"
#include "report/words/wording.h"

namespace mus39 {
namespace {

using namespace text_parts;

// Who asked, and at which score (none for a sweep): both players' cards, or mine with my seat and
// what the partner showed; then the rivals' signs.
std::string header(const AnswerFacts& f, const int* score, Language l) {
    std::string out;
    // Two layouts: with both hands known the players are numbered 1 and 2; otherwise player1 is
    // printed as my own hand, with the seat, and the partner's signs get a line of their own
    // below.
    if (f.partnerKnown()) {
        out = say(l, Msg::kTxtPlayer, {"1", handText(f.player1)}) + "   " +
              say(l, Msg::kTxtPlayer, {"2", handText(f.player2)}) + "   ";
    } else {
        out = say(l, Msg::kOhMyCards, {handText(f.player1)}) + "   " +
              say(l, Msg::kOhSeat, {std::to_string(f.seat)}) + "   ";
    }
    // A null score drops this part, because a sweep prints its scores as rows.
    if (score != nullptr) {
        out += say(l, Msg::kTxtRivalScore, {std::to_string(*score)}) + "   ";
    }
    out += say(l, Msg::kTxtPosition, {positionWord(f.position, l)}) + "\n";
    if (!f.partnerKnown()) {
        out += say(l, Msg::kOhSigns, {signListText(f.partner, l)}) + "   " +
               say(l, Msg::kOhPartnerHands, {std::to_string(f.partnerHands)}) + "\n";
    }
    // The seat goes on to the rivals' line only with my own hand; with both hands known there is
    // no single seat to speak from.
    const std::optional<int> seat = f.partnerKnown() ? std::nullopt : std::optional<int>(f.seat);
    // Standard rules go unmentioned, so a rules line signals a variant.
    if (f.rules != kStandardRules) {
        out += rulesLine(f.rules, l) + "\n";
    }
    // The rivals' line is empty or brings its own line break. Either way the header ends in
    // exactly one break, and the one that callers add makes a blank line.
    return out + rivalSignsLine(f.rivals, f.position, seat, l);
}

// What seeing the partner's whole hand would be worth, with my own hand.
void worthLines(std::ostream& out, const Answer& a, const NumberStyle& style) {
    const Language l = style.language;
    const TeamValues& v = a.values;
    const std::vector<Opening> best = bestOpenings(v.opening, v.score);
    // Guards both the dereference of worth and the call to best.front() below.
    if (!a.worth || best.empty()) {
        return;
    }
    out << say(l, Msg::kOhWorth,
               {pointsText(*a.worth, style), percentText(v.twoHandBest, style),
                percentText(a.openingValue(best.front()), style)})
        << "\n";
    // The second comparison is between waiting and waiting, so it appears only where waiting is
    // offered.
    if (a.offer.offers(Opening::kEsperar)) {
        out << say(l, Msg::kOhWorthEsperar,
                   {percentText(v.twoHandEsperar, style),
                    percentText(a.openingValue(Opening::kEsperar), style)})
            << "\n";
    }
}

// Puts one situation's ranking into words. The order of the tests matters: no value at all, then a
// bet that can't be made, then a tie, then a single winner with its margin if there is one.
std::string bestOf(const SituationExplanation& s, Msg betLance, const NumberStyle& style) {
    const Language l = style.language;
    const Ranking<Choice>& r = s.ranking;
    // Has to come first: the last case takes the front of this list.
    if (r.best.empty()) {
        return std::string(text(l, Msg::kNoValue));
    }
    // With the bet blocked, waiting is the only choice, so neither a tie nor a margin is reported,
    // and the reason is given in their place.
    if (s.betBlock != BetBlock::kNone) {
        return say(l, Msg::kTxtOnlyChoice, {text(l, Msg::kEsperar), reasonText(s.betBlock, l)});
    }
    // The choices are to bet or to wait, so two best ones mean that they tie.
    if (r.best.size() == 2) {
        return say(l, Msg::kTxtTie, {text(l, betLance), text(l, Msg::kEsperar)});
    }
    const std::string_view name = choiceName(r.best.front(), betLance, l);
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
    // What the named holdings leave over goes last, as one summary.
    if (!list.others.empty()) {
        out += ", " + say(l, Msg::kTxtOthers, {list.others});
    }
    return out;
}

// True for both choices when they tie, so both CSV rows of a tied situation carry a 1.
bool hasBest(const SituationExplanation& s, Choice c) {
    return std::find(s.ranking.best.begin(), s.ranking.best.end(), c) != s.ranking.best.end();
}

// The Pares and Juego tables; with my own hand each under what the partner declares. Whether a
// Juego column plays the Punto is kept for the note after the tables.
void stageTables(std::ostream& out, const Answer& a, const NumberStyle& style, bool& punto) {
    const Language l = style.language;
    const bool known = a.facts.partnerKnown();
    for (const ParesTable& t : a.pares) {
        out << "\n";
        if (!known) {
            out << say(l, Msg::kOhParesTable,
                       {partnerParesWords(t.partnerPares, l), percentText(t.likelihood, style)})
                << "\n";
            // The heading with its likelihood is already out; this line takes the place of the
            // table, and the loop goes on to the next declaration.
            if (!t.reached) {
                out << kIndent << text(l, Msg::kOhNoPartnerHand) << "\n";
                continue;
            }
        }
        stageTable(out, text(l, Msg::kPares), Msg::kPares, t.column.bet.data(),
                   t.column.wait.data(), t.situations.data(), style);
    }
    for (const JuegoTable& t : a.juego) {
        if (!known) {
            out << "\n"
                << say(l, Msg::kOhJuegoTable,
                       {partnerParesWords(t.partnerPares, l), partnerJuegoWords(t.partnerJuego, l),
                        percentText(t.likelihood, style)})
                << "\n";
            if (!t.reached) {
                out << kIndent << text(l, Msg::kOhNoPartnerHand) << "\n";
                continue;
            }
        }
        // The sixteen Juego situations lie in four groups of four, one group for each Pares
        // situation p. Group p starts at 4 * p, so p = 2 covers entries 8 to 11, and the shifted
        // pointers give stageTable just those four.
        for (std::size_t p = 0; p < 4; ++p) {
            // With my own hand the first group follows its heading directly; the other groups are
            // set off by a blank line.
            out << (known || p > 0 ? "\n" : "")
                << say(l, Msg::kTxtJuegoWhen, {situationName(static_cast<int>(p))}) << "\n";
            stageTable(out, "", Msg::kJuego, t.column.bet.data() + 4 * p,
                       t.column.wait.data() + 4 * p, t.situations.data() + 4 * p, style);
            // The first situation of a group stands for all four. Once set, the flag stays set
            // through the remaining groups and tables.
            punto = punto || t.situations[4 * p].lance == JuegoLance::kPunto;
        }
    }
}

}  // namespace

// Explains the first table of each stage only, which is why analysisText calls it just when both
// hands are known. Both lists must hold a table even if the score offers neither stage, because
// the references are taken before the offer is checked.
std::string whyText(const Answer& a, const NumberStyle& style) {
    const Language l = style.language;
    const ParesTable& pares = a.pares.front();
    const JuegoTable& juego = a.juego.front();
    std::ostringstream out;
    out << text(l, Msg::kTxtWhy) << "\n" << kIndent;
    out << openingHeadline(a.opening, style) << "\n";

    if (a.offer.paresAndJuego) {
        out << kIndent << text(l, Msg::kTxtParesHeading) << "\n";
        for (int p = 0; p < 4; ++p) {
            const SituationExplanation& s = pares.situations[static_cast<std::size_t>(p)];
            out << kIndent << kIndent
                << say(l, Msg::kTxtSituation,
                       {situationName(p), percentText(s.likelihood, style),
                        bestOf(s, Msg::kPares, style)})
                << "\n";
        }
        out << kIndent << text(l, Msg::kTxtJuegoHeading) << "\n";
        for (int c = 0; c < 16; ++c) {
            const SituationExplanation& s = juego.situations[static_cast<std::size_t>(c)];
            const std::string name = combinedSituationName(c);
            const std::string likely = percentText(s.likelihood, style);
            // A weight of zero means that no deal leads here; the line says so and skips bestOf.
            out << kIndent << kIndent
                << (s.weight == 0
                        ? say(l, Msg::kTxtNoDeal, {name, likely})
                        : say(l, Msg::kTxtSituation,
                              {name, likely, bestOf(s, juegoLanceMessage(s.lance), style)}))
                << "\n";
        }
    }

    // The second half lists what beats each bet and needs this data; without it the text ends
    // after the best decisions.
    if (!a.beatenBy) {
        return out.str();
    }
    // Pads the label to 9 characters. Longer labels outgrow that, and pad then still adds one
    // space before the holdings.
    const auto line = [&](std::string_view bet, const HoldingsList& list) {
        out << kIndent << kIndent << pad(bet, 9) << holdingsLine(list, style) << "\n";
    };
    out << kIndent << text(l, Msg::kTxtBeatsHeading) << "\n";
    // The opening bets don't depend on a situation, so they pass 0 for it.
    line(text(l, Msg::kMayor), holdingsList(a, Bet::kMayor, 0, style));
    if (a.offer.offers(Opening::kPequena)) {
        line(text(l, Msg::kPequena), holdingsList(a, Bet::kPequena, 0, style));
    }
    if (a.offer.paresAndJuego) {
        // Starts at 1: situation 0 has its line in the list of decisions above but none here.
        for (int p = 1; p < 4; ++p) {
            const SituationExplanation& s = pares.situations[static_cast<std::size_t>(p)];
            // Lists holdings only for a bet that the team can make, in a situation that some deal
            // reaches.
            if (s.weight != 0 && s.betBlock == BetBlock::kNone) {
                line(std::string(text(l, Msg::kPares)) + " " + situationName(p) + " ",
                     holdingsList(a, Bet::kPares, p, style));
            }
        }
        for (int c = 0; c < 16; ++c) {
            const SituationExplanation& s = juego.situations[static_cast<std::size_t>(c)];
            if (s.weight != 0 && s.betBlock == BetBlock::kNone) {
                // The label follows the lance of the situation, so a Punto bet is listed as Punto
                // and not as Juego.
                line(std::string(text(l, juegoLanceMessage(s.lance))) + " " +
                         combinedSituationName(c) + " ",
                     holdingsList(a, Bet::kJuego, c, style));
            }
        }
    }
    return out.str();
}

// Puts the parts in a fixed order: header, opening, tables, legend, notes, then the reasons if
// asked for. The headline is printed here only with my own hand; with both hands known whyText
// prints it.
std::string analysisText(const Answer& a, const NumberStyle& style, bool withWhy) {
    const Language l = style.language;
    const int score = a.score();
    std::ostringstream out;
    out << header(a.facts, &score, l) << "\n";
    openingRows(out, a.offer, a.values.opening, a.opening.best, style);
    if (!a.facts.partnerKnown()) {
        out << "\n" << openingHeadline(a.opening, style) << "\n";
        worthLines(out, a, style);
    }
    // stageTables sets this by reference, so the note below can be decided only after the tables
    // are written. It stays false when the score offers no stages.
    bool punto = false;
    if (a.offer.paresAndJuego) {
        stageTables(out, a, style, punto);
    }
    out << "\n" << say(l, Msg::kTxtLegend, {text(l, Msg::kNoValue)}) << "\n";
    if (punto) {
        out << text(l, Msg::kTxtPuntoNote) << "\n";
    }
    // A request for the reasons has no effect with my own hand.
    if (withWhy && a.facts.partnerKnown()) {
        out << "\n" << whyText(a, style);
    }
    // The tables pad their last column too; this removes the spaces left at the line ends.
    return trimLines(out.str());
}

std::string sweepText(const std::vector<SweepAnswer>& sweeps, const NumberStyle& style) {
    std::ostringstream out;
    for (std::size_t k = 0; k < sweeps.size(); ++k) {
        if (k > 0) {
            out << "\n";
        }
        out << header(sweeps[k].facts, nullptr, style.language) << "\n";
        const SweepAnswer& s = sweeps[k];
        sweepRows(out, s.openings, s.scoresSwept, s.facts.rules, s.ranges, style);
    }
    return trimLines(out.str());
}

std::string analysisCsv(const Answer& a) {
    // Machine output: the same decision names in every language.
    constexpr Language kCsv = Language::kSpanish;
    // Decides both the heading and the number of fields, five or seven; each row below has to
    // follow the same choice.
    const bool known = a.facts.partnerKnown();
    std::ostringstream out;
    out << (known ? "stage,situation,decision,value,best\n"
                  : "stage,partnerPares,partnerJuego,situation,decision,value,best\n");
    // Fills the two declaration fields that an opening row lacks. With my own hand a row starts
    // "opening,,,," and then the name: stage, three empty fields, decision. With both hands known
    // only the situation is empty: "opening,,".
    const std::string noDeclaration = known ? "" : ",,";
    for (const Opening o : a.offer.openings()) {
        out << "opening" << noDeclaration << ",," << openingName(o, kCsv) << ","
            << exact(a.openingValue(o)) << "," << (a.isBest(o) ? 1 : 0) << "\n";
    }
    if (!a.offer.paresAndJuego) {
        return out.str();
    }
    // Writes two rows for a situation, the bet and then waiting. The lead must carry every field
    // before the situation, with its closing comma.
    const auto rows = [&](const std::string& lead, const std::string& situation, double bet,
                          double wait, const SituationExplanation& s, Msg betLance) {
        // A blocked bet still gets its number here, where the text table shows the reason instead.
        out << lead << situation << "," << text(kCsv, betLance) << "," << exact(bet) << ","
            << (hasBest(s, Choice::kBet) ? 1 : 0) << "\n";
        out << lead << situation << "," << text(kCsv, Msg::kEsperar) << "," << exact(wait) << ","
            << (hasBest(s, Choice::kWait) ? 1 : 0) << "\n";
    };
    const auto flag = [](bool b) { return std::string(b ? "1" : "0"); };
    // Whether a table was reached isn't checked, so the CSV has rows for each declaration, with
    // empty values where there are none.
    for (const ParesTable& t : a.pares) {
        // Pares doesn't depend on the partner's Juego, so that field stays empty: "pares,1,,".
        const std::string lead = known ? "pares," : "pares," + flag(t.partnerPares) + ",,";
        for (std::size_t p = 0; p < 4; ++p) {
            rows(lead, situationName(static_cast<int>(p)), t.column.bet[p], t.column.wait[p],
                 t.situations[p], Msg::kPares);
        }
    }
    for (const JuegoTable& t : a.juego) {
        const std::string lead =
            known ? "juego," : "juego," + flag(t.partnerPares) + "," + flag(t.partnerJuego) + ",";
        for (std::size_t c = 0; c < 16; ++c) {
            // The decision is named Juego even where the lance is Punto, which keeps the column's
            // names fixed for a program reading it.
            rows(lead, combinedSituationName(static_cast<int>(c)), t.column.bet[c],
                 t.column.wait[c], t.situations[c], Msg::kJuego);
        }
    }
    return out.str();
}

std::string sweepCsv(const std::vector<SweepAnswer>& sweeps) {
    std::ostringstream out;
    // One heading serves all the sweeps; the position that starts each row says which side it
    // belongs to.
    out << kSweepCsvHeader;
    for (const SweepAnswer& s : sweeps) {
        sweepCsvRows(out, s.facts.position, s.openings, s.scoresSwept, s.facts.rules);
    }
    return out.str();
}

}  // namespace mus39
