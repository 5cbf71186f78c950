// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "per_deal_loop.h"

#include "cards/combinaciones.h"
#include "cards/dealing.h"
#include "cards/lances.h"
#include "support/plain_signs.h"

namespace mus39::testing {
namespace {

// 13 is not a card value, so no hand of the enumeration can equal this end mark.
constexpr Hand kSentinel{13, 13, 13, 13};

// Advances a loop vector; past the last hand it becomes the sentinel and the hand keeps its cards.
bool advance(Hand& vector, Jugador& hand) {
    // The last hand needs its own test because the loops stop on the sentinel, not on a count. The
    // false result tells the caller that the hand did not change, so the rival team keeps the last
    // hand visited.
    if (vector == kLastHand) {
        vector = kSentinel;
        return false;
    }
    Combinaciones::nextHand(vector);
    hand.setCards({vector.begin(), vector.end()});
    return true;
}

}  // namespace

// Walks all 330 x 330 ordered pairs of rival hands, including those that cannot be dealt; these
// run through the same tallies with weight 0, so dealsVisited counts them and positivePairs does
// not.
PerDealResult enumerateDealByDeal(const Equipo& ownTeam, const RivalSigns& rivals) {
    PerDealResult r;
    RivalDealTallies& t = r.tallies;
    const Jugador ours1 = ownTeam.getJugador1();
    const Jugador ours2 = ownTeam.getJugador2();
    const int mano = ownTeam.getMano();

    Baraja deck;
    deck.removeHand(ours1);
    deck.removeHand(ours2);

    const std::int64_t ourKeyMayor = ownTeam.teamKeyMayor();
    const std::int64_t ourKeyPequena = ownTeam.teamKeyPequena();
    const int ourPares = ownTeam.teamValuePares();
    const int ourJuego = ownTeam.teamValueJuego();
    // Breaks ties between the rivals by seat: on equal keys the first rival's 3 beats the second's
    // 1, or 4 beats 2 when we are not mano 1.
    const int bonus1 = mano == 1 ? 3 : 4;
    const int bonus2 = mano == 1 ? 1 : 2;

    Equipo rivalTeam;
    Hand firstVector = kFirstHand;
    Jugador first(firstVector);
    Baraja working = deck;
    while (firstVector != kSentinel) {
        ++r.firstHandsVisited;
        // A deal whose hands do not show the signs caught from the rivals weighs nothing.
        const bool shows1 = plainPassesAll(firstVector, rivals[0]);
        const std::int64_t ways1 = shows1 ? waysToDeal(first, deck) : 0;
        // Everything needed from the first hand is read before advance changes it below; the inner
        // loop works on these copies while first already holds the next hand.
        const std::int64_t keyMayor1 = first.keyMayor();
        const std::int64_t keyPequena1 = first.keyPequena();
        const int pares1 = first.valuePares();
        const int juego1 = first.valueJuego();
        const int tantosPares1 = first.tantosPares();
        const int tantosJuego1 = first.tantosJuego();
        working.removeHand(first);
        // A hand that cannot be dealt may push counts below zero here, but ways1 is then 0 and so
        // is each weight built on it. Restoring the hand returns working to deck for the next
        // round.
        const Baraja afterFirst = working;
        working.restoreHand(first);
        if (advance(firstVector, first)) {
            rivalTeam.setJugador1(first);
        }

        Hand secondVector = kFirstHand;
        Jugador second(secondVector);
        rivalTeam.setJugador2(second);
        while (secondVector != kSentinel) {
            ++r.dealsVisited;
            const bool shows2 = plainPassesAll(secondVector, rivals[1]);
            // Ways for the first hand times ways for the second from what remains. Without signs,
            // and with our hands possible, the weights add up to 35,960 x 20,475 = 736,281,000.
            const std::int64_t w = shows2 ? ways1 * waysToDeal(second, afterFirst) : 0;
            r.positivePairs += static_cast<int>(w > 0);
            const std::int64_t rivalKeyMayor =
                larger(keyMayor1 + bonus1, second.keyMayor() + bonus2);
            const std::int64_t rivalKeyPequena =
                larger(keyPequena1 + bonus1, second.keyPequena() + bonus2);
            const int pares2 = second.valuePares();
            const int juego2 = second.valueJuego();
            tallyMayor(rivalKeyMayor, w, t.winsMayor, ourKeyMayor);
            tallyPequena(rivalKeyPequena, w, t.winsPequena, ourKeyPequena);
            tallySituation(pares1, pares2, juego1, juego2, w, t.paresCaseWeight, t.juegoCaseWeight);
            tallyLanceWins(pares1, pares2, juego1, juego2, w, ourPares, ourJuego, t.paresWins,
                           t.juegoWins, mano);
            tallyRivalTantos(pares1, pares2, juego1, juego2, tantosPares1, second.tantosPares(),
                             tantosJuego1, second.tantosJuego(), w, t.rivalTantosWeight);
            t.totalWeight += w;
            // Comes after the tallies, which still read the tantos of the current second hand.
            if (advance(secondVector, second)) {
                rivalTeam.setJugador2(second);
            }
        }
    }
    // Still the deck without our two hands, since the walk removed cards from working only.
    r.deckAfter = deck;
    r.rivalTeamAfter = rivalTeam;
    return r;
}

}  // namespace mus39::testing
