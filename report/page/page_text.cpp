// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "report/page/page_text.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "report/words/hand_names.h"
#include "report/words/holdings.h"
#include "report/words/numbers.h"
#include "report/words/own_hand_words.h"
#include "report/words/wording.h"
#include "solver/exact_share.h"

namespace mus39 {
namespace {

// Writes out an answer in the page's language: figures, column texts, tables, holdings and table
// talk. The shared pieces, such as the headline, the columns and the opening entries, serve the
// own-hand view as well as the one for both hands. Plans are told through TalkPlan, which is fed
// one situation at a time with add, and said then condenses everything gathered into one sentence,
// so it must come after the last add. A figure that is NaN and a bet that can't be made become
// null in the JSON, with the reason beside a blocked bet, so the page never has to interpret a
// number.
Json badge(const std::vector<Choice>& best, Choice choice, Language language) {
    if (std::find(best.begin(), best.end(), choice) == best.end()) {
        return nullptr;
    }
    return text(language, best.size() > 1 ? Msg::kPageTie : Msg::kPageBest);
}

bool contains(const std::vector<Choice>& choices, Choice c) {
    return std::find(choices.begin(), choices.end(), c) != choices.end();
}

// An opening as said at the table ("Paso a la mayor y a la pequeña"), and as the thing done, after
// "más que" ("pasar a la mayor y a la pequeña").
std::string talk(Opening o, bool noun, Language l) {
    // Both lance words go to every message, whichever opening it is, so a translation may name
    // either or both in its own order.
    const std::string_view mayor = text(l, Msg::kMayorWord);
    const std::string_view pequena = text(l, Msg::kPequenaWord);
    switch (o) {
        case Opening::kMayor:
            return say(l, noun ? Msg::kTalkMayorNoun : Msg::kTalkMayor, {mayor, pequena});
        case Opening::kEsperar:
            return say(l, noun ? Msg::kTalkEsperarNoun : Msg::kTalkEsperar, {mayor, pequena});
        case Opening::kPequena:
            return say(l, noun ? Msg::kTalkPequenaNoun : Msg::kTalkPequena, {mayor, pequena});
    }
    return {};
}

// The bet whose holdings the answer weighs: the runner-up when it is a bet, else the best.
std::optional<Opening> betInQuestion(const Ranking<Opening>& r) {
    // The runner-up is tried before the best. With the order Mayor, Esperar the runner-up is no
    // bet and Mayor is taken; with Mayor, Pequena it is Pequena. If Esperar is the only opening
    // there is no bet to weigh.
    for (const std::size_t i : {std::size_t{1}, std::size_t{0}}) {
        if (i < r.order.size() && r.order[i] != Opening::kEsperar) {
            return r.order[i];
        }
    }
    return std::nullopt;
}

// What the bet in question wins and loses, and the holding that beats it most, in proportion to
// the deals it loses: "A la mayor, el envite gana el 72,3 % de los repartos y pierde el 27,7 %;
// lo que más le gana es dos reyes, caballo y as, el 7,2 % de los que pierde." Null without one.
Json betLineJson(const Answer& a, const NumberStyle& style) {
    const Language l = style.language;
    const std::optional<Opening> bet = betInQuestion(a.why.opening);
    // The holdings are not there in every answer, and without them the losing deals can't be added
    // up.
    if (!bet || !a.hasHoldings) {
        return nullptr;
    }
    const bool mayor = *bet == Opening::kMayor;
    const std::vector<HandGroup>& groups = mayor ? a.why.beatenBy.mayor : a.why.beatenBy.pequena;
    const std::string_view lance = text(l, mayor ? Msg::kMayorWord : Msg::kPequenaWord);
    // Each group holds the deals lost to one rival holding, so their sum is all that the bet loses
    // and the rest of the total is what it wins.
    Weight lost = 0;
    for (const HandGroup& g : groups) {
        lost += g.weight;
    }
    const Weight total = a.why.totalWeight;
    // Nothing beats the bet, so it gets the sentence for a sure win. Leaving here also keeps
    // front() off an empty list and a zero out of the last share's divisor.
    if (lost == 0 || groups.empty()) {
        return say(l, Msg::kTalkBetAlways, {lance});
    }
    // The last share has another base than the first two. With 1000 deals in all, 277 of them lost
    // and 20 to the first group, the figures are 723/1000, 277/1000 and 20/277, or 72.3 %, 27.7 %
    // and 7.2 %. The first group is taken as the heaviest, so the groups must come sorted by
    // weight. Hands are named from the high card for the mayor and from the low one for the
    // pequeña.
    return say(
        l, Msg::kTalkBetOdds,
        {lance, percentText(shareOf(total - lost, total), style),
         percentText(shareOf(lost, total), style),
         handName(groups.front().hand, mayor ? NameOrder::kHighFirst : NameOrder::kLowFirst, l),
         percentText(shareOf(groups.front().weight, lost), style)});
}

Json plansJson(const Answer& a, Language l) {
    if (!a.offer.paresAndJuego) {
        return nullptr;
    }
    TalkPlan pares;
    TalkPlan juego;
    // Every Pares situation enters the Pares plan, but its four Juego situations enter the other
    // only if play gets past Pares there. What is best for one j may change with p, and both then
    // land in the same slot of the Juego plan.
    for (int p = 0; p < 4; ++p) {
        pares.add(a.pares(p), p, l);
        if (juegoPlayed(a.pares(p))) {
            for (int j = 0; j < 4; ++j) {
                juego.add(a.juego(4 * p + j), j, l);
            }
        }
    }
    // The result is always two sentences, Pares and then Juego. When Juego is never reached a
    // fixed sentence takes the second place.
    return Json::array({say(l, Msg::kTalkPlanPares, {pares.said(Msg::kParesWord, l)}),
                        juego.reached()
                            ? say(l, Msg::kTalkPlanJuego, {juego.said(Msg::kJuegoWord, l)})
                            : std::string(text(l, Msg::kTalkJuegoNotReached))});
}

Json holdingsJson(const HoldingsList& list) {
    Json shown = Json::array();
    for (const NamedShare& h : list.shown) {
        shown.push_back({{"name", h.name}, {"share", h.share}});
    }
    return {{"shown", shown}, {"others", list.others.empty() ? Json(nullptr) : Json(list.others)}};
}

}  // namespace

namespace {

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
            // Values without a case, 2 and 3 among them, get the text for a card that couldn't be
            // read, so a slot is never blank.
            break;
    }
    return text(l, Msg::kPageCardUnread);
}

}  // namespace

