// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The trainer's round as the page is told it, against the seating of the deal: the four hands
// are dealt seat by seat from the mano (the mano team's first player, the postre team's first,
// the mano team's second, the postre team's second), so each name the round gives a hand points
// at one seat, by position; and table mode grades on exactly the sign each rival was caught
// showing, which that rival's own hand holds.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "cards/partner_signs.h"
#include "report/trainer/trainer_json.h"
#include "report/trainer/trainer_round.h"
#include "solver/trainer/trainer.h"

namespace mus39 {
namespace {

Request trainerRequest(std::uint32_t seed, bool table, bool caughtSigns = false) {
    Request r;
    r.question = table ? Question::kTrainerTable : Question::kTrainer;
    r.seed = seed;
    r.caughtSigns = caughtSigns;
    return r;
}

// Each name's seat from the mano, when our team is mano and when it is postre.
struct Seating {
    const char* name;
    std::size_t mano;
    std::size_t postre;
};
constexpr std::array<Seating, 4> kSeating{{
    {"player1", 0, 1},
    {"player2", 2, 3},
    {"rival1", 1, 0},
    {"rival2", 3, 2},
}};

std::size_t seatOf(const Seating& s, Position position) {
    return position == Position::kMano ? s.mano : s.postre;
}

// The words the round says a seat with, in Spanish.
std::string seatWords(const std::string& name) {
    const std::string number = name.substr(name.size() - 1);
    return (name.starts_with("player") ? "Jugador " : "Rival ") + number;
}

// Seeds of both positions: the deal draws the position, and the first twelve hold both.
constexpr std::uint32_t kSeeds = 12;

TEST(TrainerRoundJson, EveryHandIsTheOneDealtToItsSeat) {
    int positions[2] = {0, 0};
    for (std::uint32_t seed = 0; seed < kSeeds; ++seed) {
        SCOPED_TRACE(seed);
        const GradedRound g = gradedRound(trainerRequest(seed, false));
        const Position position = g.round.position;
        ++positions[position == Position::kMano ? 0 : 1];
        const Json j = trainerRoundJson(g, Language::kSpanish);
        for (const Seating& s : kSeating) {
            EXPECT_EQ(j[s.name], j["seats"][seatOf(s, position)]) << s.name;
            EXPECT_EQ(j["text"][s.name], seatWords(s.name)) << s.name;
        }

        // Table mode deals the same hands: mine and my partner's are our seat's and the other's,
        // and the reveal's rivals are the two rivals'.
        const Json t =
            trainerRoundJson(gradedRound(trainerRequest(seed, true)), Language::kSpanish);
        const int seat = t["seat"].get<int>();
        ASSERT_TRUE(seat == 1 || seat == 2);
        const Seating& me = kSeating[static_cast<std::size_t>(seat - 1)];
        const Seating& partner = kSeating[static_cast<std::size_t>(2 - seat)];
        EXPECT_EQ(t["mine"], j["seats"][seatOf(me, position)]);
        EXPECT_EQ(t["reveal"]["partner"], j["seats"][seatOf(partner, position)]);
        for (const Seating& s : {kSeating[2], kSeating[3]}) {
            EXPECT_EQ(t["reveal"][s.name], j["seats"][seatOf(s, position)]) << s.name;
        }
    }
    EXPECT_GT(positions[0], 0);
    EXPECT_GT(positions[1], 0);
}

// Who wins each lance: the key, whether that seat is ours and the words all name one seat.
TEST(TrainerRoundJson, EachLancesWinnerIsNamedAsOneSeat) {
    int named = 0;
    for (std::uint32_t seed = 0; seed < kSeeds; ++seed) {
        SCOPED_TRACE(seed);
        for (const bool table : {false, true}) {
            const Json j =
                trainerRoundJson(gradedRound(trainerRequest(seed, table)), Language::kSpanish);
            for (const Json& lance : j["text"]["outcome"]["lances"]) {
                if (lance["winner"].is_null()) {
                    continue;
                }
                const std::string winner = lance["winner"];
                EXPECT_EQ(lance["ours"].get<bool>(), winner.starts_with("player")) << winner;
                EXPECT_NE(lance["text"].get<std::string>().find("gana " + seatWords(winner) + ","),
                          std::string::npos)
                    << lance["text"] << " " << winner;
                ++named;
            }
        }
    }
    EXPECT_GT(named, 0);
}

// With the rivals' signs on, what table mode grades on is what each rival showed: every sign of
// rival k in the graded request is held by the hand dealt to rival k's seat. Over these seeds each
// rival is caught now and then.
TEST(TrainerRound, TableModeGradesOnEachRivalsOwnCaughtSign) {
    std::array<int, 2> caught{};
    for (std::uint32_t seed = 0; seed < 60; ++seed) {
        SCOPED_TRACE(seed);
        const GradedRound g = gradedRound(trainerRequest(seed, true, true));
        const TrainerRound dealt = dealRound(seed);
        for (std::size_t k = 0; k < 2; ++k) {
            const PartnerSigns& signs = g.graded.rivals[k];
            const Hand hand =
                handValues(dealt.seats[seatOf(kSeating[2 + k], dealt.position)], Reyes::kEight);
            EXPECT_TRUE(passesAll(hand, signs)) << "rival " << k + 1;
            EXPECT_EQ(signs, g.table->caught[k]);
            caught[k] += signs.empty() ? 0 : 1;
        }
    }
    EXPECT_GT(caught[0], 0);
    EXPECT_GT(caught[1], 0);
}

}  // namespace
}  // namespace mus39
