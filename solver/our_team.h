// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// Our team as every analysis starts from it: our two hands, each in non-decreasing order, and our
// position; and the numbers of our team that the deal loop compares, worked out once.

#include <cstdint>

#include "cards/card.h"
#include "cards/equipo.h"
#include "cards/hand_table.h"
#include "cards/rules.h"
#include "solver/position.h"

namespace mus39 {

// Our cards, checked and sorted once at the door so that no analysis can read a hand out of
// order (10, 7, 7, 7 would lose its special juego, 4, 5, 4, 5 its duples), with the rules the
// table plays by: their deck decides which values are cards and what the rivals may hold.
class OurCards {
  public:
    OurCards() = default;  // 1, 1, 1, 1 twice, mano, the standard rules
    // Sorts each hand. Throws std::invalid_argument naming the first value that is not a card
    // value of the rules' deck. Eight cards that one deck cannot deal are kept: those rival hands
    // weigh 0.
    OurCards(const Hand& player1, const Hand& player2, Position position,
             const Rules& rules = kStandardRules);
    // The team's hands and mano flag; its tantos are not read.
    explicit OurCards(const Equipo& team, const Rules& rules = kStandardRules);

    const Hand& player1() const { return player1_; }
    const Hand& player2() const { return player2_; }
    Position position() const { return position_; }
    int mano() const { return manoFlag(position_); }
    const Rules& rules() const { return rules_; }
    Reyes reyes() const { return rules_.reyes; }

    friend bool operator==(const OurCards&, const OurCards&) = default;

  private:
    Hand player1_{1, 1, 1, 1};
    Hand player2_{1, 1, 1, 1};
    Position position_ = Position::kMano;
    Rules rules_{};
};

struct OurTeamNumbers {
    int mano = 0;
    int valuePares1 = 0;  // hand-level, without seat bonus
    int valuePares2 = 0;
    int valueJuego1 = 0;
    int valueJuego2 = 0;
    int lancesHeld = 0;         // s: lances Pares and Juego our hands hold, 0 to 2
    std::int64_t keyMayor = 0;  // team numbers, with seat bonus
    std::int64_t keyPequena = 0;
    int valuePares = 0;
    int valueJuego = 0;

    friend bool operator==(const OurTeamNumbers&, const OurTeamNumbers&) = default;
};

OurTeamNumbers ourTeamNumbers(const OurCards& cards);
// The same numbers from two rows of the hand table, without building a team.
OurTeamNumbers ourTeamNumbers(const HandFacts& player1, const HandFacts& player2, int mano);

// Which of the lances Pares and Juego our team holds (P and J of the decision chain): at least one
// of our players holds it.
struct TeamHolds {
    bool pares = false;
    bool juego = false;
};
TeamHolds teamHolds(const OurTeamNumbers& ours);

}  // namespace mus39
