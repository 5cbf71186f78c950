// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "report/page/page_text.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "report/words/holdings.h"
#include "report/words/numbers.h"
#include "report/words/own_hand_words.h"
#include "report/words/wording.h"

namespace mus39 {
namespace {

Json badge(const std::vector<Choice>& best, Choice choice, Language language) {
    if (std::find(best.begin(), best.end(), choice) == best.end()) {
        return nullptr;
    }
    return text(language, best.size() > 1 ? Msg::kPageTie : Msg::kPageBest);
}

bool contains(const std::vector<Choice>& choices, Choice c) {
    return std::find(choices.begin(), choices.end(), c) != choices.end();
}

// A choice list as the page offers it: "Mayor, Esperar o Pequeña".
std::string choiceList(const std::vector<Opening>& openings, Language l) {
    std::vector<std::string> names;
    for (const Opening o : openings) {
        names.emplace_back(openingName(o, l));
    }
    if (names.size() < 2) {
        return names.empty() ? std::string() : names.front();
    }
    std::string head = names.front();
    for (std::size_t i = 1; i + 1 < names.size(); ++i) {
        head += text(l, Msg::kListMore);
        head += names[i];
    }
    return say(l, Msg::kPageOr, {head, names.back()});
}

// The slot's name of a card value: "as/dos", "sota".
std::string_view slotName(int value, Language l) {
    switch (value) {
        case 1:
            return text(l, Msg::kPageCard1);
        case 4:
            return text(l, Msg::kPageCard4);
        case 5:
            return text(l, Msg::kPageCard5);
        case 6:
            return text(l, Msg::kPageCard6);
        case 7:
            return text(l, Msg::kPageCard7);
        case 10:
            return text(l, Msg::kPageCard10);
        case 11:
            return text(l, Msg::kPageCard11);
        case 12:
            return text(l, Msg::kPageCard12);
        default:
            break;
    }
    return text(l, Msg::kPageCardUnread);
}

std::string handSlots(const Hand& hand, Language l) {
    std::string out;
    for (const int v : hand) {
        out += out.empty() ? "" : ", ";
        out += slotName(v, l);
    }
    return out;
}

// The opening's answer in one line: the best decision, its chance, its margin over the next in
// percentage points written in full; with the holdings, also what beats the bet in question (the
// runner-up when it is a bet, else the best).
std::string answerLine(const Answer& a, const NumberStyle& style) {
    const Language l = style.language;
    const Ranking<Opening>& r = a.why.opening;
    if (r.best.empty()) {
        return {};
    }
    const Opening best = r.best.front();
    const std::string chance = percentText(openingValue(a.values, best), style);
    std::string line;
    if (r.order.size() == 1) {
        line = say(l, Msg::kPageAnswerOnly, {openingName(best, l), chance});
    } else if (r.best.size() > 1) {
        line = say(l, Msg::kPageAnswerTie, {openingList(r.best, l), chance});
    } else {
        line = say(l, Msg::kPageAnswerBest,
                   {openingName(best, l), chance,
                    say(l, Msg::kPagePointsLong, {pointsFigure(r.margin.value_or(0.0), style)}),
                    openingName(r.order[1], l)});
    }
    if (!a.hasHoldings) {
        return line;
    }
    std::optional<Opening> bet;
    for (const std::size_t i : {std::size_t{1}, std::size_t{0}}) {
        if (!bet && i < r.order.size() && r.order[i] != Opening::kEsperar) {
            bet = r.order[i];
        }
    }
    if (!bet) {
        return line;
    }
    const HoldingsList beats =
        holdingsList(a, *bet == Opening::kMayor ? Bet::kMayor : Bet::kPequena, 0, style);
    if (beats.empty()) {
        return say(l, Msg::kPageAnswerWhyNone, {line, openingName(*bet, l)});
    }
    return say(l, Msg::kPageAnswerWhy,
               {line, openingName(*bet, l), beats.shown.front().name, beats.shown.front().share});
}

// The situations of a stage by what is best there: the bet (by its lance), waiting, or either.
struct PlanGroups {
    std::vector<std::pair<Msg, std::vector<std::string>>> bets;  // by lance, in first-seen order
    std::vector<std::string> wait;
    std::vector<std::string> tie;
    std::vector<std::string> reasons;  // why there is no bet where there is none

    void add(const SituationExplanation& s, const std::string& name, Msg lance, Language l) {
        if (s.weight == 0) {
            return;
        }
        if (s.betBlock != BetBlock::kNone) {
            const std::string reason(reasonText(s.betBlock, l));
            if (std::find(reasons.begin(), reasons.end(), reason) == reasons.end()) {
                reasons.push_back(reason);
            }
            return;
        }
        const bool bet = contains(s.ranking.best, Choice::kBet);
        const bool waits = contains(s.ranking.best, Choice::kWait);
        if (bet && waits) {
            tie.push_back(name);
        } else if (waits) {
            wait.push_back(name);
        } else if (bet) {
            auto group = std::find_if(bets.begin(), bets.end(),
                                      [&](const auto& g) { return g.first == lance; });
            if (group == bets.end()) {
                bets.push_back({lance, {}});
                group = bets.end() - 1;
            }
            group->second.push_back(name);
        }
    }

