// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "solver/trainer/trainer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "cards/lances.h"
#include "solver/choices.h"
#include "solver/tallies.h"

namespace mus39 {

// Turns a seed into a mus round and judges the picks made on it. dealRound and tableRound both
// seed a generator and pass it to dealWith, so a seed gives the same deal in either; tableRound
// then keeps drawing from that generator. Each draw depends on those before it, so adding,
// dropping or reordering one changes the rounds that seeds replay. The remaining functions keep no
// state: they derive signs and knowledge from a hand, costs and verdicts from values, and the next
// stage from what the team can bet.
std::uint64_t SplitMix64::next() {
    // Only the counter is stored; the mixing below works on a copy. The increment is odd, so the
    // state passes through all 2^64 values before repeating, and unsigned arithmetic wraps the
    // same way on every machine.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// Negating n in 64 bits gives 2^64 - n, whose remainder by n is that of 2^64. For n = 40 the limit
// is 16, so draws 0 to 15 are rejected and a multiple of 40 remain. For a power of two the limit
// is 0 and one draw is enough.
std::uint32_t SplitMix64::below(std::uint32_t n) {
    // 2^64 mod n draws at the bottom would make the small results likelier: draw again.
    const std::uint64_t limit = -static_cast<std::uint64_t>(n) % n;
    std::uint64_t x = next();
    while (x < limit) {
        x = next();
    }
    return static_cast<std::uint32_t>(x % n);
}

Hand handValues(const PhysicalHand& hand, Reyes reyes) {
    Hand values{};
    for (std::size_t i = 0; i < hand.size(); ++i) {
        values[i] = deckValue(hand[i], reyes);
    }
    std::sort(values.begin(), values.end());
    return values;
}

OurCards TrainerRound::ourCards() const {
    return OurCards(handValues(player1, rules.reyes), handValues(player2, rules.reyes), position,
                    rules);
}

namespace {

// Steps 1 to 5 of a round, leaving the generator where table mode goes on.
TrainerRound dealWith(SplitMix64& random, std::uint32_t seed, const Rules& rules) {
    SpanishDeck deck = fullSpanishDeck();
    // Position i may swap with itself, so a card can stay where it is; position 0 has no choice
    // left and takes no draw.
    for (std::size_t i = deck.size() - 1; i > 0; --i) {
        std::swap(deck[i], deck[random.below(static_cast<std::uint32_t>(i + 1))]);
    }
    TrainerRound r;
    r.seed = seed;
    r.rules = rules;
    // Card 6, for example, goes to seat 2 as its second card (6 % 4 = 2, 6 / 4 = 1).
    for (std::size_t card = 0; card < 16; ++card) {
        r.seats[card % 4][card / 4] = deck[card];
    }
    r.position = random.below(2) == 0 ? Position::kMano : Position::kPostre;
    // In a match to 30 the shift is 10: the draw is below(28), 0 to 27, and the score kept is 10
    // to 37.
    const int shift = scoreShift(rules);
    r.score = shift + static_cast<int>(
                          random.below(static_cast<std::uint32_t>(kTrainerMaxScore - shift + 1)));
    // Seats 0 and 2 are the mano team's, 1 and 3 the postre team's.
    const bool mano = r.position == Position::kMano;
    r.player1 = r.seats[mano ? 0 : 1];
    r.player2 = r.seats[mano ? 2 : 3];
    r.rival1 = r.seats[mano ? 1 : 0];
    r.rival2 = r.seats[mano ? 3 : 2];
    const Hand h1 = handValues(r.rival1, rules.reyes);
    const Hand h2 = handValues(r.rival2, rules.reyes);
    r.paresSituation = paresSituation(valuePares(h1), valuePares(h2));
    r.juegoSituation = juegoSituation(valueJuego(h1), valueJuego(h2));
    return r;
}

}  // namespace

TrainerRound dealRound(std::uint32_t seed, const Rules& rules) {
    SplitMix64 random(seed);
    return dealWith(random, seed, rules);
}

std::vector<Sign> tableSigns(const Hand& partner) {
    const auto holds = [&](SignKind kind, int count = 0) {
        return holdsSign(partner, Sign{kind, count});
    };
    std::vector<Sign> shown;
    if (holds(SignKind::kDuples)) {
        shown.push_back({SignKind::kDuples});
    } else if (holds(SignKind::kMedias)) {
        shown.push_back({SignKind::kMedias});
    }
    // A hand of 31 also holds juego, so the narrower sign has to be tried first.
    if (holds(SignKind::k31)) {
        shown.push_back({SignKind::k31});
    } else if (holds(SignKind::kJuego)) {
        shown.push_back({SignKind::kJuego});
    } else if (holds(SignKind::kCiego)) {
        shown.push_back({SignKind::kCiego});
    }
    for (int reyes = 2; reyes <= kMaxSignCount; ++reyes) {
        if (holds(SignKind::kReyes, reyes)) {
            shown.push_back({SignKind::kReyes, reyes});
        }
    }
    return shown;
}

PartnerSigns tableKnowledge(const std::vector<Sign>& shown) {
    const auto showed = [&](SignKind kind) {
        return std::any_of(shown.begin(), shown.end(),
                           [&](const Sign& s) { return s.kind == kind; });
    };
    PartnerSigns known;
    for (const Sign& s : shown) {
        known.push_back({s, true});
    }
    const auto exclude = [&](SignKind kind, int count = 0) {
        known.push_back({Sign{kind, count}, false});
    };
    if (!showed(SignKind::kDuples) && !showed(SignKind::kMedias)) {
        exclude(SignKind::kDuples);
        exclude(SignKind::kMedias);
    }
    // Requiring juego alone would still let hands of 31 through, and those would have shown "31".
    if (showed(SignKind::kJuego)) {
        exclude(SignKind::k31);
    }
    // 31 needs no exclusion of its own, since ruling out juego rules it out too. What remains is a
    // partner with pares and no juego.
    if (!showed(SignKind::k31) && !showed(SignKind::kJuego) && !showed(SignKind::kCiego)) {
        exclude(SignKind::kJuego);
        exclude(SignKind::kCiego);
    }
    if (!showed(SignKind::kReyes)) {
        for (int reyes = 2; reyes <= kMaxSignCount; ++reyes) {
            exclude(SignKind::kReyes, reyes);
        }
    }
    return known;
}

TableRound tableRound(std::uint32_t seed, bool rivalSigns, const Rules& rules) {
    SplitMix64 random(seed);
    TableRound t;
    t.round = dealWith(random, seed, rules);
    const Reyes reyes = rules.reyes;
    t.seat = random.below(2) == 0 ? 1 : 2;
    // Drawn last, so turning the setting on leaves the deal and the seat as they were.
    if (rivalSigns) {
        const auto rival = static_cast<std::size_t>(random.below(3));
        if (rival > 0) {
            const std::vector<Sign> shown =
                tableSigns(handValues(rival == 1 ? t.round.rival1 : t.round.rival2, reyes));
            // A hand can show no sign at all, and front() on an empty vector is undefined.
            if (!shown.empty()) {
                t.caught[rival - 1].push_back({shown.front(), true});
            }
        }
    }
    t.mine = t.seat == 1 ? t.round.player1 : t.round.player2;
    t.partner = t.seat == 1 ? t.round.player2 : t.round.player1;
    t.shown = tableSigns(handValues(t.partner, reyes));
    t.known = tableKnowledge(t.shown);
    t.declaration = partnerDeclaration(handValues(t.partner, reyes));
    return t;
}

const char* verdictKey(Verdict verdict) {
    switch (verdict) {
        case Verdict::kBuena:
            return "buena";
        case Verdict::kDudosa:
            return "dudosa";
        case Verdict::kMala:
            return "mala";
        case Verdict::kMuyMala:
            return "muy-mala";
    }
    return "";
}

// Each bound belongs to the milder verdict: a cost of exactly 2.0 is dudosa. A NaN cost fails
// every comparison and ends as muy mala.
Verdict verdictOf(double costPoints) {
    if (costPoints <= kBuenaUpTo) {
        return Verdict::kBuena;
    }
    if (costPoints <= kDudosaUpTo) {
        return Verdict::kDudosa;
    }
    if (costPoints <= kMalaUpTo) {
        return Verdict::kMala;
    }
    return Verdict::kMuyMala;
}

double bestOpeningValue(const TeamValues& values) {
    const std::vector<Opening> best = bestOpenings(values.opening, values.score);
    return best.empty() ? std::nan("") : values.opening[static_cast<std::size_t>(best.front())];
}

// When betting and waiting both count as best, the bet's value is returned.
double bestColumnValue(double bet, double wait, bool betAvailable) {
    const ColumnBest best = bestOfColumn(bet, wait, betAvailable);
    if (best.bet) {
        return bet;
    }
    return best.wait ? wait : std::nan("");
}

// A best value of 0.62 against a pick worth 0.605 costs 1.5 points, which is dudosa.
Grade gradePick(double bestValue, double pickValue) {
    const double points = 100.0 * (bestValue - pickValue);
    return {points, verdictOf(points)};
}

TrainerOffer trainerOffer(const TrainerRound& round) {
    const TeamHolds team = teamHolds(ourTeamNumbers(round.ourCards()));
    // Pares is looked up by the pares situation alone, Juego by both together: pares 2 and juego 1
    // give 4 x 2 + 1 = 9.
    return {paresBetBlock(team, round.paresSituation),
            juegoBetBlock(team, round.combinedSituation())};
}

TrainerStage stageAfter(TrainerStage stage, bool waited, const TrainerOffer& offer) {
    if (!waited || stage == TrainerStage::kJuego || stage == TrainerStage::kEnd) {
        return TrainerStage::kEnd;
    }
    // An opening wait with Pares blocked falls through to the Juego test below, the same one a
    // wait at Pares reaches.
    if (stage == TrainerStage::kOpening && offer.pares == BetBlock::kNone) {
        return TrainerStage::kPares;
    }
    return offer.juego == BetBlock::kNone ? TrainerStage::kJuego : TrainerStage::kEnd;
}

}  // namespace mus39
