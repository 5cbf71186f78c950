// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "report/page/page_text.h"

#include <algorithm>
#include <cmath>

#include "report/page/sign_choices.h"
#include "report/page/table_talk.h"
#include "report/words/holdings.h"
#include "report/words/sign_words.h"
#include "report/words/wording.h"
#include "solver/exact_share.h"

namespace mus39 {
namespace {

// Null for a choice that is not among the best. When both choices are best, each gets the tie
// badge and neither is called the best alone.
Json badge(const std::vector<Choice>& best, Choice choice, Language language) {
    if (std::find(best.begin(), best.end(), choice) == best.end()) {
        return nullptr;
    }
    return text(language, best.size() > 1 ? Msg::kPageTie : Msg::kPageBest);
}

// Keeps the list's order. others is null rather than an empty string, so the page can tell that
// nothing was left over.
Json holdingsJson(const HoldingsList& list) {
    Json shown = Json::array();
    for (const NamedShare& h : list.shown) {
        shown.push_back({{"name", h.name}, {"share", h.share}});
    }
    return {{"shown", shown}, {"others", list.others.empty() ? Json(nullptr) : Json(list.others)}};
}

// The message naming a card value in a slot: with 8 reyes "as/dos" and "rey/tres", with 4 reyes
// "as", "dos", "tres" and "rey" each a card of its own.
Msg slotMessage(int value, Reyes reyes) {
    // Only 1 and 12 change their name with the deck. The other values have one message each, so
    // this function does not check that a value belongs to the deck; slotName does that first.
    const bool four = reyes == Reyes::kFour;
    switch (value) {
        case 1:
            return four ? Msg::kPageCardAs : Msg::kPageCard1;
        case 2:
            return Msg::kPageCard2;
        case 3:
            return Msg::kPageCard3;
        case 4:
            return Msg::kPageCard4;
        case 5:
            return Msg::kPageCard5;
        case 6:
            return Msg::kPageCard6;
        case 7:
            return Msg::kPageCard7;
        case 10:
            return Msg::kPageCard10;
        case 11:
            return Msg::kPageCard11;
        case 12:
            return four ? Msg::kPageCardRey : Msg::kPageCard12;
        default:
            // Values with no card of their own, such as 8 and 9, fall through to the unread
            // message.
            break;
    }
    return Msg::kPageCardUnread;
}

// The deck is asked before the name, so a value the rules' deck lacks is shown as unread instead
// of under another deck's name.
std::string_view slotName(int value, Reyes reyes, Language l) {
    return text(l, isDeckValue(value, reyes) ? slotMessage(value, reyes) : Msg::kPageCardUnread);
}

// What knowing the partner's whole hand would be worth, with my own hand.
Json worthJson(const Answer& a, const NumberStyle& style) {
    const Language l = style.language;
    const TeamValues& v = a.values;
    const std::vector<Opening> best = bestOpenings(v.opening, v.score);
    // Null when the answer has no worth to tell, and also when there is no best opening, since
    // best.front() below needs one.
    if (!a.worth || best.empty()) {
        return nullptr;
    }
    // Esperar is compared only where the score offers it; elsewhere both of its entries are null,
    // so no figure is shown for a choice that cannot be made.
    const bool esperar = a.offer.offers(Opening::kEsperar);
    // The sentence sets two figures side by side: the value with both hands known and the value of
    // the best opening with my own hand alone. On a tie the first of the best openings stands for
    // them all.
    return {{"points", pointsText(*a.worth, style)},
            {"twoHandBest", figureJson(v.twoHandBest, style)},
            {"twoHandEsperar", esperar ? figureJson(v.twoHandEsperar, style) : Json(nullptr)},
            {"sentence", say(l, Msg::kOhWorth,
                             {pointsText(*a.worth, style), percentText(v.twoHandBest, style),
                              percentText(a.openingValue(best.front()), style)})},
            {"esperar", esperar ? Json(say(l, Msg::kOhWorthEsperar,
                                           {percentText(v.twoHandEsperar, style),
                                            percentText(a.openingValue(Opening::kEsperar), style)}))
                                : Json(nullptr)}};
}

// My cards, my seat and what the partner showed, in words, with my own hand.
Json requestTextJson(const AnswerFacts& f, Language l) {
    // With both hands there is no seat or sign to describe, so the whole entry is null.
    if (f.partnerKnown()) {
        return nullptr;
    }
    Json signs = Json::array();
    for (const SignTest& test : f.partner) {
        signs.push_back(signTestJson(test, l));
    }
    // The cards by number and separated by spaces, "1 1 12 12", unlike the names that handSlots
    // gives.
    std::string cards;
    for (const int v : f.player1) {
        cards += cards.empty() ? "" : " ";
        cards += std::to_string(v);
    }
    return {{"cards", say(l, Msg::kOhMyCards, {cards})},
            {"seat", say(l, Msg::kOhSeat, {std::to_string(f.seat)})},
            {"position", positionWord(f.position, l)},
            {"signsLine", say(l, Msg::kOhSigns, {signsSaid(f.partner, l)})},
            {"signs", signs},
            {"partnerHands", say(l, Msg::kOhPartnerHands, {std::to_string(f.partnerHands)})}};
}

// The request in one line, as the folded form shows it: "as/dos, as/dos, rey/tres, rey/tres y 4,
// 7, sota, sota · rival a 20 · mano".
// Under other rules than the standard game's, the line names them: "... · mano · 4 reyes, a 30".
std::string askedOf(const Answer& a, Language l) {
    // The two forms differ in what follows player 1's cards: player 2's cards when they are known,
    // otherwise my seat. Both name the cards by the deck of the request's own rules.
    const AnswerFacts& f = a.facts;
    const Reyes reyes = f.rules.reyes;
    const std::string asked =
        f.partnerKnown() ? say(l, Msg::kPageDocRequest,
                               {handSlots(f.player1, l, reyes), handSlots(f.player2, l, reyes),
                                std::to_string(a.score()), positionWord(f.position, l)})
                         : say(l, Msg::kPageDocOwnHand,
                               {handSlots(f.player1, l, reyes), std::to_string(f.seat),
                                std::to_string(a.score()), positionWord(f.position, l)});
    if (f.rules == kStandardRules) {
        return asked;
    }
    return say(l, Msg::kPageAskedRules,
               {asked, reyesName(f.rules.reyes, l), matchName(f.rules.to, l)});
}

// Every opening the score offers, best first, with what it loses against the best: the answer's
// list, as a backgammon program lists its hint.
Json optionsJson(const Answer& a, const NumberStyle& style) {
    const Language l = style.language;
    Json list = Json::array();
    // Returns before best.front(), which needs at least one opening.
    if (a.opening.best.empty()) {
        return list;
    }
    // The gaps are measured from this value: a best of 0.52 against an opening worth 0.49 leaves a
    // gap of 0.03, three percentage points.
    const double best = a.openingValue(a.opening.best.front());
    for (const Opening o : a.opening.order) {
        // Being in the best list decides this, not a gap of zero, so the list and the badges agree
        // on what counts as a tie. A best opening has no gap text.
        const bool isBest =
            std::find(a.opening.best.begin(), a.opening.best.end(), o) != a.opening.best.end();
        list.push_back(
            {{"key", openingKey(o)},
             {"name", openingName(o, l)},
             {"percent", percentText(a.openingValue(o), style)},
             {"best", isBest},
             {"gap", isBest ? Json(nullptr)
                            : Json(say(l, Msg::kPageOptionGap,
                                       {pointsText(best - a.openingValue(o), style)}))}});
    }
    return list;
}

// The sentence that no partner hand fits, for a table of my own hand that no deal reaches. Null
// when the table is reached, and with both hands, where there is no unknown partner to speak of.
Json noDeal(const AnswerFacts& f, bool reached, Language l) {
    return f.partnerKnown() || reached ? Json(nullptr) : Json(text(l, Msg::kOhNoPartnerHand));
}

// One table for each entry of a.pares, each with four columns by the rivals' pares. With both
// hands the caption is fixed; with my own hand it names the partner's pares and how likely they
// are.
Json paresTablesJson(const Answer& a, const NumberStyle& style) {
    const Language l = style.language;
    Json tables = Json::array();
    for (const ParesTable& t : a.pares) {
        Json columns = Json::array();
        // p indexes the explanation, the bet and the wait alike, so the three have to stay in the
        // same order.
        for (std::size_t p = 0; p < 4; ++p) {
            columns.push_back(columnTextJson(t.situations[p], static_cast<int>(p), Msg::kParesWord,
                                             t.column.bet[p], t.column.wait[p], style));
        }
        tables.push_back(
            {{"caption", a.facts.partnerKnown() ? std::string(text(l, Msg::kPageParesCaption))
                                                : say(l, Msg::kOhParesTable,
                                                      {partnerParesWords(t.partnerPares, l),
                                                       percentText(t.likelihood, style)})},
             {"betRow", text(l, Msg::kPares)},
             {"empty", noDeal(a.facts, t.reached, l)},
             {"columns", columns}});
    }
    return tables;
}

Json juegoBlocksJson(const Answer& a, const NumberStyle& style) {
    const Language l = style.language;
    Json blocks = Json::array();
    for (const JuegoTable& t : a.juego) {
        // The Pares table for the same partner declaration as this block: its situations tell
        // whether play goes on to Juego.
        const ParesTable& pares = a.paresOf(t);
        // The weight of all sixteen situations of this block, the base of its tables' shares with
        // my own hand.
        Weight blockWeight = 0;
        for (const Weight w : t.column.weight) {
            blockWeight += w;
        }
        Json tables = Json::array();
        for (int p = 0; p < 4; ++p) {
            Json columns = Json::array();
            Weight paresWeight = 0;  // the rivals' Pares situation beside what the team knows
            for (int j = 0; j < 4; ++j) {
                // The sixteen Juego situations are stored by the rivals' pares first and their
                // juego second: p = 2 and j = 3 is index 4 * 2 + 3 = 11.
                const auto c = static_cast<std::size_t>(4 * p + j);
                columns.push_back(columnTextJson(t.situations[c], 4 * p + j, Msg::kJuegoWord,
                                                 t.column.bet[c], t.column.wait[c], style));
                paresWeight += t.column.weight[c];
            }
            // A table no deal reaches is not drawn: its figures cannot happen.
            if (paresWeight == 0) {
                // Leaving tables out means that a table's place in the list need not equal p,
                // which is why each one carries its "pares" number.
                continue;
            }
            // The bet's row: Juego, and the Punto in the NONO column where nobody holds juego.
            const bool punto =
                t.situations[static_cast<std::size_t>(4 * p)].lance == JuegoLance::kPunto;
            // With both hands a share of every deal, as the Pares table gives it; with my own
            // hand, of the deals of this block, as its caption says.
            const bool both = a.facts.partnerKnown();
            // With my own hand, a table of weight 30 in a block of weight 120 is likely 25%. The
            // block's weight cannot be zero here, since it includes the paresWeight just found not
            // to be.
            const double likely = shareOf(paresWeight, both ? a.facts.totalWeight : blockWeight);
            tables.push_back(
                {{"caption", say(l, both ? Msg::kPageJuegoCaption : Msg::kOhJuegoCaption,
                                 {situationName(p), percentText(likely, style)})},
                 {"pares", p},
                 {"betRow", text(l, punto ? Msg::kPageBetRowPunto : Msg::kJuego)},
                 {"open", juegoPlayed(pares.situations[static_cast<std::size_t>(p)])},
                 {"columns", columns}});
        }
        // The block's caption names both of the partner's declarations and their likelihood. With
        // both hands it is null, as there is no declaration to tell the blocks apart by.
        blocks.push_back(
            {{"caption", a.facts.partnerKnown() ? Json(nullptr)
                                                : Json(say(l, Msg::kOhJuegoTable,
                                                           {partnerParesWords(t.partnerPares, l),
                                                            partnerJuegoWords(t.partnerJuego, l),
                                                            percentText(t.likelihood, style)}))},
             {"empty", noDeal(a.facts, t.reached, l)},
             {"tables", tables}});
    }
    return blocks;
}

// Where the best plan never reaches Juego, the plan's sentence that says so: the Juego stage is
// then folded under it. Null where Juego is played somewhere on the best plan.
Json juegoUnreachedJson(const Answer& a, Language l) {
    // A score that does not offer these stages has no Juego values to fold, so there is nothing to
    // say.
    if (!a.offer.paresAndJuego) {
        return nullptr;
    }
    for (const JuegoTable& t : a.juego) {
        const ParesTable& pares = a.paresOf(t);
        for (int p = 0; p < 4; ++p) {
            const auto i = static_cast<std::size_t>(p);
            // The weight of the whole group of four, whatever the rivals' juego: only whether any
            // deal gets there matters.
            Weight w = 0;
            for (int j = 0; j < 4; ++j) {
                w += t.column.weight[static_cast<std::size_t>(4 * p + j)];
            }
            // Both conditions are needed: a Pares situation that leads on to Juego does not count
            // when no deal reaches it. One that is reached and leads on is enough to end the
            // search.
            if (w > 0 && juegoPlayed(pares.situations[i])) {
                return nullptr;
            }
        }
    }
    return {{"said", text(l, Msg::kTalkJuegoNotReached)},
            {"values", text(l, Msg::kPageJuegoValues)}};
}

}  // namespace

// With 8 reyes the hand 1, 1, 12, 12 is written "as/dos, as/dos, rey/tres, rey/tres"; with 4 reyes
// the same cards are "as, as, rey, rey".
std::string handSlots(const Hand& hand, Language l, Reyes reyes) {
    std::string out;
    for (const int v : hand) {
        out += out.empty() ? "" : ", ";
        out += slotName(v, reyes, l);
    }
    return out;
}

// The cards the form offers for a deck. Each carries its message's key and not its text, so one
// list serves every language: the page finds the words under that key in messagesJson.
Json cardChoicesJson(Reyes reyes) {
    Json cards = Json::array();
    // The step depends on the deck, and the loop ends only when nextDeckValue goes past 12. The
    // test inside keeps out a value the deck lacks.
    for (int v = 1; v <= 12; v = nextDeckValue(v, reyes)) {
        if (isDeckValue(v, reyes)) {
            cards.push_back({{"value", v}, {"msg", messageKey(slotMessage(v, reyes))}});
        }
    }
    return cards;
}

// Null for NaN, the mark of a value that does not exist: JSON has no number for it, and formatting
// it would put a meaningless text on the page.
Json figureJson(double v, const NumberStyle& style) {
    if (std::isnan(v)) {
        return nullptr;
    }
    return {{"percent", percentText(v, style)}, {"exact", exactPercentText(v, style)}};
}

Json marginTextJson(const std::optional<double>& margin, const NumberStyle& style) {
    // No margin is a different thing from a margin of zero, which is written out as a figure
    // below.
    if (!margin) {
        return nullptr;
    }
    // A margin one decimal cannot show: the sign stays with its figure, "menos de +0,1 p. p.".
    if (*margin > 0.0 && 100.0 * *margin < 0.05) {
        // A margin of 0.0004 is 0.04 points and would round to 0.0, as if the choices were equal,
        // so it is said to be under 0.1. One of 0.0006 is 0.06 points and takes the ordinary path,
        // as does an exact zero.
        return say(style.language, Msg::kPageMarginUnder,
                   {withUnit(Msg::kPoints, formatFixed(0.1, 1, style.decimalSeparator), style)});
    }
    return say(style.language, Msg::kPageMargin, {pointsText(*margin, style)});
}

// One column of a Pares or a Juego table, shared so that both stages have the same keys. situation
// runs from 0 to 3 for Pares and from 0 to 15 for Juego, and what tells which of the two it is.
Json columnTextJson(const SituationExplanation& s, int situation, Msg what, double bet, double wait,
                    const NumberStyle& style) {
    const Language l = style.language;
    // Where the bet is blocked its figure is dropped, whatever number the caller passes, and the
    // reason takes its place. The wait is shown either way.
    const bool canBet = s.betBlock == BetBlock::kNone;
    // The Pares bet has one name; the other stage's depends on the column, since it is Punto where
    // nobody holds juego.
    const Msg lance = what == Msg::kParesWord ? Msg::kPares : juegoLanceMessage(s.lance);
    // The low two bits are the rivals' situation within the stage: 11 & 3 = 3, the fourth column
    // of its table, while a Pares situation is unchanged. The title takes the full index. The
    // margin is given only when one choice is best alone, since a tie has no lead to state.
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

// Covers every opening, offered or not, keyed by openingKey so that the page finds each one in any
// language; optionsJson is the list limited to the answer's own order.
Json openingTextJson(const Answer& a, Language l) {
    const NumberStyle style = styleOf(l);
    const std::vector<Opening>& best = a.opening.best;
    Json opening;
    for (const Opening o : kOpenings) {
        Json entry = figureJson(a.openingValue(o), style);
        // An opening without a value still needs its name and badge, so the null becomes an empty
        // object that simply lacks the two figures.
        if (entry.is_null()) {
            entry = Json::object();
        }
        entry["name"] = openingName(o, l);
        // The same rule as badge(), which takes choices and not openings: tied openings all get
        // the tie text.
        entry["badge"] = std::find(best.begin(), best.end(), o) != best.end()
                             ? Json(text(l, best.size() > 1 ? Msg::kPageTie : Msg::kPageBest))
                             : Json(nullptr);
        opening[openingKey(o)] = entry;
    }
    return opening;
}

// Null where all the stages are offered; otherwise a sentence naming the openings the score
// leaves.
Json offerNoteJson(const Offer& offer, Language l) {
    // Only Esperar leads to the Pares and Juego stages: a score that takes it away takes them too.
    return offer.paresAndJuego
               ? Json(nullptr)
               : Json(say(l, Msg::kPageOfferOnly, {openingList(offer.openings(), l)}));
}

// Gathers every text of an analysis, with both hands or with my own. The keys are the same for
// both, and a part that does not apply is null or an empty list, so the page tests values and not
// keys.
Json pageTextJson(const Answer& a, Language l) {
    const NumberStyle style = styleOf(l);
    const AnswerFacts& f = a.facts;
    // With tied openings there is no single best to lead the others, so the opening's margin is
    // left out, as in the columns.
    const bool tie = a.opening.best.size() > 1;
    // Only my own hand has a seat to tell; with both hands none is passed on to the rivals' signs.
    const std::optional<int> seat = f.partnerKnown() ? std::nullopt : std::optional<int>(f.seat);
    return {{"language", languageCode(l)},
            {"title", say(l, Msg::kPageDocTitleOf, {askedOf(a, l)})},
            {"asked", askedOf(a, l)},
            {"rules", rulesLine(f.rules, l)},
            {"options", optionsJson(a, style)},
            {"openingTitle",
             say(l, Msg::kPageOpeningTitle, {openingList(a.offer.openings(), l, Msg::kPageOr)})},
            {"answer", answerLine(a, style)},
            {"rivalSigns", rivalSignsJson(f.rivals, f.position, seat, l)},
            {"plans", plansJson(a, l)},
            {"opening", openingTextJson(a, l)},
            {"openingMargin", tie ? Json(nullptr) : marginTextJson(a.opening.margin, style)},
            {"offerNote", offerNoteJson(a.offer, l)},
            {"worth", worthJson(a, style)},
            {"request", requestTextJson(f, l)},
            {"pares", paresTablesJson(a, style)},
            {"juego", juegoBlocksJson(a, style)},
            {"juegoUnreached", juegoUnreachedJson(a, l)}};
}

// The rivals' holdings behind each bet, kept apart from pageTextJson. Every list is indexed by
// situation, in the same order as the tables.
Json holdingsTextJson(const Answer& a, Language l) {
    const NumberStyle style = styleOf(l);
    Json pares = Json::array();
    for (int p = 0; p < 4; ++p) {
        // Situation 0 is NONO, neither rival holding pares, so there are no holdings to name. The
        // null keeps the other three at their own index.
        pares.push_back(p == 0 ? Json(nullptr)
                               : holdingsJson(holdingsList(a, Bet::kPares, p, style)));
    }
    Json juego = Json::array();
    // The index is 4 * p + j, as in juegoBlocksJson: lists 4 to 7 belong to the second of the
    // rivals' Pares situations.
    for (int c = 0; c < 16; ++c) {
        juego.push_back(holdingsJson(holdingsList(a, Bet::kJuego, c, style)));
    }
    return {{"answer", answerLine(a, style)},
            {"bet", betLineJson(a, style)},
            {"mayor", holdingsJson(holdingsList(a, Bet::kMayor, 0, style))},
            {"pequena", holdingsJson(holdingsList(a, Bet::kPequena, 0, style))},
            {"pares", pares},
            {"juego", juego}};
}

// Every text of the catalogue in one language, under the keys that cardChoicesJson also gives out.
Json messagesJson(Language l) {
    Json all;
    // Turning the counter into a Msg relies on the messages being numbered from 0 to kMessageCount
    // - 1 without gaps.
    for (std::size_t i = 0; i < kMessageCount; ++i) {
        const auto m = static_cast<Msg>(i);
        all[messageKey(m)] = text(l, m);
    }
    return all;
}

}  // namespace mus39
