// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "atlas/atlas.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <variant>

#include "cards/hand_table.h"
#include "solver/engine/engine.h"

namespace mus39 {
namespace {

// Turns the solver's values into atlas cases, and maps a flat group index to its position, seat
// and hand and back. atlasGroupCases opens one own-hand analysis for a group, sweeps it over the
// scores and hands each score of the match to atlasCase. That one keeps the openings the score
// offers, finds the best and the margin, and has planCode reduce each bet and wait pair to one
// code. NaN marks a value the case does not have.
constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

PlanCode blockCode(BetBlock block) {
    switch (block) {
        case BetBlock::kNoPares:
            return PlanCode::kWaitNoPares;
        case BetBlock::kRivalsNoPares:
            return PlanCode::kWaitRivalsNoPares;
        case BetBlock::kNoJuego:
            return PlanCode::kWaitNoJuego;
        case BetBlock::kRivalsNoJuego:
            return PlanCode::kWaitRivalsNoJuego;
        case BetBlock::kNone:
            break;
    }
    // Only kNone gets here; planCode asks for a block's code only when there is a block.
    return PlanCode::kWait;
}

}  // namespace

AtlasGroup atlasGroup(int index, const Rules& rules) {
    if (index < 0 || index >= atlasGroupCount(rules.reyes)) {
        throw std::out_of_range("atlas group index");
    }
    const int hands = handCount(rules.reyes);
    // The index is read as mixed digits, the hand changing fastest, then the seat, then the
    // position. With 330 hands, index 700 gives hand 40, then 700 / 330 = 2 and 2 % 2 = 0 for seat
    // 1, and 700 / 660 = 1 for kPostre.
    const int hand = index % hands;
    const int seat = kAtlasSeats[at(index / hands % 2)];
    const Position position = kAtlasPositions[at(index / (2 * hands))];
    return {hand, seat, position, rules};
}

int atlasGroupIndex(const AtlasGroup& group) {
    const int p = group.position == Position::kMano ? 0 : 1;
    // The inverse of atlasGroup for seats 1 and 2: (1 * 2 + 0) * 330 + 40 is 700 again.
    return (p * 2 + (group.seat - 1)) * handCount(group.rules.reyes) + group.hand;
}

char planChar(PlanCode code) {
    switch (code) {
        case PlanCode::kUnreached:
            return '-';
        case PlanCode::kBet:
            return 'B';
        case PlanCode::kWait:
            return 'W';
        case PlanCode::kEither:
            return '=';
        case PlanCode::kWaitNoPares:
            return 'p';
        case PlanCode::kWaitRivalsNoPares:
            return 'r';
        case PlanCode::kWaitNoJuego:
            return 'j';
        case PlanCode::kWaitRivalsNoJuego:
            return 'k';
    }
    return '?';
}

PlanCode planCode(double bet, double wait, BetBlock block) {
    const ColumnBest best = bestOfColumn(bet, wait, block == BetBlock::kNone);
    // Tested before the block, so a set where neither choice is best reads as unreached even when
    // betting is barred.
    if (!best.bet && !best.wait) {
        return PlanCode::kUnreached;
    }
    if (block != BetBlock::kNone) {
        return blockCode(block);
    }
    if (best.bet && best.wait) {
        return PlanCode::kEither;
    }
    return best.bet ? PlanCode::kBet : PlanCode::kWait;
}

AtlasCase atlasCase(const AtlasGroup& group, const TeamValues& values) {
    AtlasCase c;
    c.group = group;
    c.score = playedScore(group.rules, values.score);
    const Offer offer = offeredDecisions(values.score);
    std::vector<double> offered;
    for (const Opening o : kOpenings) {
        const double v = values.opening[at(static_cast<int>(o))];
        c.opening[at(static_cast<int>(o))] = offer.offers(o) ? v : kNoValue;
        // NaN must stay out of the list: it has no place in the order std::sort relies on.
        if (offer.offers(o) && !std::isnan(v)) {
            offered.push_back(v);
        }
    }
    for (const Opening o : bestOpenings(values.opening, values.score)) {
        c.best |= openingBit(o);
    }
    std::sort(offered.begin(), offered.end(), std::greater<>());
    // Tied bests give a margin of 0, since the second value is the equal one: 0.52, 0.52, 0.40
    // gives 0.
    c.margin = offered.size() >= 2 ? offered[0] - offered[1] : kNoValue;

    c.hasPlan = offer.paresAndJuego;
    if (!c.hasPlan) {
        // The plan arrays keep their zero value, which is kUnreached, so hasPlan must be read
        // before them.
        return c;
    }
    for (std::size_t pp = 0; pp < 2; ++pp) {
        const ParesColumn& column = values.pares[pp];
        for (int p = 0; p < 4; ++p) {
            const BetBlock block = paresBetBlock({column.ourPares, false}, p);
            c.pares[pp][at(p)] = planCode(column.bet[at(p)], column.wait[at(p)], block);
        }
    }
    for (std::size_t d = 0; d < kDeclarations; ++d) {
        const JuegoColumn& column = values.juego[d];
        for (int s = 0; s < 16; ++s) {
            const BetBlock block = juegoBetBlock(column.ours, s);
            c.juego[d][at(s)] = planCode(column.bet[at(s)], column.wait[at(s)], block);
        }
    }
    return c;
}

std::vector<AtlasCase> atlasGroupCases(const AtlasGroup& group) {
    const std::span<const HandFacts> hands = allHands(group.rules.reyes);
    if (group.hand < 0 || at(group.hand) >= hands.size()) {
        throw std::out_of_range("atlas hand index");
    }
    const Hand& hand = hands[at(group.hand)].cards;
    Request request;
    request.question = Question::kOwnHand;
    request.player1 = hand;
    request.seat = group.seat;
    request.position = group.position;
    request.rules = group.rules;
    const auto opened = Engine::open(request);
    // With no signs every hand has partner hands: no refusal can arise here.
    const std::array<TeamValues, kScoreCount> sweep = std::get<Engine>(opened).sweep();
    const ScoreRange match = standardScores(group.rules);
    std::vector<AtlasCase> cases;
    cases.reserve(static_cast<std::size_t>(rivalScoreCount(group.rules)));
    // The sweep is indexed by the standard score. In a match to 30, s runs from 10 to 39, and
    // atlasCase stores these as 0 to 29.
    for (int s = match.from; s <= match.to; ++s) {
        cases.push_back(atlasCase(group, sweep[at(s)]));
    }
    return cases;
}

}  // namespace mus39
