// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// What the rival's score leaves open to us, and which choice is best. Every face asks here: none
// of them knows the score rule or breaks a tie on its own.

#include <array>
#include <vector>

#include "solver/decision.h"
#include "solver/our_team.h"

namespace mus39 {

// The opening decision, in the order the faces show it.
enum class Opening { kMayor, kEsperar, kPequena };
inline constexpr std::array<Opening, 3> kOpenings{Opening::kMayor, Opening::kEsperar,
                                                  Opening::kPequena};

// The name scripts read: "mayor", "esperar", "pequena".
const char* openingKey(Opening opening);

struct Offer {
    std::array<bool, 3> opening{true, true, true};  // by Opening
    bool paresAndJuego = true;                      // the stages that follow Esperar

    bool offers(Opening o) const { return opening[static_cast<std::size_t>(o)]; }
    std::vector<Opening> openings() const;
};

// At 39 only Mayor is offered; at 38 Mayor and Pequeña; at any other score all three, and after
// Esperar the Pares and Juego stages.
Offer offeredDecisions(int score);

double openingValue(const DecisionValues& values, Opening opening);

// The three opening values by Opening: Mayor, Esperar, Pequeña.
using OpeningValues = std::array<double, 3>;
OpeningValues openingValues(const DecisionValues& values);

// The best opening decisions: every offered decision whose value is the largest. Ties are all
// best; a decision without a value is never best. In the order of kOpenings.
std::vector<Opening> bestOpenings(const DecisionValues& values);
// The same from the three values by Opening, at a score.
std::vector<Opening> bestOpenings(const OpeningValues& byOpening, int score);

// What our team can bet after waiting, as the decision chain takes it. Only where it weighs betting
// against waiting is there a bet; anywhere else the hand goes on without one, and the bet's value,
// though computed, is no choice of ours.
//   Pares in situation p: when we hold pares and a rival does too (p is not NONO).
//   Juego in combined situation c = 4p + j: when we hold juego and a rival does too (j is not
//   NONO), or when nobody holds juego, and the lance is the Punto.
enum class BetBlock {
    kNone,           // the team can bet
    kNoPares,        // we hold no pares
    kRivalsNoPares,  // the rivals hold none: nothing to bet against
    kNoJuego,        // we hold no juego and a rival does
    kRivalsNoJuego,  // we hold juego and the rivals do not
};
BetBlock paresBetBlock(TeamHolds team, int paresSituation);
BetBlock juegoBetBlock(TeamHolds team, int combinedSituation);

// The lance a Juego column plays: the Punto where nobody holds juego.
enum class JuegoLance { kJuego, kPunto };
JuegoLance juegoLance(TeamHolds team, int combinedSituation);

// Betting against waiting in one Pares or Juego column: the best of the two, both on a tie,
// neither when the situation has no value. A bet the team cannot make is never best: waiting is
// then the only choice.
struct ColumnBest {
    bool bet = false;
    bool wait = false;
};
ColumnBest bestOfColumn(double bet, double wait, bool betAvailable = true);

}  // namespace mus39
