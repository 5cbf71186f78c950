#pragma once
// The trainer: a round of the end of a match dealt from a real deck, the same round for the same
// seed on every machine, and each pick graded by what it costs against the best decision.
//
// A round from a seed, step by step:
//   1. SplitMix64 (Steele, Lea and Flood, 2014) is seeded with the seed.
//   2. The 40 cards, in the order of fullSpanishDeck, are shuffled by Fisher-Yates from the last
//      position down: position i swaps with below(i + 1).
//   3. Sixteen cards are dealt from the front, one at a time, to the four seats in turn, the
//      mano's seat first.
//   4. below(2) picks our team's position: 0 mano, 1 postre.
//   5. below(38) picks the rivals' score, 0 to 37, so that every stage of the hand is open.
// below(n) draws without bias: it rejects the draws that would favour the small numbers.

#include <array>
#include <cstdint>

#include "cards/spanish_deck.h"
#include "solver/choices.h"
#include "solver/decision.h"
#include "solver/our_team.h"
#include "solver/position.h"

namespace mus39 {

class SplitMix64 {
  public:
    explicit SplitMix64(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    // A number from 0 to n - 1, each as likely; n must be at least 1.
    std::uint32_t below(std::uint32_t n);

  private:
    std::uint64_t state_;
};

using PhysicalHand = std::array<PhysicalCard, 4>;

struct TrainerRound {
    std::uint32_t seed = 0;
    // The four hands in seat order from the mano: the mano team's first player, the postre
    // team's first, the mano team's second, the postre team's second.
    std::array<PhysicalHand, 4> seats{};
    Position position = Position::kMano;  // ours
    int score = 0;                        // the rivals'
    PhysicalHand player1{};               // ours, as dealt
    PhysicalHand player2{};
    PhysicalHand rival1{};  // the first rival in seat order
    PhysicalHand rival2{};
    int paresSituation = 0;  // of the rival hands dealt: p = 2 x rival 1 holds pares + rival 2
    int juegoSituation = 0;

    OurCards ourCards() const;
    int combinedSituation() const { return 4 * paresSituation + juegoSituation; }
};

TrainerRound dealRound(std::uint32_t seed);

// The folded values of a dealt hand, in non-decreasing order.
Hand handValues(const PhysicalHand& hand);

enum class Verdict { kBuena, kDudosa, kMala, kMuyMala };
// The name scripts read: "buena", "dudosa", "mala", "muy-mala".
const char* verdictKey(Verdict verdict);

// By the cost of a pick in percentage points: buena up to 0.5, dudosa up to 2, mala up to 5,
// muy mala beyond.
inline constexpr double kBuenaUpTo = 0.5;
inline constexpr double kDudosaUpTo = 2.0;
inline constexpr double kMalaUpTo = 5.0;
Verdict verdictOf(double costPoints);

// The value a pick is graded against, by the rule of choices.h: the best offered opening
// decision's, or the better of betting and waiting in one column. NaN where there is none.
double bestOpeningValue(const DecisionValues& values);
double bestColumnValue(double bet, double wait, bool betAvailable = true);

struct Grade {
    double costPoints = 0.0;  // (best value - value of the pick) x 100
    Verdict verdict = Verdict::kBuena;
};
Grade gradePick(double bestValue, double pickValue);

// What the team can bet in the situations the round's rival hands make: a stage whose bet the team
// cannot make is not asked (the team can only wait there).
struct TrainerOffer {
    BetBlock pares = BetBlock::kNone;
    BetBlock juego = BetBlock::kNone;
};
TrainerOffer trainerOffer(const TrainerRound& round);

// Where a round goes after a pick: betting ends the hand; waiting leads to the next stage the
// round asks (Pares, then Juego), past those whose bet the team cannot make; Juego is the last.
enum class TrainerStage { kOpening, kPares, kJuego, kEnd };
TrainerStage stageAfter(TrainerStage stage, bool waited, const TrainerOffer& offer);

}  // namespace mus39
