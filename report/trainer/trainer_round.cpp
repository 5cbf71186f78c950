// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "report/trainer/trainer_round.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "cards/lances.h"
#include "cards/typed_input.h"
#include "report/json/json_value.h"

namespace mus39 {
namespace {

// Deals a trainer round and works out what each decision in it is worth. gradedRound builds the
// request the picks are graded on, has the engine answer it, and turns the answer into three
// stages whose options carry a value, a grade and the stage that follows. roundPick then finds one
// option in that finished round and copies it, with the deal's details, into a pick for the
// record. Table mode keeps two answers: one to grade on and one for the reveal.
Answer answerOfRequest(const Request& r, Holdings holdings) {
    auto opened = Engine::open(r);
    if (std::holds_alternative<Refusal>(opened)) {
        // A dealt round always leaves a partner hand and a rival deal: the cards are real.
        throw std::logic_error("a trainer round's analysis was refused");
    }
    return answerOf(std::get<Engine>(opened), holdings);
}

// The ranking holds a list of best choices, so membership is tested rather than equality with a
// single one.
bool isBest(const SituationExplanation& s, Choice choice) {
    return std::find(s.ranking.best.begin(), s.ranking.best.end(), choice) != s.ranking.best.end();
}

AskedStage openingStage(const Answer& a, const TrainerOffer& offer) {
    AskedStage stage{.stage = TrainerStage::kOpening};
    // The best value is found once, and each option is then graded against it.
    const double best = bestOpeningValue(a.values);
    for (const Opening o : a.offer.openings()) {
        // Only Esperar waits. stageAfter needs that flag and the offer to tell which stage comes
        // next, or that the deal ends.
        const bool waits = o == Opening::kEsperar;
        stage.options.push_back({.opening = o,
                                 .value = a.openingValue(o),
                                 .grade = gradePick(best, a.openingValue(o)),
                                 .best = a.isBest(o),
                                 .waits = waits,
                                 .next = stageAfter(TrainerStage::kOpening, waits, offer)});
    }
    return stage;
}

AskedStage columnStage(TrainerStage at, BetBlock skip, const SituationExplanation& s, double bet,
                       double wait, const TrainerOffer& offer) {
    AskedStage stage{.stage = at, .skip = skip, .lance = s.lance};
    // A stage that is not asked keeps its skip reason and its lance but gets no options, so
    // roundPick can never match a pick there.
    if (!stage.asked()) {
        return stage;
    }
    const double best = bestColumnValue(bet, wait);
    // Options are listed bet first, then wait. The best flag comes from the solver's ranking,
    // while the grade comes from the values.
    for (const auto& [choice, value] :
         {std::pair{Choice::kBet, bet}, std::pair{Choice::kWait, wait}}) {
        const bool waits = choice == Choice::kWait;
        stage.options.push_back({.choice = choice,
                                 .value = value,
                                 .grade = gradePick(best, value),
                                 .best = isBest(s, choice),
                                 .waits = waits,
                                 .next = stageAfter(at, waits, offer)});
    }
    return stage;
}

}  // namespace

// The partner's hand comes from the table when there is one, otherwise from the round's second
// player. It is valued under the round's reyes because that rule decides what pairs: with eight
// reyes a king and a three do, with four they do not.
bool GradedRound::partnerPares() const {
    const Reyes reyes = round.rules.reyes;
    const Hand partner =
        table ? handValues(table->partner, reyes) : handValues(round.player2, reyes);
    return holdsPares(valuePares(partner));
}

// Reads the hand from the same place as partnerPares, so both declarations describe one hand.
bool GradedRound::partnerJuego() const {
    const Reyes reyes = round.rules.reyes;
    const Hand partner =
        table ? handValues(table->partner, reyes) : handValues(round.player2, reyes);
    return holdsJuego(valueJuego(partner));
}

Request twoHandRequest(const TrainerRound& round) {
    const OurCards cards = round.ourCards();
    Request r;
    r.question = Question::kBothHands;
    r.player1 = cards.player1();
    r.player2 = cards.player2();
    // The round's score is on the scale of a match to 40; playedScore takes the rules too, as the
    // match may be to 35 or 30.
    r.score = playedScore(round.rules, round.score);
    r.position = round.position;
    r.rules = round.rules;
    return r;
}

GradedRound gradedRound(const Request& request) {
    // A request without a seed is not refused: it plays the deal of seed 0.
    const std::uint32_t seed = request.seed.value_or(0);
    GradedRound g;
    if (request.question == Question::kTrainerTable) {
        g.table = tableRound(seed, request.caughtSigns, request.rules);
        g.caughtSigns = request.caughtSigns;
        g.round = g.table->round;
        // What I am graded on: the own-hand analysis of my cards with what the signs told me.
        g.graded.question = Question::kOwnHand;
        g.graded.player1 = handValues(g.table->mine, request.rules.reyes);
        g.graded.seat = g.table->seat;
        g.graded.score = playedScore(request.rules, g.round.score);
        g.graded.rules = request.rules;
        g.graded.position = g.round.position;
        g.graded.partner = g.table->known;
        g.graded.rivals = g.table->caught;
        g.answer = answerOfRequest(g.graded, Holdings::kLeaveOut);
        // Filled in table mode only; in the other mode the graded answer already is the analysis
        // of both hands.
        g.twoHand = answerOfRequest(twoHandRequest(g.round), Holdings::kLeaveOut);
    } else {
        g.round = dealRound(seed, request.rules);
        g.graded = twoHandRequest(g.round);
        g.answer = answerOfRequest(g.graded, Holdings::kInclude);
    }
    const TrainerOffer offer = trainerOffer(g.round);
    // These two indices pick the same situation in the explanations and in the bet and wait
    // columns, so the arrays must stay parallel.
    const auto p = static_cast<std::size_t>(g.round.paresSituation);
    const auto c = static_cast<std::size_t>(g.round.combinedSituation());
    // The partner's declarations choose the tables. They read g.table, g.round and its rules, so
    // all of these must be set before this point.
    const ParesTable& pares = g.answer.paresTable(g.partnerPares());
    const JuegoTable& juego = g.answer.juegoTable(g.partnerPares(), g.partnerJuego());
    g.stages[0] = openingStage(g.answer, offer);
    g.stages[1] = columnStage(TrainerStage::kPares, offer.pares, pares.situations[p],
                              pares.column.bet[p], pares.column.wait[p], offer);
    g.stages[2] = columnStage(TrainerStage::kJuego, offer.juego, juego.situations[c],
                              juego.column.bet[c], juego.column.wait[c], offer);
    return g;
}

std::optional<RoundPick> roundPick(const GradedRound& round, std::string_view stage,
                                   std::string_view choice) {
    // The keys stand in the order of GradedRound::stages, because one index serves both.
    constexpr std::array<const char*, 3> kStageKeys{"opening", "pares", "juego"};
    for (std::size_t i = 0; i < kStageKeys.size(); ++i) {
        if (stage != kStageKeys[i]) {
            continue;
        }
        const AskedStage& asked = round.stages[i];
        for (const GradedOption& o : asked.options) {
            const bool opening = asked.stage == TrainerStage::kOpening;
            // An option fills only the field of its own stage and leaves the other at its default.
            // At Pares, for instance, opening is still kEsperar, so comparing the wrong field
            // would match falsely.
            if (choice != (opening ? openingKey(o.opening) : choiceKey(o.choice))) {
                continue;
            }
            RoundPick p;
            p.pick.seed = round.round.seed;
            p.pick.stage = asked.stage;
            p.pick.choice = std::string(choice);
            p.pick.cost = o.grade.costPoints;
            p.pick.table = round.tableMode();
            p.pick.caughtSigns = round.caughtSigns;
            p.pick.rules = round.round.rules;
            p.pick.score = round.round.score;
            p.pick.position = round.round.position;
            p.best = o.best;
            // The deal is over when no stage follows this option, which may happen before Juego.
            p.dealOver = o.next == TrainerStage::kEnd;
            return p;
        }
    }
    return std::nullopt;
}

}  // namespace mus39
