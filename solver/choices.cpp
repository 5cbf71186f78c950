// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "solver/choices.h"

#include <cmath>

namespace mus39 {
namespace {

// Settles which openings a rival score leaves open and which choice is best. offeredDecisions
// holds the score rule, and bestOpenings applies it before comparing, so an opening that is not
// offered cannot win however high its value. For the later stages, the block functions say whether
// a bet exists and bestOfColumn compares betting with waiting. NaN stands for a missing value
// throughout.
constexpr int kOnlyMayorScore = 39;
constexpr int kNoEsperarScore = 38;

}  // namespace

const char* openingKey(Opening opening) {
    switch (opening) {
        case Opening::kMayor:
            return "mayor";
        case Opening::kEsperar:
            return "esperar";
        case Opening::kPequena:
            return "pequena";
    }
    return "";
}

std::vector<Opening> Offer::openings() const {
    std::vector<Opening> open;
    for (const Opening o : kOpenings) {
        if (offers(o)) {
            open.push_back(o);
        }
    }
    return open;
}

// The higher threshold is tested first. Scores of 37 and below reach the default Offer, in which
// everything is open.
Offer offeredDecisions(int score) {
    if (score >= kOnlyMayorScore) {
        return {{true, false, false}, false};
    }
    if (score == kNoEsperarScore) {
        return {{true, false, true}, false};
    }
    return {};
}

double openingValue(const DecisionValues& values, Opening opening) {
    switch (opening) {
        case Opening::kMayor:
            return values.probMayor;
        case Opening::kEsperar:
            return values.probEsperar;
        case Opening::kPequena:
            return values.probPequena;
    }
    // NaN rather than zero, because bestOpenings skips NaN while a zero would compete as a real
    // value.
    return std::nan("");
}

OpeningValues openingValues(const DecisionValues& values) {
    OpeningValues byOpening{};
    for (const Opening o : kOpenings) {
        byOpening[static_cast<std::size_t>(o)] = openingValue(values, o);
    }
    return byOpening;
}

std::vector<Opening> bestOpenings(const DecisionValues& values) {
    return bestOpenings(openingValues(values), values.score);
}

std::vector<Opening> bestOpenings(const OpeningValues& byOpening, int score) {
    const std::vector<Opening> open = offeredDecisions(score).openings();
    const auto value = [&](Opening o) { return byOpening[static_cast<std::size_t>(o)]; };
    // Starting below every finite value lets a value of 0 win. If all offered values are NaN, top
    // stays at minus infinity, none equals it and the result is empty.
    double top = -INFINITY;
    for (const Opening o : open) {
        const double v = value(o);
        if (!std::isnan(v) && v > top) {
            top = v;
        }
    }
    std::vector<Opening> best;
    for (const Opening o : open) {
        // Exact equality works because top is a copy of one of these values. Values 0.52, 0.50 and
        // 0.52 with all three offered give Mayor and Pequeña. NaN equals nothing, so it drops out
        // here too.
        if (value(o) == top) {
            best.push_back(o);
        }
    }
    return best;
}

BetBlock paresBetBlock(TeamHolds team, int p) {
    if (!team.pares) {
        return BetBlock::kNoPares;
    }
    return p == 0 ? BetBlock::kRivalsNoPares : BetBlock::kNone;
}

BetBlock juegoBetBlock(TeamHolds team, int c) {
    // c is 4p + j, so the remainder is the juego part j: c = 12 gives 0, no rival with juego, and
    // c = 13 gives 1.
    const bool rivalsHoldJuego = c % 4 != 0;
    if (team.juego) {
        return rivalsHoldJuego ? BetBlock::kNone : BetBlock::kRivalsNoJuego;
    }
    // With no juego on our side the answer turns round: rivals with juego shut us out, while
    // rivals without it leave the Punto to bet.
    return rivalsHoldJuego ? BetBlock::kNoJuego : BetBlock::kNone;
}

JuegoLance juegoLance(TeamHolds team, int c) {
    return !team.juego && c % 4 == 0 ? JuegoLance::kPunto : JuegoLance::kJuego;
}

ColumnBest bestOfColumn(double bet, double wait, bool betAvailable) {
    // Missing values are tested before the bet's availability, so a situation without values marks
    // neither choice, even where waiting would be the only one.
    if (std::isnan(bet) || std::isnan(wait)) {
        return {};
    }
    if (!betAvailable) {
        return {false, true};
    }
    // Both comparisons include equality, so a tie marks both.
    return {bet >= wait, wait >= bet};
}

}  // namespace mus39
