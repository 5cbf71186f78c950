// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The own-hand pass against the two-hand enumeration, everywhere: for every hand of mine, both
// seats and both positions, each partner hand's tallies and team numbers are those of the
// two-hand analysis of my hand and that hand in our seats. Long (about 440,000 enumerations):
// registered in the release tree only.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "cards/hand_table.h"
#include "cards/partner_hands.h"
#include "solver/enumeration.h"
#include "solver/own_hand/partner_tallies.h"
#include "support/hands.h"

namespace mus39 {

// Test names and messages by the position's name.
void PrintTo(Position position, std::ostream* out) {
    *out << positionName(position);
}

// A failure names the tallies that differ.
void PrintTo(const RivalDealTallies& t, std::ostream* out) {
    const auto list = [&](const char* name, const auto& values) {
        *out << " " << name << " [";
        for (const Weight w : values) {
            *out << " " << w;
        }
        *out << " ]";
    };
    *out << "total " << t.totalWeight << " mayor " << t.winsMayor << " pequena " << t.winsPequena;
    list("paresCase", t.paresCaseWeight);
    list("paresWins", t.paresWins);
    list("juegoCase", t.juegoCaseWeight);
    list("juegoWins", t.juegoWins);
    for (std::size_t p = 0; p < 4; ++p) {
        for (const auto& tantos : t.rivalTantosWeight[p]) {
            list("tantos", tantos);
        }
    }
}

namespace {

class EveryHandOfMine : public ::testing::TestWithParam<Position> {};

TEST_P(EveryHandOfMine, EachPartnerHandIsTheTwoHandTallies) {
    const Position position = GetParam();
    for (const HandFacts& facts : allHands()) {
        const Hand& mine = facts.cards;
        const PartnerHands partners = partnerHands(mine, {});
        for (const int seat : {1, 2}) {
            const auto classes = tallyPartnerClasses(mine, seat, position, partners);
            ASSERT_EQ(classes.size(), static_cast<std::size_t>(partners.count));
            for (std::size_t i = 0; i < classes.size(); ++i) {
                const PartnerClassTallies& c = classes[i];
                const Hand& partner = allHands()[static_cast<std::size_t>(c.partner.hand)].cards;
                const OurCards team = testing::teamOf(mine, partner, seat, position);
                ASSERT_EQ(c.partner.hand, partners.hands[i].hand);
                ASSERT_EQ(c.ours, ourTeamNumbers(team))
                    << testing::handText(mine) << " seat " << seat << " partner "
                    << testing::handText(partner);
                ASSERT_EQ(c.tallies, tallyRivalDeals(team))
                    << testing::handText(mine) << " seat " << seat << " partner "
                    << testing::handText(partner);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(PartnerTallies, EveryHandOfMine,
                         ::testing::Values(Position::kMano, Position::kPostre),
                         [](const auto& p) { return std::string(positionName(p.param)); });

}  // namespace
}  // namespace mus39
