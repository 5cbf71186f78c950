/*
 * Turns the numbers of an Answer into JSON whose figures are already written in the page's
 * language. pageTextJson() takes the number style from the language once and passes it down to the
 * opening, Pares and Juego builders, which share the helpers for figures, margins and badges. The
 * beating holdings come from a separate call, holdingsTextJson(), and their indices match the
 * situations of the first. A figure, margin or sentence that does not apply is sent as null, so
 * the page can tell it from a real value. No state is kept between calls.
 */
#include "report/page_text.h"

#include <algorithm>
#include <cmath>

#include "report/holdings.h"
#include "report/numbers.h"
#include "report/wording.h"

namespace mus39 {
namespace {

// Null means the choice is not among the best; otherwise the wording depends on whether it shares
// first place.
Json badge(const std::vector<Choice>& best, Choice choice, Language language) {
    if (std::find(best.begin(), best.end(), choice) == best.end()) {
        return nullptr;
    }
    return text(language, best.size() > 1 ? Msg::kPageTie : Msg::kPageBest);
}

Json holdingsJson(const HoldingsList& list) {
    Json shown = Json::array();
    for (const NamedShare& h : list.shown) {
        shown.push_back({{"name", h.name}, {"share", h.share}});
    }
    return {{"shown", shown}, {"others", list.others.empty() ? Json(nullptr) : Json(list.others)}};
}

}  // namespace

// NaN marks a figure that does not exist, and has to be caught before formatting or it would be
// written out as if it were a number. Callers must expect null in place of the object.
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

// situation is 0 to 3 for Pares and 4 * p + j for Juego. The code needs just the last stage, which
// & 3 extracts: 6 is p = 1, j = 2, and gives 2. The title gets the whole number.
Json columnTextJson(const SituationExplanation& s, int situation, Msg what, double bet, double wait,
                    const NumberStyle& style) {
    const Language l = style.language;
    // Decides between two exclusive fields: a column has either a bet figure or the reason why
    // there is none. The wait figure is given in both cases.
    const bool canBet = s.betBlock == BetBlock::kNone;
    const Msg lance = what == Msg::kParesWord ? Msg::kPares : juegoLanceMessage(s.lance);
    // The margin is kept for a single best choice; in a tie the two badges already say it.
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
        // An opening without a figure still needs its name and badge, so null becomes an empty
        // object. The entry then simply lacks "percent" and "exact".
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
    // With several best openings there is no lead to report, so "openingMargin" becomes null.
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
            // The 16 Juego cases lie in one flat array, four for each Pares situation: p = 2, j =
            // 3 is case 11.
            const int c = 4 * p + j;
            const auto i = static_cast<std::size_t>(c);
            columns.push_back(columnTextJson(a.juego(c), c, Msg::kJuegoWord, a.values.probJuego[i],
                                             a.values.probJuegoWait[i], style));
        }
        // The bet's row: Juego, and the Punto in the NONO column where nobody holds juego.
        const bool punto = a.juego(4 * p).lance == JuegoLance::kPunto;
        juego.push_back({{"caption", say(l, Msg::kPageJuegoCaption,
                                         {situationName(p), text(l, Msg::kJuegoWord)})},
                         {"betRow", text(l, punto ? Msg::kPageBetRowPunto : Msg::kJuego)},
                         {"columns", columns}});
    }
    return {{"language", languageCode(l)},
            {"opening", opening},
            {"openingMargin", tie ? Json(nullptr) : marginTextJson(a.why.opening.margin, style)},
            {"offerNote", note},
            {"pares",
             {{"caption", text(l, Msg::kPageParesCaption)},
              {"betRow", text(l, Msg::kPares)},
              {"columns", pares}}},
            {"juego", juego}};
}

Json holdingsTextJson(const Answer& a, Language l) {
    const NumberStyle style = styleOf(l);
    Json pares = Json::array();
    for (int p = 0; p < 4; ++p) {
        // Slot 0 is filled with null instead of being skipped, so that entry p still belongs to
        // Pares situation p.
        pares.push_back(p == 0 ? Json(nullptr)
                               : holdingsJson(holdingsList(a, Bet::kPares, p, style)));
    }
    Json juego = Json::array();
    // One flat list of 16, unlike the four nested tables of pageTextJson(); entry 4 * p + j goes
    // with column j of table p.
    for (int c = 0; c < 16; ++c) {
        juego.push_back(holdingsJson(holdingsList(a, Bet::kJuego, c, style)));
    }
    return {{"mayor", holdingsJson(holdingsList(a, Bet::kMayor, 0, style))},
            {"pequena", holdingsJson(holdingsList(a, Bet::kPequena, 0, style))},
            {"pares", pares},
            {"juego", juego}};
}

Json messagesJson(Language l) {
    Json all;
    // Casting the counter to Msg relies on the messages being numbered from 0 to kMessageCount - 1
    // without gaps.
    for (std::size_t i = 0; i < kMessageCount; ++i) {
        const auto m = static_cast<Msg>(i);
        all[messageKey(m)] = text(l, m);
    }
    return all;
}

// The message is passed on as given, so the caller must have put it in the page's language.
Json errorJson(std::string_view kind, const std::string& message) {
    return {{"error", {{"kind", kind}, {"message", message}}}};
}

}  // namespace mus39