std::string handSlots(const Hand& hand, Language l) {
    std::string out;
    for (const int v : hand) {
        out += out.empty() ? "" : ", ";
        out += slotName(v, l);
    }
    return out;
}

// Tells whether following the best choices leads from this Pares situation to Juego. It must be
// possible at all, and either no bet can be made or waiting is among the best choices. A tie
// between betting and waiting counts as played; a bet that is the only best choice does not.
bool juegoPlayed(const SituationExplanation& pares) {
    return pares.weight > 0 &&
           (pares.betBlock != BetBlock::kNone || contains(pares.ranking.best, Choice::kWait));
}

// Records one situation. It may be called many times for the same slot, since verdicts are added
// as bits and none is overwritten.
void TalkPlan::add(const SituationExplanation& s, int situation, Language l) {
    if (s.weight == 0) {
        // An impossible situation must leave no trace, not even in reached_, or the plan would
        // give advice for deals that can't happen.
        return;
    }
    if (s.betBlock != BetBlock::kNone) {
        const std::string reason(reasonText(s.betBlock, l));
        // The same reason often blocks several situations. It is kept once, in the order first
        // met, because the reasons are later read out as a list.
        if (std::find(reasons_.begin(), reasons_.end(), reason) == reasons_.end()) {
            reasons_.push_back(reason);
        }
        // A blocked situation counts as reached although it sets no verdict. This is how a plan
        // where no bet is possible differs from one that was never played.
        reached_ = true;
        return;
    }
    const bool bet = contains(s.ranking.best, Choice::kBet);
    const bool waits = contains(s.ranking.best, Choice::kWait);
    // Both choices best means either will do. Otherwise a best bet gives kBet, and everything else
    // gives kPass.
    const Said said = bet && waits ? Said::kEither : bet ? Said::kBet : Said::kPass;
    // The low two bits are the rivals' state within the lance, so a full code such as 11 and a
    // bare 3 share slot 3.
    const auto i = static_cast<std::size_t>(situation & 3);
    // One bit for each verdict: a slot that sees the same verdict again keeps a single bit, while
    // two different ones leave two bits set, which said reads as "depends".
    seen_[i] |= 1U << static_cast<unsigned>(said);
    // Once the slot has been met as Punto it stays so, whatever later calls bring.
    punto_[i] = punto_[i] || s.lance == JuegoLance::kPunto;
    reached_ = true;
}

