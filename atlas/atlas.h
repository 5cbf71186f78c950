// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The atlas: the own-hand analysis (solver/engine/engine.h) of every case a player can face
// with no signs from the partner, under the rules of a table (cards/rules.h). A case is one hand
// by value of the deck (330 with 8 reyes, 715 with 4), my seat in our team (1 or 2), our position
// and the rival score as the players count it (0..39 in a match to 40, 0..29 in one to 30):
// 330 x 2 x 2 x 40 = 52,800 cases in the standard game. Each case keeps the three opening values
// the score offers, the best of them (ties kept), the margin of the best over the next, and the
// Pares and Juego plan: bet or wait in each set of what the team knows by then (the partner's
// declarations and the rivals' situation).
//
// A group is one (hand, seat, position) under the rules: one own-hand analysis gives all the
// match's scores. A match to 35 or 30 is the match to 40 from 5 or 10 on, so its cases are those
// of the same analysis at its own scores. The atlas is laid out group by group in a fixed order
// (position, then seat, then hand in the order of the deck's hand table, cards/hand_table.h),
// each group's cases by score.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "cards/card.h"
#include "cards/rules.h"
#include "solver/analysis.h"
#include "solver/choices.h"
#include "solver/engine/team_analysis.h"
#include "solver/position.h"

namespace mus39 {

inline constexpr std::array<Position, 2> kAtlasPositions{Position::kMano, Position::kPostre};
inline constexpr std::array<int, 2> kAtlasSeats{1, 2};
// The standard game's atlas.
inline constexpr int kAtlasGroupCount = 2 * 2 * kHandCount;
inline constexpr int kAtlasCaseCount = kAtlasGroupCount * kScoreCount;

// Any rules' atlas: groups by the deck, cases by the deck and the match.
constexpr int atlasGroupCount(Reyes reyes) {
    return 2 * 2 * handCount(reyes);
}
constexpr int atlasCaseCount(const Rules& rules) {
    return atlasGroupCount(rules.reyes) * rivalScoreCount(rules);
}

struct AtlasGroup {
    int hand = 0;  // index into allHands(rules.reyes)
    int seat = 1;
    Position position = Position::kMano;
    Rules rules{};

    friend bool operator==(const AtlasGroup&, const AtlasGroup&) = default;
};

// The group at an index of the rules' atlas order, and back.
AtlasGroup atlasGroup(int index, const Rules& rules = kStandardRules);
int atlasGroupIndex(const AtlasGroup& group);

// What the team does in one Pares or Juego decision set. A wait the team has no bet against
// (choices.h: BetBlock) says why.
enum class PlanCode : std::uint8_t {
    kUnreached,          // no deal reaches the set: no decision
    kBet,                // betting is best
    kWait,               // waiting is best
    kEither,             // betting and waiting are worth the same
    kWaitNoPares,        // the team holds no pares
    kWaitRivalsNoPares,  // the rivals hold no pares
    kWaitNoJuego,        // the team holds no juego and a rival does
    kWaitRivalsNoJuego,  // the team holds juego and the rivals do not
};
inline constexpr std::array<PlanCode, 8> kPlanCodes{
    PlanCode::kUnreached,   PlanCode::kBet,
    PlanCode::kWait,        PlanCode::kEither,
    PlanCode::kWaitNoPares, PlanCode::kWaitRivalsNoPares,
    PlanCode::kWaitNoJuego, PlanCode::kWaitRivalsNoJuego};

// The one character a plan string writes for a code: - B W = p r j k.
char planChar(PlanCode code);
// The code of a column whose bet the block allows or forbids, from its two values.
PlanCode planCode(double bet, double wait, BetBlock block);

// One case. Values are NaN where the score does not offer the decision; the margin is NaN where
// the score offers one decision only; the plan holds only where the score opens the Pares and
// Juego stages.
struct AtlasCase {
    AtlasGroup group;
    int score = 0;  // the rivals', as the players count it under the group's rules
    std::array<double, 3> opening{};  // by Opening
    std::uint8_t best = 0;            // a bit per best Opening: 1 << index
    double margin = 0.0;
    bool hasPlan = false;
    // Pares: by the partner's pares declaration (without, with), then the rivals' situation p.
    std::array<std::array<PlanCode, 4>, 2> pares{};
    // Juego: by the partner's declaration (partnerDeclaration order), then c = 4p + j.
    std::array<std::array<PlanCode, 16>, kDeclarations> juego{};

    bool isBest(Opening o) const { return (best >> static_cast<unsigned>(o)) & 1U; }
};

constexpr std::uint8_t openingBit(Opening o) {
    return static_cast<std::uint8_t>(1U << static_cast<unsigned>(o));
}

// The case of one group at one score, from that score's own-hand values (whose score is the
// standard one, as the analysis reads it).
AtlasCase atlasCase(const AtlasGroup& group, const TeamValues& values);

// The cases of a group at every score of its match, from its own-hand analysis (about 6 ms with 8
// reyes, 23 to 41 with 4).
std::vector<AtlasCase> atlasGroupCases(const AtlasGroup& group);

}  // namespace mus39
