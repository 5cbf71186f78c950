// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "report/text/tips.h"

#include <algorithm>

#include "report/words/holdings.h"
#include "report/words/wording.h"

namespace mus39 {
namespace {

// Builds the multi-line tooltip of one choice in an answer. The opening tip starts with its rank
// line, while the Pares and Juego tips take their situation's values from the first table and go
// through columnTip, which starts with the situation and stops early when it has no weight or the
// bet is blocked. Lines are gathered in a vector and joined only at the end. A bet's tip closes
// with the holdings that beat it when the answer carries beatenBy.
std::string joinedLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) {
        out += (out.empty() ? "" : "\n") + line;
    }
    return out;
}

// "Mejor opción, 25,7 puntos por delante de Mayor" / "2,3 puntos por detrás de Esperar".
template <typename Decision, typename ValueOf, typename NameOf>
std::string rankLine(const Ranking<Decision>& r, Decision d, ValueOf valueOf, NameOf nameOf,
                     const NumberStyle& style) {
    const Language l = style.language;
    if (r.order.empty()) {
        return std::string(text(l, Msg::kTipNoDeal));
    }
    const bool best = std::find(r.best.begin(), r.best.end(), d) != r.best.end();
    if (!best) {
        return say(
            l, Msg::kTipBehind,
            {pointsText(valueOf(r.order.front()) - valueOf(d), style), nameOf(r.order.front())});
    }
    // A single choice has no runner-up; leaving here keeps r.order[1] below in range.
    if (r.order.size() == 1) {
        return std::string(text(l, Msg::kTipOnly));
    }
    // The first other choice in r.best is the one named, so with three tied each tip leaves one
    // out.
    if (r.best.size() > 1) {
        for (const Decision other : r.best) {
            if (other != d) {
                return say(l, Msg::kTipTie, {nameOf(other)});
            }
        }
    }
    // Reached with one best choice among two or more; r.margin must hold a value by then.
    return say(l, Msg::kTipBest, {pointsText(*r.margin, style), nameOf(r.order[1])});
}

std::vector<std::string> holdingsLines(const HoldingsList& list, const NumberStyle& style) {
    const Language l = style.language;
    if (list.empty()) {
        return {std::string(text(l, Msg::kTipNoneBeats))};
    }
    std::vector<std::string> lines{std::string(text(l, Msg::kTipBeatenBy))};
    for (const NamedShare& h : list.shown) {
        lines.push_back("  " + say(l, Msg::kTipGroup, {h.name, h.share}));
    }
    if (!list.others.empty()) {
        lines.push_back("  " + say(l, Msg::kPageOthers, {list.others}));
    }
    return lines;
}

std::string columnTip(const Answer& a, const std::string& situation, const SituationExplanation& s,
                      Choice choice, double bet, double wait, Msg betLance, Bet holdingsOf,
                      int index, const NumberStyle& style) {
    const Language l = style.language;
    std::vector<std::string> lines{
        say(l, Msg::kTipSituation, {situation, percentText(s.likelihood, style)})};
    // Tested before the block and the ranking: without weight there is nothing to compare, so the
    // tip ends with this note.
    if (s.weight == 0) {
        lines.emplace_back(text(l, Msg::kTipNoDeal));
        return joinedLines(lines);
    }
    // A blocked bet leaves no rank to tell. Both choices give the same reason, worded as "cannot
    // bet" or as "only wait".
    if (s.betBlock != BetBlock::kNone) {
        lines.push_back(say(l, choice == Choice::kBet ? Msg::kTipCannotBet : Msg::kTipOnlyWait,
                            {reasonText(s.betBlock, l)}));
        return joinedLines(lines);
    }
    const auto valueOf = [&](Choice c) { return c == Choice::kBet ? bet : wait; };
    const auto nameOf = [&](Choice c) { return choiceName(c, betLance, l); };
    lines.push_back(rankLine(s.ranking, choice, valueOf, nameOf, style));
    if (choice == Choice::kBet && a.beatenBy) {
        const std::vector<std::string> more =
            holdingsLines(holdingsList(a, holdingsOf, index, style), style);
        lines.insert(lines.end(), more.begin(), more.end());
    }
    return joinedLines(lines);
}

}  // namespace

std::string openingTip(const Answer& a, Opening o, const NumberStyle& style) {
    const Language l = style.language;
    const auto valueOf = [&](Opening x) { return a.openingValue(x); };
    const auto nameOf = [&](Opening x) { return openingName(x, l); };
    std::vector<std::string> lines{rankLine(a.opening, o, valueOf, nameOf, style)};
    // Esperar is no bet, so it gets no holdings. The index is 0 because an opening has no
    // situation to choose by.
    if (a.beatenBy && o != Opening::kEsperar) {
        const Bet bet = o == Opening::kMayor ? Bet::kMayor : Bet::kPequena;
        const std::vector<std::string> more = holdingsLines(holdingsList(a, bet, 0, style), style);
        lines.insert(lines.end(), more.begin(), more.end());
    }
    return joinedLines(lines);
}

std::string paresTip(const Answer& a, int p, Choice choice, const NumberStyle& style) {
    // The mask keeps the table index in 0..3, but p itself goes on to the names and the holdings,
    // so it must already be in range.
    const auto i = static_cast<std::size_t>(p & 3);
    const ParesTable& t = a.pares.front();
    return columnTip(a, situationName(p), t.situations[i], choice, t.column.bet[i],
                     t.column.wait[i], Msg::kPares, Bet::kPares, p, style);
}

// c packs both situations as 4p + j: 6 gives 6 / 4 = 1 for Pares and 6 % 4 = 2 for Juego. The bet
// is named after the situation's own lance, which can be the Punto.
std::string juegoTip(const Answer& a, int c, Choice choice, const NumberStyle& style) {
    const auto i = static_cast<std::size_t>(c & 15);
    const std::string name =
        say(style.language, Msg::kTipJuegoSituation, {situationName(c / 4), situationName(c % 4)});
    const JuegoTable& t = a.juego.front();
    return columnTip(a, name, t.situations[i], choice, t.column.bet[i], t.column.wait[i],
                     juegoLanceMessage(t.situations[i].lance), Bet::kJuego, c, style);
}

}  // namespace mus39
