// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "solver/explain.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "cards/hand_table.h"
#include "cards/lances.h"
#include "solver/deal_weights.h"
#include "solver/exact_share.h"

namespace mus39 {
namespace {

// The order and the margin; the best ones come from choices.h, the one home of that rule.
template <typename Decision>
Ranking<Decision> rank(const std::vector<std::pair<Decision, double>>& offered,
                       std::vector<Decision> best) {
    Ranking<Decision> r;
    r.best = std::move(best);
    std::vector<std::pair<Decision, double>> valued;
    for (const auto& entry : offered) {
        // An undefined value never reaches the sort: every comparison with NaN is false, which
        // would break the ordering std::stable_sort relies on.
        if (!std::isnan(entry.second)) {
            valued.push_back(entry);
        }
    }
    // Stable, so options of equal value keep the order in which they were offered.
    std::stable_sort(valued.begin(), valued.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    for (const auto& entry : valued) {
        r.order.push_back(entry.first);
    }
    // The margin is set only when every offered option has a value and there are at least two;
    // with one NaN among them the gap to the best alternative is unknown, so r.margin keeps its
    // default.
    if (valued.size() >= 2 && valued.size() == offered.size()) {
        r.margin = valued[0].second - valued[1].second;
    }
    return r;
}

// One rival hand as it plays from its seat, in the numbers the deal loop compares.
struct SeatNumbers {
    std::int64_t mayor = 0;
    std::int64_t pequena = 0;
    int pares = 0;
    int juego = 0;
};

// Converts each hand once for the given seat, so that the loop over pairs of hands in beatenBy
// compares ready numbers instead of calling fromSeat for every pair.
template <Reyes R>
std::array<SeatNumbers, DeckFacts<R>::kHandCount> seatNumbers(int mano, int player) {
    std::array<SeatNumbers, DeckFacts<R>::kHandCount> numbers{};
    const HandTableOf<R>& hands = handTable<R>();
    for (std::size_t h = 0; h < hands.size(); ++h) {
        numbers[h] = {fromSeat(hands[h].keyMayor, mano, player),
                      fromSeat(hands[h].keyPequena, mano, player),
                      fromSeat(hands[h].valuePares, mano, player),
                      fromSeat(hands[h].valueJuego, mano, player)};
    }
    return numbers;
}

// Indexed by position in the deck's hand table: the summed weight of the deals in which that hand
// took a lance from us.
template <Reyes R>
using LossByHand = std::array<Weight, DeckFacts<R>::kHandCount>;

// Strict on purpose: equal weights compare as equivalent, so the stable sorts below keep them in
// the order they were collected.
bool heavierFirst(Weight a, Weight b) {
    return a > b;
}

template <Reyes R>
std::vector<HandGroup> handGroups(const LossByHand<R>& loss) {
    std::vector<HandGroup> groups;
    const HandTableOf<R>& hands = handTable<R>();
    for (std::size_t h = 0; h < hands.size(); ++h) {  // table order: hands ascending
        // A hand that never took the lance from us gets no group, so the list can be empty.
        if (loss[h] != 0) {
            groups.push_back({hands[h].cards, loss[h]});
        }
    }
    std::stable_sort(groups.begin(), groups.end(), [](const HandGroup& a, const HandGroup& b) {
        return heavierFirst(a.weight, b.weight);
    });
    return groups;
}

// Hands that valueOf maps to the same number merge into one group: two such hands with losses 5
// and 7 give a single group of 12. Groups of equal weight stay in ascending value order, which the
// map provides and the stable sort keeps.
template <Reyes R, typename ValueOf>
std::vector<ValueGroup> valueGroups(const LossByHand<R>& loss, ValueOf valueOf) {
    std::map<int, Weight> byValue;  // values ascending
    const HandTableOf<R>& hands = handTable<R>();
    for (std::size_t h = 0; h < hands.size(); ++h) {
        if (loss[h] != 0) {
            byValue[valueOf(hands[h])] += loss[h];
        }
    }
    std::vector<ValueGroup> groups;
    for (const auto& [value, weight] : byValue) {
        groups.push_back({value, weight});
    }
    std::stable_sort(groups.begin(), groups.end(), [](const ValueGroup& a, const ValueGroup& b) {
        return heavierFirst(a.weight, b.weight);
    });
    return groups;
}

// Visits each dealable pair of rival hands one by one, because a loss has to be credited to the
// very hand that took the lance. In each deal a lance we lose adds the deal's weight to exactly
// one hand, so a table's sum is the weight of the deals lost there.
template <Reyes R>
BeatenBy beatenBy(const OurCards& cards, const RivalHands& rivals) {
    constexpr std::size_t kHands = DeckFacts<R>::kHandCount;
    const OurTeamNumbers ours = ourTeamNumbers(cards);
    const RivalHandWeightsOf<R> weights = rivalHandWeightsOf<R>(cards.player1(), cards.player2());
    const int rivalMano = opponentMano(ours.mano);
    const auto first = seatNumbers<R>(rivalMano, 1);
    const auto second = seatNumbers<R>(rivalMano, 2);
    const HandSplitOf<R>& split = handSplitOf<R>();
    const HandTableOf<R>& hands = handTable<R>();

    std::vector<std::uint16_t> dealable;  // second hands the deck can deal at all, and rival 2 hold
    for (std::size_t h = 0; h < kHands; ++h) {
        if (weights.first(h) > 0 && rivals.second(h)) {
            dealable.push_back(static_cast<std::uint16_t>(h));
        }
    }

    LossByHand<R> mayor{};
    LossByHand<R> pequena{};
    // Indexed by the pares situation p. Entry 0 stays all zero, since the loop records no Pares
    // loss for p = 0.
    std::array<LossByHand<R>, 4> pares{};
    // Indexed by 4 * p + j, the numbering explainDecisions undoes with c / 4: p = 2 and j = 3 give
    // 11, and 11 / 4 is 2 again.
    std::array<LossByHand<R>, 16> juego{};
    for (std::size_t h1 = 0; h1 < kHands; ++h1) {
        const Weight ways1 = rivals.first(h1) ? weights.first(h1) : 0;
        if (ways1 == 0) {
            continue;
        }
        const HalfRowOf<R>& lowRow = weights.lowRow(h1);
        const HalfRowOf<R>& highRow = weights.highRow(h1);
        const SeatNumbers& r1 = first[h1];
        const HandFacts& f1 = hands[h1];
        for (const std::size_t h2 : dealable) {
            // The product of the two half-row entries can come out negative for a pair that cannot
            // be dealt; clamping it to 0 keeps such a pair from subtracting weight.
            const Weight ways2 = std::max(0, lowRow[split.low[h2]] * highRow[split.high[h2]]);
            if (ways2 == 0) {
                continue;
            }
            const Weight w = ways1 * ways2;
            const SeatNumbers& r2 = second[h2];
            // The rival who takes a lance is the one whose number from his seat is larger.
            if (!beats(ours.keyMayor, larger(r1.mayor, r2.mayor))) {
                mayor[beats(r1.mayor, r2.mayor) ? h1 : h2] += w;
            }
            if (!beats(ours.keyPequena, larger(r1.pequena, r2.pequena))) {
                pequena[beats(r1.pequena, r2.pequena) ? h1 : h2] += w;
            }
            const HandFacts& f2 = hands[h2];
            const int p = paresSituation(f1.valuePares, f2.valuePares);
            const int j = juegoSituation(f1.valueJuego, f2.valueJuego);
            if (p != 0 && !beats(ours.valuePares, larger(r1.pares, r2.pares))) {
                pares[static_cast<std::size_t>(p)][beats(r1.pares, r2.pares) ? h1 : h2] += w;
            }
            // Unlike Pares, no situation is skipped here, so deals with j = 0 are recorded too.
            if (!beats(ours.valueJuego, larger(r1.juego, r2.juego))) {
                juego[static_cast<std::size_t>(4 * p + j)][beats(r1.juego, r2.juego) ? h1 : h2] +=
                    w;
            }
        }
    }

    BeatenBy b;
    b.mayor = handGroups<R>(mayor);
    b.pequena = handGroups<R>(pequena);
    const auto paresOf = [](const HandFacts& h) { return h.valuePares; };
    const auto juegoOf = [](const HandFacts& h) { return h.valueJuego; };
    // Starts at 1 because pares[0] is never filled; b.pares[0] keeps its default.
    for (std::size_t p = 1; p < 4; ++p) {
        b.pares[p] = valueGroups<R>(pares[p], paresOf);
    }
    for (std::size_t c = 0; c < 16; ++c) {
        b.juego[c] = valueGroups<R>(juego[c], juegoOf);
    }
    return b;
}

}  // namespace

Ranking<Opening> rankOpening(const DecisionValues& values) {
    return rankOpening(openingValues(values), values.score);
}

// The score decides which openings compete at all; each one offered is looked up in byOpening by
// its enum value.
Ranking<Opening> rankOpening(const OpeningValues& byOpening, int score) {
    std::vector<std::pair<Opening, double>> offered;
    for (const Opening o : offeredDecisions(score).openings()) {
        offered.emplace_back(o, byOpening[static_cast<std::size_t>(o)]);
    }
    return rank(offered, bestOpenings(byOpening, score));
}

Ranking<Choice> rankColumn(double bet, double wait, bool betAvailable) {
    const ColumnBest best = bestOfColumn(bet, wait, betAvailable);
    std::vector<Choice> bestChoices;
    if (best.bet) {
        bestChoices.push_back(Choice::kBet);
    }
    if (best.wait) {
        bestChoices.push_back(Choice::kWait);
    }
    // With the bet barred only waiting is offered, so the bet's value appears nowhere in the
    // ranking and no margin is set.
    if (!betAvailable) {
        return rank<Choice>({{Choice::kWait, wait}}, bestChoices);
    }
    return rank<Choice>({{Choice::kBet, bet}, {Choice::kWait, wait}}, bestChoices);
}

// Builds a filtered set of rival hands only when signs were caught; otherwise the shared set of
// all hands serves.
BeatenBy whatBeatsUs(const HandsAnalysis& analysis) {
    const OurCards& cards = analysis.cards;
    return hasRivalSigns(analysis.rivals)
               ? whatBeatsUs(cards, rivalHands(analysis.rivals, cards.reyes()))
               : whatBeatsUs(cards);
}

BeatenBy whatBeatsUs(const OurCards& cards) {
    return whatBeatsUs(cards, anyRivalHands(cards.reyes()));
}

BeatenBy whatBeatsUs(const OurCards& cards, const RivalHands& rivals) {
    // The rival sets are read by hand-table position, and the two decks' tables differ in length
    // (330 and 715 hands), so a set from the other deck would select the wrong hands.
    if (rivals.reyes != cards.reyes()) {
        throw std::invalid_argument("the rival hands are of another deck than our cards");
    }
    return cards.reyes() == Reyes::kFour ? beatenBy<Reyes::kFour>(cards, rivals)
                                         : beatenBy<Reyes::kEight>(cards, rivals);
}

// Adds the loop over all rival deals to explainDecisions, which alone works from the finished
// tallies and leaves beatenBy at its default.
Explanation explain(const HandsAnalysis& analysis, const DecisionValues& values) {
    Explanation e = explainDecisions(analysis, values);
    e.beatenBy = whatBeatsUs(analysis);
    return e;
}

// Both likelihood fields get the same share, as a pares situation is measured against all deals
// and depends on no earlier situation.
SituationExplanation explainPares(int p, Weight weight, Weight total, double bet, double wait,
                                  const TeamHolds& team) {
    const BetBlock block = paresBetBlock(team, p);
    const double likelihood = shareOf(weight, total);
    return {weight, likelihood,        likelihood, rankColumn(bet, wait, block == BetBlock::kNone),
            block,  JuegoLance::kJuego};
}

// The first share is over all deals, the second over the deals of the same pares situation. With
// total 1000, paresWeight 200 and weight 50 they are 0.05 and 0.25. If the pares situation never
// occurs, paresWeight is 0 and shareOf gives NaN.
SituationExplanation explainJuego(int c, Weight weight, Weight total, Weight paresWeight,
                                  double bet, double wait, const TeamHolds& team) {
    const BetBlock block = juegoBetBlock(team, c);
    return {weight,
            shareOf(weight, total),
            shareOf(weight, paresWeight),
            rankColumn(bet, wait, block == BetBlock::kNone),
            block,
            juegoLance(team, c)};
}

Explanation explainDecisions(const HandsAnalysis& analysis, const DecisionValues& values) {
    const RivalDealTallies& t = analysis.tallies;
    const TeamHolds team = teamHolds(analysis.ours);
    Explanation e;
    e.totalWeight = t.totalWeight;
    e.opening = rankOpening(values);
    for (std::size_t p = 0; p < 4; ++p) {
        e.pares[p] = explainPares(static_cast<int>(p), t.paresCaseWeight[p], t.totalWeight,
                                  values.probPares[p], values.probParesWait[p], team);
    }
    for (std::size_t c = 0; c < 16; ++c) {
        e.juego[c] = explainJuego(static_cast<int>(c), t.juegoCaseWeight[c], t.totalWeight,
                                  t.paresCaseWeight[c / 4], values.probJuego[c],
                                  values.probJuegoWait[c], team);
    }
    return e;
}

std::vector<BestRange> bestRanges(const std::array<DecisionValues, kScoreCount>& sweep) {
    std::array<OpeningValues, kScoreCount> byScore{};
    for (std::size_t i = 0; i < sweep.size(); ++i) {
        byScore[i] = openingValues(sweep[i]);
    }
    return bestRanges(byScore);
}

// Index 0 of byScore belongs to kMinScore, so the requested scores must lie within the scores the
// array covers. A range whose from exceeds its to yields an empty list.
std::vector<BestRange> bestRanges(const std::array<OpeningValues, kScoreCount>& byScore,
                                  ScoreRange scores) {
    std::vector<BestRange> ranges;
    for (int score = scores.from; score <= scores.to; ++score) {
        const std::vector<Opening> best =
            bestOpenings(byScore[static_cast<std::size_t>(score - kMinScore)], score);
        // Extends the last range only while the whole list of best openings is unchanged, ties
        // included. Bests A, A, B, A at scores 10 to 13 give three ranges: 10 to 11, 12, and 13.
        if (!ranges.empty() && ranges.back().best == best && ranges.back().to + 1 == score) {
            ranges.back().to = score;
        } else {
            ranges.push_back({score, score, best});
        }
    }
    return ranges;
}

}  // namespace mus39
