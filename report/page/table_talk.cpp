// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "report/page/table_talk.h"

#include <algorithm>
#include <utility>

#include "report/words/hand_names.h"
#include "report/words/wording.h"
#include "solver/exact_share.h"

namespace mus39 {
namespace {

// Turns a computed answer into sentences for the table. The opening line and the bet line read the
// ranking of openings directly. The plans go through TalkPlan: add() takes in the situations one
// by one and said() then groups them by decision into one text, so the adding has to be finished
// first. A Juego plan takes in just the Pares situations that juegoPlayed accepts, and plansJson
// compares the finished texts to say equal plans once.
bool contains(const std::vector<Choice>& choices, Choice c) {
    return std::find(choices.begin(), choices.end(), c) != choices.end();
}

// An opening as said at the table ("Paso a la mayor y a la pequeña"), and as the thing done, after
// "más que" ("pasar a la mayor y a la pequeña").
std::string talk(Opening o, bool noun, Language l) {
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
    // The runner-up is tried before the best, and a third opening is not looked at: the order
    // Mayor, Esperar, Pequena gives Mayor. A ranking of Esperar alone gives nullopt.
    for (const std::size_t i : {std::size_t{1}, std::size_t{0}}) {
        if (i < r.order.size() && r.order[i] != Opening::kEsperar) {
            return r.order[i];
        }
    }
    return std::nullopt;
}

// The Pares plan of one table, by the rivals' Pares situation.
std::string paresPlan(const ParesTable& t, Language l) {
    TalkPlan plan;
    for (int p = 0; p < 4; ++p) {
        plan.add(t.situations[static_cast<std::size_t>(p)], p, l);
    }
    return plan.said(Msg::kParesWord, l);
}

// The Juego plan of one table where Juego is played on the Pares plan, if it is anywhere.
std::optional<std::string> juegoPlan(const Answer& a, const JuegoTable& t, Language l) {
    const ParesTable& pares = a.paresOf(t);
    TalkPlan plan;
    for (int p = 0; p < 4; ++p) {
        if (juegoPlayed(pares.situations[static_cast<std::size_t>(p)])) {
            for (int j = 0; j < 4; ++j) {
                // The table holds four Juego situations per Pares situation, so p = 2 and j = 3 is
                // entry 11. Passing j alone puts the same Juego situation under different p into
                // one slot, where said() can see that they disagree.
                plan.add(t.situations[static_cast<std::size_t>(4 * p + j)], j, l);
            }
        }
    }
    // Even with a Pares situation played, the Juego entries under it may all have zero weight;
    // reached() then stays false and there is no plan to say.
    return plan.reached() ? std::optional(plan.said(Msg::kJuegoWord, l)) : std::nullopt;
}

Msg partnerDeclares(const JuegoTable& t) {
    return t.partnerPares
               ? (t.partnerJuego ? Msg::kTalkPartnerBoth : Msg::kTalkPartnerParesOnly)
               : (t.partnerJuego ? Msg::kTalkPartnerJuegoOnly : Msg::kTalkPartnerNeither);
}

}  // namespace

// A blocked bet leaves waiting as the way on, so it counts without looking at the ranking.
// Otherwise waiting has to be among the best choices, and a tie with betting is enough.
bool juegoPlayed(const SituationExplanation& pares) {
    return pares.weight > 0 &&
           (pares.betBlock != BetBlock::kNone || contains(pares.ranking.best, Choice::kWait));
}

void TalkPlan::add(const SituationExplanation& s, int situation, Language l) {
    // No deal reaches this situation, so it must leave no trace: neither a decision nor a reason,
    // and reached_ unchanged.
    if (s.weight == 0) {
        return;
    }
    if (s.betBlock != BetBlock::kNone) {
        const std::string reason(reasonText(s.betBlock, l));
        // Several situations can be blocked for the same reason; each wording is kept once, in the
        // order first met.
        if (std::find(reasons_.begin(), reasons_.end(), reason) == reasons_.end()) {
            reasons_.push_back(reason);
        }
        reached_ = true;
        return;
    }
    const bool bet = contains(s.ranking.best, Choice::kBet);
    const bool waits = contains(s.ranking.best, Choice::kWait);
    const Said said = bet && waits ? Said::kEither : bet ? Said::kBet : Said::kPass;
    const auto i = static_cast<std::size_t>(situation & 3);
    // Decisions pile up as bits: bet is 1, pass 2, either 4. A situation added once as bet and
    // once as pass holds 3, which said() reads as depending on the pares.
    seen_[i] |= 1U << static_cast<unsigned>(said);
    punto_[i] = punto_[i] || s.lance == JuegoLance::kPunto;
    reached_ = true;
}

std::string TalkPlan::said(Msg what, Language l) const {
    // One message per non-empty set of the four situations, indexed by the set's mask less one:
    // situations 0 and 2 make mask 5 and pick kTalkIf5. The order of the list must not change.
    static constexpr std::array<Msg, 15> kIf{
        Msg::kTalkIf1,  Msg::kTalkIf2,  Msg::kTalkIf3,  Msg::kTalkIf4,  Msg::kTalkIf5,
        Msg::kTalkIf6,  Msg::kTalkIf7,  Msg::kTalkIf8,  Msg::kTalkIf9,  Msg::kTalkIf10,
        Msg::kTalkIf11, Msg::kTalkIf12, Msg::kTalkIf13, Msg::kTalkIf14, Msg::kTalkIf15};
    // In the order of the Said values, which index it here and in the masks below.
    static constexpr std::array<Msg, 4> kVerb{Msg::kTalkVerbBet, Msg::kTalkVerbPass,
                                              Msg::kTalkVerbEither, Msg::kTalkVerbDepends};
    // A situation decided one way wherever it is played, or by the pares where it differs.
    std::array<unsigned, 4> masks{};
    std::optional<std::size_t> punto;
    for (std::size_t i = 0; i < 4; ++i) {
        if (seen_[i] == 0) {
            continue;
        }
        // Depends is the answer unless exactly one decision bit is set: 1, 2 and 4 become bet,
        // pass and either, while a mix such as 3 or 6 matches none and stays as it is.
        std::size_t said = static_cast<std::size_t>(Said::kDepends);
        for (std::size_t d = 0; d < 3; ++d) {
            if (seen_[i] == 1U << d) {
                said = d;
            }
        }
        if (punto_[i]) {
            // Kept out of the masks, so the Punto gets a sentence of its own after the grouped
            // situations.
            punto = said;
        } else {
            masks[said] |= 1U << i;
        }
    }
    std::vector<std::string> items;
    for (std::size_t d = 0; d < masks.size(); ++d) {
        if (masks[d] != 0) {
            items.push_back(say(l, Msg::kTalkItem,
                                {text(l, kVerb[d]), say(l, kIf[masks[d] - 1], {text(l, what)})}));
        }
    }
    if (punto) {
        items.push_back(say(l, Msg::kTalkPunto, {text(l, kVerb[*punto])}));
    }
    // Nothing was decided anywhere, so the reasons for having no bet are said instead. Once some
    // situation has a decision, the reasons of the blocked ones go unsaid.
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

std::string answerLine(const Answer& a, const NumberStyle& style) {
    const Language l = style.language;
    const Ranking<Opening>& r = a.opening;
    if (r.best.empty()) {
        return {};
    }
    const Opening best = r.best.front();
    const std::string chance = percentText(a.openingValue(best), style);
    // With a single opening there is no runner-up to compare with, so the line gives the chance
    // without a margin.
    if (r.order.size() == 1) {
        return say(l, Msg::kTalkOnly, {talk(best, false, l), chance});
    }
    // Tied openings are joined with "or" in their noun form, and the one chance shown is that of
    // the first of them.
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

Json plansJson(const Answer& a, Language l) {
    if (!a.offer.paresAndJuego) {
        return nullptr;
    }
    Json plans = Json::array();

    // By what the team knows of the partner's pares: the plan of each table some hand reaches.
    std::vector<std::pair<const ParesTable*, std::string>> pares;
    for (const ParesTable& t : a.pares) {
        if (t.reached) {
            pares.emplace_back(&t, paresPlan(t, l));
        }
    }
    // Two tables with the same text mean that the partner's pares change nothing, so the plan is
    // said once without naming them.
    if (pares.size() == 1 || pares[0].second == pares[1].second) {
        plans.push_back(say(l, Msg::kTalkPlanPares, {pares.front().second}));
    } else {
        for (const auto& [table, said] : pares) {
            plans.push_back(say(
                l, Msg::kTalkPlanParesWith,
                {text(l, table->partnerPares ? Msg::kTalkPartnerPares : Msg::kTalkPartnerNoPares),
                 said}));
        }
    }

    // By what the team knows of the partner's pares and juego: the plan where Juego is played.
    std::vector<std::optional<std::string>> juego;
    // An unreached table still gets an entry, empty, so that index d here stays the index of the
    // same table in a.juego; the lookups below rely on it.
    for (const JuegoTable& t : a.juego) {
        juego.push_back(t.reached ? juegoPlan(a, t, l) : std::nullopt);
    }
    // Whether the tables of a kind (all, the partner without juego, with juego) that have a plan
    // have the same one, and which.
    const auto agree = [&](auto ofKind) {
        std::optional<std::string> said;
        bool same = true;
        for (std::size_t d = 0; d < juego.size(); ++d) {
            if (juego[d] && ofKind(a.juego[d])) {
                // Comparing each plan with the one before is enough, since equality carries along
                // the chain. A kind without any plan comes back as agreeing, with an empty text.
                same = same && (!said || *said == *juego[d]);
                said = juego[d];
            }
        }
        return std::pair{same, said};
    };
    const auto [allSame, all] = agree([](const JuegoTable&) { return true; });
    const auto [noSame, no] = agree([](const JuegoTable& t) { return !t.partnerJuego; });
    const auto [yesSame, yes] = agree([](const JuegoTable& t) { return t.partnerJuego; });
    if (!all) {
        plans.push_back(text(l, Msg::kTalkJuegoNotReached));
    } else if (allSame) {
        plans.push_back(say(l, Msg::kTalkPlanJuego, {*all}));
    } else if (noSame && yesSame) {
        // The tables split cleanly by the partner's juego: if both without it say X and both with
        // it say Y, two lines come out instead of four. A kind with no plan is skipped.
        for (const auto& [said, partner] :
             {std::pair{no, Msg::kTalkPartnerNoJuego}, std::pair{yes, Msg::kTalkPartnerJuego}}) {
            if (said) {
                plans.push_back(say(l, Msg::kTalkPlanJuegoWith, {text(l, partner), *said}));
            }
        }
    } else {
        // At least one kind disagrees within itself, so each table with a plan gets its own line,
        // naming the partner's pares and juego together.
        for (std::size_t d = 0; d < juego.size(); ++d) {
            if (juego[d]) {
                plans.push_back(say(l, Msg::kTalkPlanJuegoWith,
                                    {text(l, partnerDeclares(a.juego[d])), *juego[d]}));
            }
        }
    }
    return plans;
}

Json betLineJson(const Answer& a, const NumberStyle& style) {
    const Language l = style.language;
    const std::optional<Opening> bet = betInQuestion(a.opening);
    if (!bet || !a.beatenBy) {
        return nullptr;
    }
    const bool mayor = *bet == Opening::kMayor;
    const std::vector<HandGroup>& groups = mayor ? a.beatenBy->mayor : a.beatenBy->pequena;
    const std::string_view lance = text(l, mayor ? Msg::kMayorWord : Msg::kPequenaWord);
    Weight lost = 0;
    for (const HandGroup& g : groups) {
        lost += g.weight;
    }
    const Weight total = a.facts.totalWeight;
    // Returning here also keeps the code below from taking the front of an empty list and from a
    // share of zero lost deals.
    if (lost == 0 || groups.empty()) {
        return say(l, Msg::kTalkBetAlways, {lance});
    }
    // The first two shares are of the total, the last of the lost deals alone. With 1000 deals,
    // 277 lost and 20 of them to the first group, the figures are 72.3 %, 27.7 % and 7.2 %. The
    // group named is the first in the list, so its order matters.
    return say(
        l, Msg::kTalkBetOdds,
        {lance, percentText(shareOf(total - lost, total), style),
         percentText(shareOf(lost, total), style),
         handName(groups.front().hand, mayor ? NameOrder::kHighFirst : NameOrder::kLowFirst, l),
         percentText(shareOf(groups.front().weight, lost), style)});
}

}  // namespace mus39
