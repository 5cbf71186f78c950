// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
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
//   5. below(kTrainerMaxScore + 1) picks the rivals' score, 0 to 37, so that every stage of the
//      hand is open. In a match to 35 or 30 the draw is below(kTrainerMaxScore - 4) or
//      below(kTrainerMaxScore - 9), the score as the players count it (0 to 32 or 27); the
//      round keeps it as the analysis reads it, in a match to 40 (standardScore, cards/rules.h).
// The deck decides what the cards are worth: with 8 reyes the twos fold to aces and the threes to
// kings, with 4 reyes every card counts as its rank. The shuffle and the deal are the same.
// below(n) draws without bias: it rejects the draws that would favour the small numbers.
//
// Table mode ("modo mesa") deals the same round and goes on with the same generator:
//   6. below(2) picks my seat in our team: 0 our first player, 1 our second.
// I see my four cards and my partner's signs, never his hand. He signs truthfully by this
// convention, a small and common part of the usual mus señas:
//   - pares: "duples" if he holds duples (two pairs or four of a kind), else "medias" if he holds
//     medias, else nothing (a single pair is not signed);
//   - juego: "31" if he holds exactly 31 points, else "juego" if he holds juego, else "ciego" if
//     he holds neither pares nor juego, else nothing (pares without juego);
//   - reyes: "reyes=K" when he holds K = 2, 3 or 4 reyes, else nothing.
// Knowing the convention, a sign not made is information too. What I know is therefore every
// sign shown, required, and every sign the convention would have shown in his place, excluded:
// no duples and no medias when no pares sign is shown; no 31 when "juego" is shown; no juego and
// no ciego when no juego sign is shown; no reyes=2, 3 or 4 when no reyes sign is shown. Exactly
// the partner hands that would have shown the same signs pass those tests, and the own-hand
// analysis (engine/team_analysis.h) of my cards with them is what my picks are graded against.

#include <array>
#include <cstdint>
#include <vector>

#include "cards/partner_signs.h"
#include "cards/spanish_deck.h"
#include "solver/choices.h"
#include "solver/decision.h"
#include "solver/engine/team_analysis.h"
#include "solver/our_team.h"
#include "solver/position.h"

namespace mus39 {

// The highest rival score a round is dealt at: every stage of the hand is open below 38.
inline constexpr int kTrainerMaxScore = 37;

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
    Rules rules{};
    // The four hands in seat order from the mano: the mano team's first player, the postre
    // team's first, the mano team's second, the postre team's second.
    std::array<PhysicalHand, 4> seats{};
    Position position = Position::kMano;  // ours
    int score = 0;                        // the rivals', as in a match to 40
    PhysicalHand player1{};               // ours, as dealt
    PhysicalHand player2{};
    PhysicalHand rival1{};  // the first rival in seat order
    PhysicalHand rival2{};
    int paresSituation = 0;  // of the rival hands dealt: p = 2 x rival 1 holds pares + rival 2
    int juegoSituation = 0;

    OurCards ourCards() const;
    int combinedSituation() const { return 4 * paresSituation + juegoSituation; }
};

TrainerRound dealRound(std::uint32_t seed, const Rules& rules = kStandardRules);

// The signs my partner shows under the table-mode convention, in the order pares, juego, reyes.
std::vector<Sign> tableSigns(const Hand& partner);
// What those signs tell me: each shown sign required, each sign the convention would have shown
// instead excluded.
PartnerSigns tableKnowledge(const std::vector<Sign>& shown);

struct TableRound {
    TrainerRound round;
    int seat = 1;  // mine in our team: 1 our first player (round.player1), 2 our second
    PhysicalHand mine{};
    PhysicalHand partner{};
    std::vector<Sign> shown;  // the partner's signs
    PartnerSigns known;       // tableKnowledge(shown)
    // The own-hand columns the round is graded on: the partner's declaration (team_analysis.h), and
    // within it the rivals' situations as dealt (round.paresSituation, round.combinedSituation()).
    std::size_t declaration = 0;
    // With "señas de los rivales" on: the sign caught from a rival, if any, at [0] for rival 1 or
    // [1] for rival 2; the round is graded on the own-hand values for exactly that.
    RivalSigns caught;
};

// A round of table mode. With rivalSigns, after my seat the generator draws below(3): 0 nothing
// is caught, 1 a sign of rival 1, 2 a sign of rival 2; that rival is caught showing the first
// sign the partner's convention (tableSigns) would show of his hand, truthfully; a rival the
// convention shows nothing of shows nothing. The deal, my seat and the partner's signs are those
// of the round without the setting.
TableRound tableRound(std::uint32_t seed, bool rivalSigns = false,
                      const Rules& rules = kStandardRules);

// The values of a dealt hand for the deck (folded with 8 reyes), in non-decreasing order.
Hand handValues(const PhysicalHand& hand, Reyes reyes = Reyes::kEight);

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
double bestOpeningValue(const TeamValues& values);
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
