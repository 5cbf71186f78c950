// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The exact tallies of one enumeration of rival deals, and the per-deal rules that fill them.
// Rival player 1 is the first rival in seat order. Every tally is a 64-bit sum of deal weights.

#include <array>
#include <cstdint>
#include <string>

namespace mus39 {

using Weight = std::int64_t;
inline constexpr int kMaxRivalTantos = 10;

// Rival tantos at stake, [Pares situation p][tantos t][Juego situation j].
using RivalTantosWeight = std::array<std::array<std::array<Weight, 4>, kMaxRivalTantos + 1>, 4>;

// Situations: p = 2 x (rival 1 holds pares) + (rival 2 holds pares); j likewise for juego;
// the combined situation is c = 4p + j.
struct RivalDealTallies {
    Weight totalWeight = 0;
    Weight winsMayor = 0;
    Weight winsPequena = 0;
    std::array<Weight, 4> paresCaseWeight{};
    std::array<Weight, 16> juegoCaseWeight{};
    std::array<Weight, 4> paresWins{};
    std::array<Weight, 16> juegoWins{};
    RivalTantosWeight rivalTantosWeight{};

    friend bool operator==(const RivalDealTallies&, const RivalDealTallies&) = default;
};

int paresSituation(int valuePares1, int valuePares2);
int juegoSituation(int valueJuego1, int valueJuego2);

// "NONO", "NOSI", "SINO", "SISI": whether each rival holds it, the first rival's letters first.
const char* situationName(int situation);
// A combined situation c = 4p + j as "NOSI/SINO": the Pares situation, then the Juego one.
std::string combinedSituationName(int c);

// Our team wins a lance only by a strictly larger number than the rival team's.
void tallyMayor(std::int64_t rivalKeyMayor, Weight weight, Weight& winsMayor,
                std::int64_t ourKeyMayor);
void tallyPequena(std::int64_t rivalKeyPequena, Weight weight, Weight& winsPequena,
                  std::int64_t ourKeyPequena);

void tallySituation(int valuePares1, int valuePares2, int valueJuego1, int valueJuego2,
                    Weight weight, std::array<Weight, 4>& paresCaseWeight,
                    std::array<Weight, 16>& juegoCaseWeight);

// Pares is never won in situation NONO; Juego (or the punto) is tallied in all sixteen.
void tallyLanceWins(int valuePares1, int valuePares2, int valueJuego1, int valueJuego2,
                    Weight weight, int ourValuePares, int ourValueJuego,
                    std::array<Weight, 4>& paresWins, std::array<Weight, 16>& juegoWins, int mano);

// Throws std::out_of_range when the tantos fall outside the table's rows 0..10, which no four
// cards can make.
void tallyRivalTantos(int valuePares1, int valuePares2, int valueJuego1, int valueJuego2,
                      int tantosPares1, int tantosPares2, int tantosJuego1, int tantosJuego2,
                      Weight weight, RivalTantosWeight& rivalTantosWeight);

// Tantos the rival hands hold at stake in Pares and Juego; 2 stand for the punto when neither
// rival holds juego.
int rivalTantos(int valuePares1, int valuePares2, int tantosPares1, int tantosPares2,
                int tantosJuego1, int tantosJuego2);

}  // namespace mus39
