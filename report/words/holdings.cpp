// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "report/words/holdings.h"

#include "report/words/hand_names.h"

namespace mus39 {
namespace {

// Walks the groups once: the first kHoldingsShown get a name from nameOf and a share of their own,
// and the weights of the later ones are added up into one share. Nothing is sorted here, so the
// groups must arrive heaviest first for the list to show the heaviest. With a scope of 200 and
// weights 50, 20, 10, 8, 6, 4 and 2, the five shown are 25, 10, 5, 4 and 3 %, and the others 6 of
// 200, 3 %.
template <typename Group, typename NameOf>
HoldingsList listOf(const std::vector<Group>& groups, Weight scope, NameOf nameOf,
                    const NumberStyle& style) {
    HoldingsList list;
    Weight rest = 0;
    // Runs only for a group that is shown or for a rest above zero, so an empty list of groups
    // never divides by scope.
    const auto share = [&](Weight w) {
        return percentText(static_cast<double>(w) / static_cast<double>(scope), style);
    };
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (i < kHoldingsShown) {
            list.shown.push_back({nameOf(groups[i]), share(groups[i].weight)});
        } else {
            // Weights are added before the division, so the others are rounded once as a sum and
            // not group by group.
            rest += groups[i].weight;
        }
    }
    // With five groups or fewer the rest stays 0 and others stays empty, which tells a face to
    // leave that entry out.
    if (rest > 0) {
        list.others = share(rest);
    }
    return list;
}

}  // namespace

HoldingsList holdingsList(const Answer& a, Bet bet, int situation, const NumberStyle& style) {
    // An answer may come without its holdings; the empty list returned here keeps the dereference
    // below valid.
    if (!a.beatenBy) {
        return {};
    }
    const BeatenBy& b = *a.beatenBy;
    const Language l = style.language;
    // A negative situation turns into a very large unsigned number, so the upper bounds tested
    // below refuse it too.
    const auto i = static_cast<std::size_t>(situation);
    switch (bet) {
        case Bet::kMayor:
            // Mayor and Pequeña are played in every deal, so their shares are of the total weight
            // and the situation is not read.
            return listOf(
                b.mayor, a.facts.totalWeight,
                [&](const HandGroup& g) { return handName(g.hand, NameOrder::kHighFirst, l); },
                style);
        case Bet::kPequena:
            return listOf(
                b.pequena, a.facts.totalWeight,
                [&](const HandGroup& g) { return handName(g.hand, NameOrder::kLowFirst, l); },
                style);
        case Bet::kPares:
            if (i < 4) {
                // The scope is the weight of this situation alone, so the shares are of the deals
                // that reach it. It is read from the first entry of a.pares, which must therefore
                // exist whenever the holdings do.
                return listOf(
                    b.pares[i], a.pares.front().situations[i].weight,
                    [&](const ValueGroup& g) { return paresName(g.value, l); }, style);
            }
            break;
        case Bet::kJuego:
            // Juego has sixteen situations, 0 to 15, against the four indexes accepted for Pares;
            // here too the scope is the weight of the one asked for.
            if (i < 16) {
                return listOf(
                    b.juego[i], a.juego.front().situations[i].weight,
                    [&](const ValueGroup& g) { return juegoName(g.value, l); }, style);
            }
            break;
    }
    // Reached when the situation is out of range for Pares or Juego: the caller gets an empty
    // list, not an exception.
    return {};
}

}  // namespace mus39
