#pragma once
// What the rival's score leaves open to us, and which choice is best. Every face asks here: none
// of them knows the score rule or breaks a tie on its own.

#include <array>
#include <vector>

#include "solver/decision.h"

namespace mus39 {

// The opening decision, in the order the faces show it.
enum class Opening { kMayor, kEsperar, kPequena };
inline constexpr std::array<Opening, 3> kOpenings{Opening::kMayor, Opening::kEsperar,
                                                  Opening::kPequena};

// The game's word for it: "Mayor", "Esperar", "Pequeña".
const char* openingName(Opening opening);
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

// The best opening decisions: every offered decision whose value is the largest. Ties are all
// best; a decision without a value is never best. In the order of kOpenings.
std::vector<Opening> bestOpenings(const DecisionValues& values);

// Betting against waiting in one Pares or Juego column: the best of the two, both on a tie,
// neither when the situation has no value.
struct ColumnBest {
    bool bet = false;
    bool wait = false;
};
ColumnBest bestOfColumn(double bet, double wait);

}  // namespace mus39
