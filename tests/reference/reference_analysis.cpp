// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "reference_analysis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <tuple>
#include <vector>

#include "solver/match_win_table.h"

namespace mus39::reference {
namespace {

// The figures are defined by the x87 computation: products and sums in 80-bit extended precision,
// quotients rounded to 64 bits and then to a double. This reference computes them that way, so
// it means what it says only where long double is that type (GCC and Clang on x86-64).
static_assert(std::numeric_limits<long double>::digits == 64,
              "the reference's long double must be the x87 80-bit extended type");

using Rank = std::tuple<int, int, int>;

// With 8 reyes the twos are aces and the threes kings: eight values, eight aces and eight kings.
// With 4 reyes every rank is its own value, four cards each.
std::vector<int> deckValues(Reyes reyes) {
    if (reyes == Reyes::kFour) {
        return {1, 2, 3, 4, 5, 6, 7, 10, 11, 12};
    }
    return {1, 4, 5, 6, 7, 10, 11, 12};
}

int cardsOfValueInFullDeck(int v, Reyes reyes) {
    return reyes == Reyes::kEight && (v == 1 || v == 12) ? 8 : 4;
}

// Every value a card may have, ascending: a count of a value the deck lacks stays 0.
constexpr std::array<int, 12> kAnyValue{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

// How many cards of each value, indexed by the value itself.
using ValueCounts = std::array<int, 13>;

ValueCounts multiplicities(const Hand& h) {
    ValueCounts m{};
    for (const int v : h) {
        ++m[static_cast<std::size_t>(v)];
    }
    return m;
}

long long choose(int n, int k) {
    if (k < 0 || n < k) {
        return 0;
    }
    long long r = 1;
    for (int i = 1; i <= k; ++i) {
        r = r * (n - k + i) / i;
    }
    return r;
}

// Ways to pick the hand's physical cards from what is left of each value.
long long ways(const Hand& hand, const ValueCounts& left) {
    const ValueCounts m = multiplicities(hand);
    long long w = 1;
    for (const int v : kAnyValue) {
        w *= choose(left[static_cast<std::size_t>(v)], m[static_cast<std::size_t>(v)]);
    }
    return w;
}

// Mayor: the highest cards first, more of them better.
Hand mayorOrder(const Hand& h) {
    Hand v = h;
    std::sort(v.rbegin(), v.rend());
    return v;
}

// Pequeña: the lowest cards first; smaller is better, so negate to compare "larger wins".
Hand pequenaOrder(const Hand& h) {
    Hand v = h;
    std::sort(v.begin(), v.end());
    for (int& x : v) {
        x = -x;
    }
    return v;
}

// Pares: duples (two pairs, or four of a kind as a pair over itself) beat medias beat a pair.
Rank paresRank(const Hand& h) {
    int highPair = 0;
    int lowPair = 0;
    int trio = 0;
    const ValueCounts m = multiplicities(h);
    for (const int value : kAnyValue) {
        const int count = m[static_cast<std::size_t>(value)];
        if (count == 4) {
            return {3, value, value};
        }
        if (count == 3) {
            trio = value;
        }
        if (count == 2) {
            lowPair = highPair;  // values ascend: the later pair is the higher
            highPair = value;
        }
    }
    if (lowPair != 0) {
        return {3, highPair, lowPair};
    }
    if (trio != 0) {
        return {2, trio, 0};
    }
    if (highPair != 0) {
        return {1, highPair, 0};
    }
    return {0, 0, 0};
}

int paresTantos(const Hand& h) {
    return std::get<0>(paresRank(h));
}  // pair 1, medias 2, duples 3

int points(const Hand& h) {
    int p = 0;
    for (const int v : h) {
        p += v >= 10 ? 10 : v;
    }
    return p;
}

bool isSevensAndTen(const Hand& h) {
    const ValueCounts m = multiplicities(h);
    return m[7] == 3 && m[10] == 1;
}

// Juego from 31 up: three 7s and a 10 first, then 31, 32, 40, 37, 36, 35, 34, 33. Without
// juego the punto: more points better.
Rank juegoRank(const Hand& h) {
    if (isSevensAndTen(h)) {
        return {2, 0, 0};
    }
    const int p = points(h);
    if (p >= 31) {
        const int order = p == 31 ? 100 : p == 32 ? 99 : p;
        return {1, order, 0};
    }
    return {0, p, 0};
}

bool holdsPares(const Hand& h) {
    return std::get<0>(paresRank(h)) > 0;
}
bool holdsJuego(const Hand& h) {
    return std::get<0>(juegoRank(h)) > 0;
}

int juegoTantos(const Hand& h) {
    if (!holdsJuego(h)) {
        return 0;
    }
    return isSevensAndTen(h) || points(h) == 31 ? 3 : 2;
}

// The four seats in speaking order; true where the seat is ours. Of equal hands the earlier
// seat wins.
template <typename Key>
bool weWin(const std::array<Hand, 4>& seats, const std::array<bool, 4>& ours, Key key) {
    int best = 0;
    for (int s = 1; s < 4; ++s) {
        if (key(seats[static_cast<std::size_t>(s)]) > key(seats[static_cast<std::size_t>(best)])) {
            best = s;
        }
    }
    return ours[static_cast<std::size_t>(best)];
}

std::vector<Hand> everyHand(Reyes reyes) {
    const std::vector<int> values = deckValues(reyes);
    std::vector<Hand> hands;
    for (std::size_t a = 0; a < values.size(); ++a) {
        for (std::size_t b = a; b < values.size(); ++b) {
            for (std::size_t c = b; c < values.size(); ++c) {
                for (std::size_t d = c; d < values.size(); ++d) {
                    hands.push_back({values[a], values[b], values[c], values[d]});
                }
            }
        }
    }
    return hands;
}

}  // namespace

RivalDealTallies dealEveryRivalHand(const Hand& ours1, const Hand& ours2, bool mano, Reyes reyes) {
    ValueCounts left{};
    for (const int v : deckValues(reyes)) {
        left[static_cast<std::size_t>(v)] = cardsOfValueInFullDeck(v, reyes);
    }
    for (const Hand* h : {&ours1, &ours2}) {
        for (const int v : *h) {
            --left[static_cast<std::size_t>(v)];
        }
    }

    RivalDealTallies t;
    const std::vector<Hand> hands = everyHand(reyes);
    for (const Hand& rival1 : hands) {
        const long long w1 = ways(rival1, left);
        ValueCounts afterFirst = left;
        for (const int v : rival1) {
            --afterFirst[static_cast<std::size_t>(v)];
        }
        for (const Hand& rival2 : hands) {
            const long long w = w1 * ways(rival2, afterFirst);
            const std::array<Hand, 4> seats =
                mano ? std::array<Hand, 4>{ours1, rival1, ours2, rival2}
                     : std::array<Hand, 4>{rival1, ours1, rival2, ours2};
            const std::array<bool, 4> ourSeat = mano
                                                    ? std::array<bool, 4>{true, false, true, false}
                                                    : std::array<bool, 4>{false, true, false, true};
            const int p = 2 * holdsPares(rival1) + holdsPares(rival2);
            const int j = 2 * holdsJuego(rival1) + holdsJuego(rival2);
            const auto c = static_cast<std::size_t>(4 * p + j);

            t.totalWeight += w;
            if (weWin(seats, ourSeat, mayorOrder)) {
                t.winsMayor += w;
            }
            if (weWin(seats, ourSeat, pequenaOrder)) {
                t.winsPequena += w;
            }
            t.paresCaseWeight[static_cast<std::size_t>(p)] += w;
            t.juegoCaseWeight[c] += w;
            if (p > 0 && weWin(seats, ourSeat, paresRank)) {
                t.paresWins[static_cast<std::size_t>(p)] += w;
            }
            if (weWin(seats, ourSeat, juegoRank)) {
                t.juegoWins[c] += w;
            }
            const int paresPart = (holdsPares(rival1) ? paresTantos(rival1) : 0) +
                                  (holdsPares(rival2) ? paresTantos(rival2) : 0);
            const int juegoPart = j == 0 ? 2 : juegoTantos(rival1) + juegoTantos(rival2);
            t.rivalTantosWeight[static_cast<std::size_t>(p)][static_cast<std::size_t>(
                paresPart + juegoPart)][static_cast<std::size_t>(j)] += w;
        }
    }
    return t;
}

DecisionValues decideFromRules(const RivalDealTallies& t, const Hand& ours1, const Hand& ours2,
                               bool mano, int N, Reyes reyes) {
    const MatchWinTable table =
        matchWinTable(Rules{.reyes = reyes}, mano ? Position::kMano : Position::kPostre);
    const int P = holdsPares(ours1) || holdsPares(ours2) ? 1 : 0;
    const int J = holdsJuego(ours1) || holdsJuego(ours2) ? 1 : 0;
    const int s = P + J;
    DecisionValues d;
    d.score = N;

    // Waiting at Juego: each deal is worth the table at the score it leaves the rival on.
    for (int i = 1; i <= 10; ++i) {
        for (std::size_t c = 0; c < 16; ++c) {
            const long double add =
                static_cast<long double>(
                    t.rivalTantosWeight[c / 4][static_cast<std::size_t>(i)][c % 4]) *
                static_cast<long double>(table[static_cast<std::size_t>(N + i + s + 2)]);
            d.juegoWaitWins[c] =
                static_cast<Weight>(static_cast<long double>(d.juegoWaitWins[c]) + add);
        }
    }

    const auto best = [&](std::size_t c) { return std::max(t.juegoWins[c], d.juegoWaitWins[c]); };
    if (N == 37 && P == 1) {
        d.paresWaitWins[0] =
            J == 1 ? t.juegoCaseWeight[0] + t.juegoWins[1] + t.juegoWins[2] + t.juegoWins[3]
                   : t.juegoWins[0] + t.juegoCaseWeight[1] + t.juegoCaseWeight[2] +
                         t.juegoCaseWeight[3];
    } else {
        d.paresWaitWins[0] = P == 1 ? t.paresCaseWeight[0] : best(0) + best(1) + best(2) + best(3);
        for (std::size_t p = 1; p < 4; ++p) {
            const std::size_t b = 4 * p;
            if (J == 1) {
                for (int i = 1; i <= 10 && i < 40 - N - P; ++i) {
                    d.paresWaitWins[p] += t.rivalTantosWeight[p][static_cast<std::size_t>(i)][0];
                }
                d.paresWaitWins[p] += best(b + 1) + best(b + 2) + best(b + 3);
            } else {
                d.paresWaitWins[p] = best(b) + d.juegoWaitWins[b + 1] + d.juegoWaitWins[b + 2] +
                                     d.juegoWaitWins[b + 3];
            }
        }
    }
    Weight esperar = d.paresWaitWins[0];
    for (std::size_t p = 1; p < 4; ++p) {
        esperar += P == 1 ? std::max(t.paresWins[p], d.paresWaitWins[p]) : d.paresWaitWins[p];
    }
    d.esperarWeight = static_cast<double>(esperar);

    const auto share = [](long double num, Weight den) {
        return den == 0 ? std::numeric_limits<double>::quiet_NaN()
                        : static_cast<double>(num / static_cast<long double>(den));
    };
    d.probMayor = share(t.winsMayor, t.totalWeight);
    d.probPequena = share(t.winsPequena, t.totalWeight);
    d.probEsperar = share(d.esperarWeight, t.totalWeight);
    for (std::size_t p = 0; p < 4; ++p) {
        d.probPares[p] = share(t.paresWins[p], t.paresCaseWeight[p]);
        d.probParesWait[p] = share(d.paresWaitWins[p], t.paresCaseWeight[p]);
    }
    for (std::size_t c = 0; c < 16; ++c) {
        d.probJuego[c] = share(t.juegoWins[c], t.juegoCaseWeight[c]);
        d.probJuegoWait[c] = share(d.juegoWaitWins[c], t.juegoCaseWeight[c]);
    }
    return d;
}

}  // namespace mus39::reference
