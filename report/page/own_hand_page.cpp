// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "report/page/own_hand_page.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "solver/exact_share.h"

#include "report/page/page_text.h"
#include "report/words/numbers.h"
#include "report/words/own_hand_words.h"
#include "report/words/wording.h"

namespace mus39 {
namespace {

// Turns a finished own-hand answer into the sentences and written figures of the page, as one JSON
// object, and lists the partner's signs for the form. Nothing is solved here: weights, values and
// rankings come in with the answer, and the code chooses messages and formats numbers. The
// explanations in the answer and the figures in its values are parallel arrays, so both are read
// with the same index throughout. The table talk is the involved part: TalkPlan collects what to
// do in each rival situation, once per declaration of the partner, and equal plans are then merged
// so that the page says no more than it must.
Json worthJson(const OwnHandAnswer& a, const NumberStyle& style) {
    const Language l = style.language;
    const OwnHandValues& v = a.values;
    const std::vector<Opening> best = bestOpenings(v.opening, v.score);
    if (best.empty()) {
        return nullptr;
    }
    const double mine = v.opening[static_cast<std::size_t>(best.front())];
    const double esperar = v.opening[static_cast<std::size_t>(Opening::kEsperar)];
    return {
        {"points", pointsText(a.worth, style)},
        {"twoHandBest", figureJson(v.twoHandBest, style)},
        {"twoHandEsperar",
         a.offer.offers(Opening::kEsperar) ? figureJson(v.twoHandEsperar, style) : Json(nullptr)},
        {"sentence", say(l, Msg::kOhWorth,
                         {pointsText(a.worth, style), percentText(v.twoHandBest, style),
                          percentText(mine, style)})},
        {"esperar",
         a.offer.offers(Opening::kEsperar)
             ? Json(say(l, Msg::kOhWorthEsperar,
                        {percentText(v.twoHandEsperar, style), percentText(esperar, style)}))
             : Json(nullptr)}};
}

Json requestTextJson(const OwnHandFacts& f, Language l) {
    Json signs = Json::array();
    for (const SignTest& test : f.signs) {
        signs.push_back(signTestJson(test, l));
    }
    std::string cards;
    for (const int v : f.cards) {
        cards += cards.empty() ? "" : " ";
        cards += std::to_string(v);
    }
    return {{"cards", say(l, Msg::kOhMyCards, {cards})},
            {"seat", say(l, Msg::kOhSeat, {std::to_string(f.seat)})},
            {"position", positionWord(f.position, l)},
            {"signsLine", say(l, Msg::kOhSigns, {signsSaid(f.signs, l)})},
            {"signs", signs},
            {"partnerHands", say(l, Msg::kOhPartnerHands, {std::to_string(f.partnerHands)})}};
}

// The Pares and Juego plans as table talk, by what the partner declares: a plan the same whatever
// the partner declares is said once, one the same whenever the partner has juego (or has none)
// once for each, and otherwise one for each declaration some partner hand makes. Null where the
// score offers no Pares and Juego.
Json plansJson(const OwnHandAnswer& a, Language l) {
    // A score that offers neither stage has no plan to tell, and null lets the page leave the
    // section out.
    if (!a.offer.paresAndJuego) {
        return nullptr;
    }
    // Declarations 2*pp and 2*pp+1 share the same partner pares pp, so pp = 1 adds up entries 2
    // and 3. A zero count means that no partner hand makes the declaration.
    const std::array<int, kDeclarations>& hands = a.facts.handsByDeclaration;
    Json plans = Json::array();

    // By the partner's pares (without, with): the plan, or nothing where no partner hand declares
    // so.
    std::array<std::optional<std::string>, 2> pares;
    // One Pares plan is built for each state of the partner's pares. A state without hands stays
    // nullopt, which keeps it apart from a plan that has text.
    for (std::size_t pp = 0; pp < a.pares.size(); ++pp) {
        if (hands[2 * pp] + hands[2 * pp + 1] > 0) {
            TalkPlan plan;
            for (int p = 0; p < 4; ++p) {
                plan.add(a.pares[pp].situations[static_cast<std::size_t>(p)], p, l);
            }
            pares[pp] = plan.said(Msg::kParesWord, l);
        }
    }
    // The finished sentences are compared, not the verdicts behind them, so two plans merge
    // exactly when the reader would see the same words twice. When only one state has hands its
    // plan is said without a condition. This counts on at least one of the two being there, since
    // the second is read when the first is empty.
    if (!pares[0] || !pares[1] || *pares[0] == *pares[1]) {
        plans.push_back(say(l, Msg::kTalkPlanPares, {pares[0] ? *pares[0] : *pares[1]}));
    } else {
        plans.push_back(
            say(l, Msg::kTalkPlanParesWith, {text(l, Msg::kTalkPartnerNoPares), *pares[0]}));
        plans.push_back(
            say(l, Msg::kTalkPlanParesWith, {text(l, Msg::kTalkPartnerPares), *pares[1]}));
    }

    // By the partner's declaration: the plan where Juego is played, if it is.
    std::array<std::optional<std::string>, kDeclarations> juego;
    // A declaration gets a Juego plan only if some partner hand makes it and some Pares situation
    // leads on to Juego. Otherwise its entry stays nullopt and the merging below passes over it.
    for (std::size_t d = 0; d < a.juego.size(); ++d) {
        const OwnHandJuegoAnswer& block = a.juego[d];
        if (hands[d] == 0) {
            continue;
        }
        // The Pares table must be the one for this declaration's own partner pares, because it
        // decides which rival situations get as far as Juego.
        const OwnHandParesAnswer& table = a.pares[block.partnerPares ? 1 : 0];
        TalkPlan plan;
        for (int p = 0; p < 4; ++p) {
            // Juego situations behind a Pares situation where betting is the only best choice are
            // left out: following the plan, the hand would bet there and not wait for Juego.
            if (juegoPlayed(table.situations[static_cast<std::size_t>(p)])) {
                for (int j = 0; j < 4; ++j) {
                    // The sixteen situations are stored by rivals' pares p, then rivals' juego j,
                    // so p = 2 and j = 3 is entry 11. Only j is passed on as the situation, so the
                    // verdicts for one j under different p gather in one slot of the plan, which
                    // can then say that it depends.
                    plan.add(block.situations[static_cast<std::size_t>(4 * p + j)], j, l);
                }
            }
        }
        // Without this test a plan that met no situation would still yield a sentence, one about
        // not betting with an empty list of reasons.
        if (plan.reached()) {
            juego[d] = plan.said(Msg::kJuegoWord, l);
        }
    }
    // Whether the declarations that have a plan have the same one, and which.
    const auto agree = [&](const std::vector<std::size_t>& declarations) {
        // Entries without a plan neither agree nor disagree. If none has one, the result is true
        // with an empty optional, so callers must look at the optional as well as the flag.
        std::optional<std::string> said;
        bool same = true;
        for (const std::size_t d : declarations) {
            if (juego[d]) {
                // Comparing with the latest plan seen is enough because the flag never turns true
                // again: plans A, B, A fail at B and stay failed.
                same = same && (!said || *said == *juego[d]);
                said = juego[d];
            }
        }
        return std::pair{same, said};
    };
    const auto juegoOf = [&](std::size_t d) {
        const OwnHandJuegoAnswer& block = a.juego[d];
        return block.partnerPares
                   ? (block.partnerJuego ? Msg::kTalkPartnerBoth : Msg::kTalkPartnerParesOnly)
                   : (block.partnerJuego ? Msg::kTalkPartnerJuegoOnly : Msg::kTalkPartnerNeither);
    };
    // The split follows each block's own partnerJuego flag, so it doesn't depend on where the
    // blocks stand in the array.
    std::vector<std::size_t> without;
    std::vector<std::size_t> with;
    for (std::size_t d = 0; d < a.juego.size(); ++d) {
        (a.juego[d].partnerJuego ? with : without).push_back(d);
    }
    // The cases below run from the widest agreement to the narrowest. The order matters: when all
    // four agree both halves agree too, and testing the halves first would say one plan twice.
    const auto [allSame, all] = agree({0, 1, 2, 3});
    const auto [noSame, no] = agree(without);
    const auto [yesSame, yes] = agree(with);
    if (!all) {
        plans.push_back(text(l, Msg::kTalkJuegoNotReached));
    } else if (allSame) {
        plans.push_back(say(l, Msg::kTalkPlanJuego, {*all}));
    } else if (noSame && yesSame) {
        // Here the four plans are not all the same, yet each half agrees with itself, so the
        // difference lies wholly in whether the partner has juego. Two sentences cover it.
        for (const auto& [said, partner] :
             {std::pair{no, Msg::kTalkPartnerNoJuego}, std::pair{yes, Msg::kTalkPartnerJuego}}) {
            if (said) {
                plans.push_back(say(l, Msg::kTalkPlanJuegoWith, {text(l, partner), *said}));
            }
        }
    } else {
        // Neither half settles the plan, so each declaration that has one is named in full, pares
        // and juego together.
        for (std::size_t d = 0; d < a.juego.size(); ++d) {
            if (juego[d]) {
                plans.push_back(say(l, Msg::kTalkPlanJuegoWith, {text(l, juegoOf(d)), *juego[d]}));
            }
        }
    }
    return plans;
}

}  // namespace

Json signTestJson(const SignTest& test, Language l) {
    return {{"sign", signTestText(test)},
            {"of", signText(test.sign)},
            {"required", test.required},
            {"words", signTestWords(test, l)}};
}

// Builds the Pares tables first, then the Juego blocks, and joins them with the plans, the worth
// and the request. A table that no partner hand can reach is still written, with its "empty" text
// set, so positions in the arrays keep matching the declarations.
Json ownHandPageTextJson(const OwnHandAnswer& a, Language l) {
    const NumberStyle style = styleOf(l);
    const OwnHandValues& v = a.values;
    const std::array<int, kDeclarations>& hands = a.facts.handsByDeclaration;
    const Json noHand = text(l, Msg::kOhNoPartnerHand);

    Json pares = Json::array();
    for (std::size_t pp = 0; pp < a.pares.size(); ++pp) {
        const OwnHandParesAnswer& table = a.pares[pp];
        Json columns = Json::array();
        for (std::size_t p = 0; p < 4; ++p) {
            columns.push_back(columnTextJson(table.situations[p], static_cast<int>(p),
                                             Msg::kParesWord, v.pares[pp].bet[p],
                                             v.pares[pp].wait[p], style));
        }
        // The caption's likelihood belongs to the partner's declaration, while each column carries
        // that of the rivals' situation. "empty" needs both declarations with this pares state to
        // be without hands.
        pares.push_back({{"caption", say(l, Msg::kOhParesTable,
                                         {partnerParesWords(table.partnerPares, l),
                                          percentText(table.likelihood, style)})},
                         {"betRow", text(l, Msg::kPares)},
                         {"empty", hands[2 * pp] + hands[2 * pp + 1] == 0 ? noHand : Json(nullptr)},
                         {"columns", columns}});
    }

    Json juego = Json::array();
    for (std::size_t d = 0; d < a.juego.size(); ++d) {
        const OwnHandJuegoAnswer& block = a.juego[d];
        Json tables = Json::array();
        for (int p = 0; p < 4; ++p) {
            Json columns = Json::array();
            for (int j = 0; j < 4; ++j) {
                // The same index picks the explanation, the bet's value and the wait's value. For
                // p = 1 and j = 2 it is 6.
                const auto c = static_cast<std::size_t>(4 * p + j);
                columns.push_back(columnTextJson(block.situations[c], 4 * p + j, Msg::kJuegoWord,
                                                 v.juego[d].bet[c], v.juego[d].wait[c], style));
            }
            // The bet's row: Juego, and the Punto in the NONO column where nobody holds juego.
            const bool punto =
                block.situations[static_cast<std::size_t>(4 * p)].lance == JuegoLance::kPunto;
            // How likely the rivals' Pares situation is beside this declaration, of all deals.
            Weight paresWeight = 0;
            for (int j = 0; j < 4; ++j) {
                paresWeight += v.juego[d].weight[static_cast<std::size_t>(4 * p + j)];
            }
            // The share is NaN-checked below and worded as having no value, so a percentage is
            // never made from a NaN.
            const double likely = shareOf(paresWeight, a.facts.totalWeight);
            tables.push_back(
                {{"caption",
                  say(l, Msg::kPageJuegoCaption,
                      {situationName(p), std::isnan(likely) ? std::string(text(l, Msg::kNoValue))
                                                            : percentText(likely, style)})},
                 {"betRow", text(l, punto ? Msg::kPageBetRowPunto : Msg::kJuego)},
                 {"columns", columns}});
        }
        juego.push_back({{"caption", say(l, Msg::kOhJuegoTable,
                                         {partnerParesWords(block.partnerPares, l),
                                          partnerJuegoWords(block.partnerJuego, l),
                                          percentText(block.likelihood, style)})},
                         {"empty", hands[d] == 0 ? noHand : Json(nullptr)},
                         {"tables", tables}});
    }

    // With several best openings there is no lead to state, so the margin is null and the tie
    // shows in the badges and the headline.
    const bool tie = a.opening.best.size() > 1;
    return {{"language", languageCode(l)},
            {"title", say(l, Msg::kPageDocOwnHand,
                          {handSlots(a.facts.cards, l), std::to_string(a.facts.seat),
                           std::to_string(v.score), positionWord(a.facts.position, l)})},
            {"headline", answerLine(a.opening, openingValues(v), style)},
            {"plans", plansJson(a, l)},
            {"opening", openingTextJson(openingValues(v), a.opening.best, l)},
            {"openingMargin", tie ? Json(nullptr) : marginTextJson(a.opening.margin, style)},
            {"offerNote", offerNoteJson(a.offer, l)},
            {"worth", worthJson(a, style)},
            {"request", requestTextJson(a.facts, l)},
            {"rivalSigns", rivalSignsJson(a.facts.rivals, a.facts.position, a.facts.seat, l)},
            {"pares", pares},
            {"juego", juego}};
}

Json partnerSignsJson(Language l) {
    Json signs = Json::array();
    for (const Sign& sign : everySign()) {
        const std::string name = signText(sign);
        // Only these two kinds carry a number. For them "reyes=2" is cut at the '=' to give the
        // kind "reyes", which lets the signs of one kind be grouped, and the count goes out apart.
        // For the others the kind is the whole name and the count is null.
        const bool counted = sign.kind == SignKind::kReyes || sign.kind == SignKind::kAses;
        signs.push_back({{"sign", name},
                         {"kind", counted ? name.substr(0, name.find('=')) : name},
                         {"count", counted ? Json(sign.count) : Json(nullptr)},
                         {"meaning", signMeaning(sign, l)},
                         {"words", signWords(sign, l)}});
    }
    return {{"signs", signs},
            {"states",
             {{"unknown", text(l, Msg::kSignDontKnow)},
              {"yes", text(l, Msg::kSignYes)},
              {"no", text(l, Msg::kSignNo)}}}};
}

}  // namespace mus39
