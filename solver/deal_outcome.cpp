// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "solver/deal_outcome.h"

#include <algorithm>
#include <cstdint>

#include "cards/lances.h"

namespace mus39 {
namespace {

// A seat's number for a lance as it plays from the table: seats 0 and 2 are the mano team's
// first and second players, 1 and 3 the postre team's.
template <typename Number>
Number fromTableSeat(Number handNumber, int seat) {
    return fromSeat(handNumber, seat % 2 == 0 ? 1 : 0, seat < 2 ? 1 : 2);
}

// The seat whose number beats every other's among those that play.
template <typename Number, typename Plays>
std::optional<int> winner(const std::array<Number, 4>& numbers, Plays plays) {
    std::optional<int> best;
    Number bestNumber{};
    for (int seat = 0; seat < 4; ++seat) {
        if (!plays(seat)) {
            continue;
        }
        const Number n = fromTableSeat(numbers[static_cast<std::size_t>(seat)], seat);
        if (!best || beats(n, bestNumber)) {
            best = seat;
            bestNumber = n;
        }
    }
    return best;
}

}  // namespace

DealOutcome dealOutcome(const std::array<Hand, 4>& seats) {
    std::array<std::int64_t, 4> mayor{};
    std::array<std::int64_t, 4> pequena{};
    std::array<int, 4> pares{};
    std::array<int, 4> juego{};
    for (std::size_t i = 0; i < seats.size(); ++i) {
        Hand hand = seats[i];
        std::sort(hand.begin(), hand.end());  // the evaluators read non-decreasing hands
        mayor[i] = keyMayor(hand);
        pequena[i] = keyPequena(hand);
        pares[i] = valuePares(hand);
        juego[i] = valueJuego(hand);
    }
    const auto everyone = [](int) { return true; };
    const auto at = [](const std::array<int, 4>& a, int seat) {
        return a[static_cast<std::size_t>(seat)];
    };
    DealOutcome o;
    o.mayor.seat = winner(mayor, everyone);
    o.pequena.seat = winner(pequena, everyone);
    o.pares.seat = winner(pares, [&](int seat) { return holdsPares(at(pares, seat)); });
    o.punto = std::none_of(juego.begin(), juego.end(), [](int v) { return holdsJuego(v); });
    o.juego.seat = winner(juego, [&](int seat) { return o.punto || holdsJuego(at(juego, seat)); });
    if (o.pares.seat) {
        o.pares.value = at(pares, *o.pares.seat);
    }
    o.juego.value = at(juego, *o.juego.seat);
    return o;
}

}  // namespace mus39