// Groups the situations by verdict, not by number, so that those with the same advice share one
// clause. Slots played as Punto get a clause of their own at the end.
std::string TalkPlan::said(Msg what, Language l) const {
    // One message for each non-empty set of the four situations, placed at the set's bit mask less
    // one. Situations 0 and 2 make mask 5 and so pick kTalkIf5, at index 4. The order of the
    // entries is therefore fixed.
    static constexpr std::array<Msg, 15> kIf{
        Msg::kTalkIf1,  Msg::kTalkIf2,  Msg::kTalkIf3,  Msg::kTalkIf4,  Msg::kTalkIf5,
        Msg::kTalkIf6,  Msg::kTalkIf7,  Msg::kTalkIf8,  Msg::kTalkIf9,  Msg::kTalkIf10,
        Msg::kTalkIf11, Msg::kTalkIf12, Msg::kTalkIf13, Msg::kTalkIf14, Msg::kTalkIf15};
    // Indexed by the Said value, so the order here must follow that of the enum.
    static constexpr std::array<Msg, 4> kVerb{Msg::kTalkVerbBet, Msg::kTalkVerbPass,
                                              Msg::kTalkVerbEither, Msg::kTalkVerbDepends};
    // A situation decided one way wherever it is played, or by the pares where it differs.
    std::array<unsigned, 4> masks{};
    std::optional<std::size_t> punto;
    for (std::size_t i = 0; i < 4; ++i) {
        // The slot was never met, or was met only with the bet blocked. Either way it has no
        // advice to give.
        if (seen_[i] == 0) {
            continue;
        }
        // The verdict stays "depends" unless the slot holds exactly one bit, that is, unless every
        // visit to it agreed.
        std::size_t said = static_cast<std::size_t>(Said::kDepends);
        for (std::size_t d = 0; d < 3; ++d) {
            if (seen_[i] == 1U << d) {
                said = d;
            }
        }
        // The Punto is another lance than the word given in what, so it is kept out of the masks
        // and worded apart.
        if (punto_[i]) {
            punto = said;
        } else {
            masks[said] |= 1U << i;
        }
    }
    std::vector<std::string> items;
    for (std::size_t d = 0; d < masks.size(); ++d) {
        if (masks[d] != 0) {
            // The test for zero above keeps the index from going below the table. Clauses come out
            // in the order of the verdicts, with at most one for each.
            items.push_back(say(l, Msg::kTalkItem,
                                {text(l, kVerb[d]), say(l, kIf[masks[d] - 1], {text(l, what)})}));
        }
    }
    if (punto) {
        items.push_back(say(l, Msg::kTalkPunto, {text(l, kVerb[*punto])}));
    }
    // No verdict and no Punto means that the bet was blocked wherever play came, so the reasons
    // gathered by add take the place of the advice.
    if (items.empty()) {
        return say(l, Msg::kTalkNoBet, {joinedList(reasons_, l)});
    }
    std::string joined;
    for (const std::string& item : items) {
        joined += joined.empty() ? "" : text(l, Msg::kPagePlanSeparator);
        joined += item;
    }
    return joined;
}

// Chooses among three headlines: a single opening on offer, a tie, or a best one with its lead
// over the next. An empty ranking gives an empty string.
std::string answerLine(const Ranking<Opening>& r, const DecisionValues& values,
                       const NumberStyle& style) {
    const Language l = style.language;
    if (r.best.empty()) {
        return {};
    }
    const Opening best = r.best.front();
    const std::string chance = percentText(openingValue(values, best), style);
    // This must come before the last case, which reads the second opening of the order. With one
    // opening there is nothing to compare and no margin to tell.
    if (r.order.size() == 1) {
        return say(l, Msg::kTalkOnly, {talk(best, false, l), chance});
    }
    // Tied openings are joined with "or" in their noun form, and the chance quoted is that of the
    // first of them.
    if (r.best.size() > 1) {
        std::vector<std::string> nouns;
        for (const Opening o : r.best) {
            nouns.push_back(talk(o, true, l));
        }
        return say(l, Msg::kTalkTie, {joinedList(nouns, l, Msg::kPageOr), chance});
    }
    return say(l, Msg::kTalkBest,
               {talk(best, false, l), chance,
                withUnit(Msg::kPagePointsLong, pointsFigure(r.margin.value_or(0.0), style), style),
                talk(r.order[1], true, l)});
}