    std::string sentence(Msg stage, Language l) const {
        // One choice everywhere it is a choice: said once.
        const std::size_t groups = bets.size() + (wait.empty() ? 0 : 1) + (tie.empty() ? 0 : 1);
        if (groups == 1 && tie.empty()) {
            const Msg lance = wait.empty() ? bets.front().first : Msg::kEsperar;
            return say(l, stage,
                       {say(l, reasons.empty() ? Msg::kPagePlanAlways : Msg::kPagePlanAlwaysBet,
                            {text(l, lance)})});
        }
        std::vector<std::string> items;
        for (const auto& [lance, names] : bets) {
            items.push_back(say(l, Msg::kPagePlanItem, {text(l, lance), joinedList(names, l)}));
        }
        if (!wait.empty()) {
            items.push_back(
                say(l, Msg::kPagePlanItem, {text(l, Msg::kEsperar), joinedList(wait, l)}));
        }
        if (!tie.empty()) {
            items.push_back(say(l, Msg::kPagePlanTie, {joinedList(tie, l)}));
        }
        std::string joined;
        for (const std::string& item : items) {
            joined += joined.empty() ? "" : text(l, Msg::kPagePlanSeparator);
            joined += item;
        }
        if (items.empty()) {
            joined = say(l, Msg::kPagePlanNoBet, {joinedList(reasons, l)});
        }
        return say(l, stage, {joined});
    }
};

// Whether the Juego stage of a Pares situation is played: some deal reaches it and the plan
// there is to wait (or only waiting is possible).
bool juegoPlayed(const Answer& a, int p) {
    const SituationExplanation& s = a.pares(p);
    return s.weight > 0 &&
           (s.betBlock != BetBlock::kNone || contains(s.ranking.best, Choice::kWait));
}

Json plansJson(const Answer& a, Language l) {
    if (!a.offer.paresAndJuego) {
        return nullptr;
    }
    PlanGroups pares;
    PlanGroups juego;
    bool reached = false;
    for (int p = 0; p < 4; ++p) {
        pares.add(a.pares(p), situationName(p), Msg::kPares, l);
        if (!juegoPlayed(a, p)) {
            continue;
        }
        reached = true;
        for (int c = 4 * p; c < 4 * p + 4; ++c) {
            juego.add(a.juego(c), combinedSituationName(c), juegoLanceMessage(a.juego(c).lance), l);
        }
    }
    return {{"pares", pares.sentence(Msg::kPagePlanPares, l)},
            {"juego", reached ? juego.sentence(Msg::kPagePlanJuego, l)
                              : say(l, Msg::kPagePlanJuego, {text(l, Msg::kPagePlanNotReached)})}};
}

Json holdingsJson(const HoldingsList& list) {
    Json shown = Json::array();
    for (const NamedShare& h : list.shown) {
        shown.push_back({{"name", h.name}, {"share", h.share}});
    }
    return {{"shown", shown}, {"others", list.others.empty() ? Json(nullptr) : Json(list.others)}};
}

}  // namespace

Json figureJson(double v, const NumberStyle& style) {
    if (std::isnan(v)) {
        return nullptr;
    }
    return {{"percent", percentText(v, style)},
            {"exact", formatShortest(v, style.decimalSeparator)}};
}

Json marginTextJson(const std::optional<double>& margin, const NumberStyle& style) {
    if (!margin) {
        return nullptr;
    }
    return say(style.language, Msg::kPageMargin, {pointsText(*margin, style)});
}

Json columnTextJson(const SituationExplanation& s, int situation, Msg what, double bet, double wait,
                    const NumberStyle& style) {
    const Language l = style.language;
    const bool canBet = s.betBlock == BetBlock::kNone;
    const Msg lance = what == Msg::kParesWord ? Msg::kPares : juegoLanceMessage(s.lance);
    return {{"code", situationName(situation & 3)},
            {"title", situationTitle(situation, what, l)},
            {"likelihood",
             std::isnan(s.likelihood) ? Json(nullptr) : Json(percentText(s.likelihood, style))},
            {"withinPares",
             std::isnan(s.withinPares) ? Json(nullptr) : Json(percentText(s.withinPares, style))},
            {"betName", text(l, lance)},
            {"bet", canBet ? figureJson(bet, style) : Json(nullptr)},
            {"wait", figureJson(wait, style)},
            {"reason", canBet ? Json(nullptr) : Json(reasonText(s.betBlock, l))},
            {"betBadge", badge(s.ranking.best, Choice::kBet, l)},
            {"waitBadge", badge(s.ranking.best, Choice::kWait, l)},
            {"margin",
             s.ranking.best.size() == 1 ? marginTextJson(s.ranking.margin, style) : Json(nullptr)}};
}

Json openingTextJson(const DecisionValues& values, const std::vector<Opening>& best, Language l) {
    const NumberStyle style = styleOf(l);
    Json opening;
    for (const Opening o : kOpenings) {
        Json entry = figureJson(openingValue(values, o), style);
        if (entry.is_null()) {
            entry = Json::object();
        }
        entry["name"] = openingName(o, l);
        entry["badge"] = std::find(best.begin(), best.end(), o) != best.end()
                             ? Json(text(l, best.size() > 1 ? Msg::kPageTie : Msg::kPageBest))
                             : Json(nullptr);
        opening[openingKey(o)] = entry;
    }
    return opening;
}

Json offerNoteJson(const Offer& offer, Language l) {
    // Only Esperar leads to the Pares and Juego stages: a score that takes it away takes them too.
    return offer.paresAndJuego
               ? Json(nullptr)
               : Json(say(l, Msg::kPageOfferOnly, {openingList(offer.openings(), l)}));
}

Json pageTextJson(const Answer& a, Language l) {
    const NumberStyle style = styleOf(l);
    const Json opening = openingTextJson(a.values, a.why.opening.best, l);
    const bool tie = a.why.opening.best.size() > 1;
    const Json note = offerNoteJson(a.offer, l);

    Json pares = Json::array();
    for (int p = 0; p < 4; ++p) {
        const auto i = static_cast<std::size_t>(p);
        pares.push_back(columnTextJson(a.pares(p), p, Msg::kParesWord, a.values.probPares[i],
                                       a.values.probParesWait[i], style));
    }
    Json juego = Json::array();
    for (int p = 0; p < 4; ++p) {
        Json columns = Json::array();
        for (int j = 0; j < 4; ++j) {
            const int c = 4 * p + j;
            const auto i = static_cast<std::size_t>(c);
            columns.push_back(columnTextJson(a.juego(c), c, Msg::kJuegoWord, a.values.probJuego[i],
                                             a.values.probJuegoWait[i], style));
        }
        // The bet's row: Juego, and the Punto in the NONO column where nobody holds juego.
        const bool punto = a.juego(4 * p).lance == JuegoLance::kPunto;
        const double likely = a.pares(p).likelihood;
        juego.push_back({{"caption", say(l, Msg::kPageJuegoCaption,
                                         {situationName(p),
                                          std::isnan(likely) ? std::string(text(l, Msg::kNoValue))
                                                             : percentText(likely, style)})},
                         {"betRow", text(l, punto ? Msg::kPageBetRowPunto : Msg::kJuego)},
                         {"open", juegoPlayed(a, p)},
                         {"columns", columns}});
    }
    const OurCards& cards = a.analysis.cards;
    return {{"language", languageCode(l)},
            {"title", say(l, Msg::kPageDocRequest,
                          {handSlots(cards.player1(), l), handSlots(cards.player2(), l),
                           std::to_string(a.score()), positionWord(cards.position(), l)})},
            {"openingTitle", say(l, Msg::kPageOpeningTitle, {choiceList(a.offer.openings(), l)})},
            {"answer", answerLine(a, style)},
            {"rivalSigns", rivalSignsJson(a.analysis.rivals, cards.position(), std::nullopt, l)},
            {"plans", plansJson(a, l)},
            {"opening", opening},
            {"openingMargin", tie ? Json(nullptr) : marginTextJson(a.why.opening.margin, style)},
            {"offerNote", note},
            {"pares",
             {{"caption", text(l, Msg::kPageParesCaption)},
              {"betRow", text(l, Msg::kPares)},
              {"columns", pares}}},
            {"juego", juego}};
}

Json rivalSignsJson(const RivalSigns& rivals, Position position, std::optional<int> mySeat,
                    Language l) {
    if (!hasRivalSigns(rivals)) {
        return nullptr;
    }
    return say(l, Msg::kRivalSignsLine, {rivalSignsSaid(rivals, position, mySeat, l)});
}

Json rivalNamesJson(Position position, std::optional<int> mySeat, Language l) {
    return Json::array({rivalName(1, position, mySeat, l), rivalName(2, position, mySeat, l)});
}

Json holdingsTextJson(const Answer& a, Language l) {
    const NumberStyle style = styleOf(l);
    Json pares = Json::array();
    for (int p = 0; p < 4; ++p) {
        pares.push_back(p == 0 ? Json(nullptr)
                               : holdingsJson(holdingsList(a, Bet::kPares, p, style)));
    }
    Json juego = Json::array();
    for (int c = 0; c < 16; ++c) {
        juego.push_back(holdingsJson(holdingsList(a, Bet::kJuego, c, style)));
    }
    return {{"answer", answerLine(a, style)},
            {"mayor", holdingsJson(holdingsList(a, Bet::kMayor, 0, style))},
            {"pequena", holdingsJson(holdingsList(a, Bet::kPequena, 0, style))},
            {"pares", pares},
            {"juego", juego}};
}

Json messagesJson(Language l) {
    Json all;
    for (std::size_t i = 0; i < kMessageCount; ++i) {
        const auto m = static_cast<Msg>(i);
        all[messageKey(m)] = text(l, m);
    }
    return all;
}

Json errorJson(std::string_view kind, const std::string& message) {
    return {{"error", {{"kind", kind}, {"message", message}}}};
}

}  // namespace mus39
