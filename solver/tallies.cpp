// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "solver/tallies.h"

#include <stdexcept>
#include <string>

#include "cards/lances.h"

namespace mus39 {
// Sorts one rival deal at a time into situations and adds its weight to the running sums the
// caller passes in. The two situation functions turn the rivals' lance numbers into indices 0..3,
// and the tally functions use these to pick the slot that grows. Nothing here clears a sum, so the
// caller must start from zero and pass the same sums for each deal of an enumeration.
int paresSituation(int valuePares1, int valuePares2) {
    return 2 * static_cast<int>(holdsPares(valuePares1)) +
           static_cast<int>(holdsPares(valuePares2));
}

// An index outside 0..3 gets an empty name instead of a read past the array.
const char* situationName(int situation) {
    constexpr const char* kNames[] = {"NONO", "NOSI", "SINO", "SISI"};
    return situation >= 0 && situation < 4 ? kNames[situation] : "";
}

// For c = 6, 6 / 4 = 1 gives NOSI and 6 % 4 = 2 gives SINO. The remainder stays in range for any c
// >= 0, so c = 16 loses only its first half: "/NONO".
std::string combinedSituationName(int c) {
    return std::string(situationName(c / 4)) + "/" + situationName(c % 4);
}

int juegoSituation(int valueJuego1, int valueJuego2) {
    return 2 * static_cast<int>(holdsJuego(valueJuego1)) +
           static_cast<int>(holdsJuego(valueJuego2));
}

// A deal we do not win leaves the sum as it was; the deal's weight has to reach totalWeight
// elsewhere.
void tallyMayor(std::int64_t rivalKeyMayor, Weight weight, Weight& winsMayor,
                std::int64_t ourKeyMayor) {
    if (beats(ourKeyMayor, rivalKeyMayor)) {
        winsMayor += weight;
    }
}

void tallyPequena(std::int64_t rivalKeyPequena, Weight weight, Weight& winsPequena,
                  std::int64_t ourKeyPequena) {
    if (beats(ourKeyPequena, rivalKeyPequena)) {
        winsPequena += weight;
    }
}

// Counts the deal whoever wins it, so these sums are what paresWins and juegoWins compare with,
// slot by slot. With both tables started at zero, paresCaseWeight[p] equals the sum of
// juegoCaseWeight[4p] to [4p + 3].
void tallySituation(int valuePares1, int valuePares2, int valueJuego1, int valueJuego2,
                    Weight weight, std::array<Weight, 4>& paresCaseWeight,
                    std::array<Weight, 16>& juegoCaseWeight) {
    const int p = paresSituation(valuePares1, valuePares2);
    const int j = juegoSituation(valueJuego1, valueJuego2);
    paresCaseWeight[static_cast<std::size_t>(p)] += weight;
    juegoCaseWeight[static_cast<std::size_t>(4 * p + j)] += weight;
}

void tallyLanceWins(int valuePares1, int valuePares2, int valueJuego1, int valueJuego2,
                    Weight weight, int ourValuePares, int ourValueJuego,
                    std::array<Weight, 4>& paresWins, std::array<Weight, 16>& juegoWins, int mano) {
    // The mano argument is our team's flag, so the rivals' numbers need the opposite one.
    const int rivalMano = opponentMano(mano);
    const int rivalValuePares = teamNumber(valuePares1, valuePares2, rivalMano);
    const int rivalValueJuego = teamNumber(valueJuego1, valueJuego2, rivalMano);
    const int p = paresSituation(valuePares1, valuePares2);
    const int j = juegoSituation(valueJuego1, valueJuego2);
    // Without the p != 0 test, our pares could beat rivals who hold none and be counted as a win
    // in NONO; slot 0 of paresWins is never touched here.
    if (p != 0 && beats(ourValuePares, rivalValuePares)) {
        paresWins[static_cast<std::size_t>(p)] += weight;
    }
    if (beats(ourValueJuego, rivalValueJuego)) {
        juegoWins[static_cast<std::size_t>(4 * p + j)] += weight;
    }
}

// Pares tantos count only for a rival whose value holds pares, while juego tantos are added as
// given, so a hand without juego must come in with 0. Two rivals with pares worth 1 and 3 and no
// juego make 4 + 2 = 6.
int rivalTantos(int valuePares1, int valuePares2, int tantosPares1, int tantosPares2,
                int tantosJuego1, int tantosJuego2) {
    int pares = 0;
    if (holdsPares(valuePares1)) {
        pares += tantosPares1;
    }
    if (holdsPares(valuePares2)) {
        pares += tantosPares2;
    }
    int juego = tantosJuego1 + tantosJuego2;
    if (tantosJuego1 == 0 && tantosJuego2 == 0) {
        juego = 2;  // the punto
    }
    return pares + juego;
}

// The range check comes before the table is touched, so a throw leaves rivalTantosWeight
// unchanged.
void tallyRivalTantos(int valuePares1, int valuePares2, int valueJuego1, int valueJuego2,
                      int tantosPares1, int tantosPares2, int tantosJuego1, int tantosJuego2,
                      Weight weight, RivalTantosWeight& rivalTantosWeight) {
    const int p = paresSituation(valuePares1, valuePares2);
    const int j = juegoSituation(valueJuego1, valueJuego2);
    const int t = rivalTantos(valuePares1, valuePares2, tantosPares1, tantosPares2, tantosJuego1,
                              tantosJuego2);
    // A hand is worth at most 5 tantos here, so t lies in 2..10 for any hands the lance numbers
    // describe; anything else means numbers that are not a hand's, and must not vanish unseen.
    if (t < 0 || t > kMaxRivalTantos) {
        throw std::out_of_range("rival tantos " + std::to_string(t) + " outside 0.." +
                                std::to_string(kMaxRivalTantos));
    }
    rivalTantosWeight[static_cast<std::size_t>(p)][static_cast<std::size_t>(t)]
                     [static_cast<std::size_t>(j)] += weight;
}

}  // namespace mus39