// The rounded percentage and the exact one travel together. NaN stands for a value that doesn't
// exist and gives null for the whole figure, not for its parts.
Json figureJson(double v, const NumberStyle& style) {
    if (std::isnan(v)) {
        return nullptr;
    }
    return {{"percent", percentText(v, style)}, {"exact", exactPercentText(v, style)}};
}

Json marginTextJson(const std::optional<double>& margin, const NumberStyle& style) {
    if (!margin) {
        return nullptr;
    }
    return say(style.language, Msg::kPageMargin, {pointsText(*margin, style)});
}

// Writes one column of a Pares or Juego table. For Juego the situation is the full code from 0 to
// 15: the title uses all of it, while the short code names only the last two bits, the rivals'
// juego state.
Json columnTextJson(const SituationExplanation& s, int situation, Msg what, double bet, double wait,
                    const NumberStyle& style) {
    const Language l = style.language;
    // A blocked bet shows its reason and no figure, even if a number was passed in for it. The
    // wait's figure is shown in both cases.
    const bool canBet = s.betBlock == BetBlock::kNone;
    // Pares has one name for its bet, but the Juego one depends on the situation's lance, which
    // may be the Punto.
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
        // An opening without a value gives null, to which no name or badge could be added. An
        // empty object takes its place, so each opening has an entry, with the percentages missing
        // where there are none.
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

// Assembles the view of both hands from the pieces above. Explanations are read by situation from
// the answer and figures from its value arrays with the same number, so the two must keep one
// order.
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
            // The number runs through the rivals' pares first and their juego within it: p = 3 and
            // j = 1 is 13.
            const int c = 4 * p + j;
            const auto i = static_cast<std::size_t>(c);
            columns.push_back(columnTextJson(a.juego(c), c, Msg::kJuegoWord, a.values.probJuego[i],
                                             a.values.probJuegoWait[i], style));
        }
        // The bet's row: Juego, and the Punto in the NONO column where nobody holds juego.
        const bool punto = a.juego(4 * p).lance == JuegoLance::kPunto;
        // The caption tells how likely the rivals' pares state is, with the text for no value
        // where that is NaN. "open" tells whether best play gets to Juego there, which is a
        // separate matter: a likely state may still be closed by a bet at Pares.
        const double likely = a.pares(p).likelihood;
        juego.push_back({{"caption", say(l, Msg::kPageJuegoCaption,
                                         {situationName(p),
                                          std::isnan(likely) ? std::string(text(l, Msg::kNoValue))
                                                             : percentText(likely, style)})},
                         {"betRow", text(l, punto ? Msg::kPageBetRowPunto : Msg::kJuego)},
                         {"open", juegoPlayed(a.pares(p))},
                         {"columns", columns}});
    }
    const OurCards& cards = a.analysis.cards;
    return {{"language", languageCode(l)},
            {"title", say(l, Msg::kPageDocRequest,
                          {handSlots(cards.player1(), l), handSlots(cards.player2(), l),
                           std::to_string(a.score()), positionWord(cards.position(), l)})},
            {"openingTitle",
             say(l, Msg::kPageOpeningTitle, {openingList(a.offer.openings(), l, Msg::kPageOr)})},
            {"answer", answerLine(a.why.opening, a.values, style)},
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

// The seat is given in the own-hand view and is nullopt in the view of both hands. It is passed
// along with the position because both bear on how the rivals are called.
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
        // Situation 0 has no holdings list for Pares. The null holds its place, so that an index
        // in the array is still the situation's number.
        pares.push_back(p == 0 ? Json(nullptr)
                               : holdingsJson(holdingsList(a, Bet::kPares, p, style)));
    }
    Json juego = Json::array();
    // The sixteen lists are flat, in the same 4*p + j order as the Juego situations.
    for (int c = 0; c < 16; ++c) {
        juego.push_back(holdingsJson(holdingsList(a, Bet::kJuego, c, style)));
    }
    return {{"answer", answerLine(a.why.opening, a.values, style)},
            {"bet", betLineJson(a, style)},
            {"mayor", holdingsJson(holdingsList(a, Bet::kMayor, 0, style))},
            {"pequena", holdingsJson(holdingsList(a, Bet::kPequena, 0, style))},
            {"pares", pares},
            {"juego", juego}};
}

Json messagesJson(Language l) {
    Json all;
    // Every message is reached by casting a counter, so the Msg values must run from 0 to
    // kMessageCount - 1 without gaps.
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
