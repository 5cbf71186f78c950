// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "solver/engine/engine.h"

#include <atomic>
#include <stdexcept>

#include "cards/typed_input.h"
#include "solver/rival_signs.h"

namespace mus39 {
namespace {

// Turns a checked request into an engine that holds its score-independent analysis, then answers
// scores from that stored result without running it again. Only open builds an engine from a
// request, and it returns a Refusal instead when the request or its signs leave nothing to
// analyse. The counter is shared by the whole process and atomic, so engines opened on several
// threads are counted correctly.
std::atomic<long> analyses{0};

}  // namespace

// A question that is not an analysis is a caller's error and throws; a request that fails its
// checks comes back as a Refusal value.
std::variant<Engine, Refusal> Engine::open(const Request& request) {
    if (!isAnalysis(request.question)) {
        throw std::invalid_argument("the engine answers the two analyses only");
    }
    if (std::optional<Refusal> refusal = checkRequest(request)) {
        return *std::move(refusal);
    }
    // Counted after the request checks but before the work, so an analysis that ends in
    // kNoRivalDeal or kNoPartnerHand counts too.
    ++analyses;
    if (request.question == Question::kBothHands) {
        TeamAnalysis a = bothHandsAnalysis(ourCards(request), request.rivals);
        if (a.totalWeight == 0) {
            return Refusal{.kind = RefusalKind::kNoRivalDeal,
                           .field = Field::kRivals,
                           .rivals = request.rivals};
        }
        return Engine(request, std::move(a));
    }
    auto analysed = ownHandAnalysis(request.player1, request.seat, request.position,
                                    request.partner, request.rivals, request.rules);
    if (auto* refusal = std::get_if<Refusal>(&analysed)) {
        return std::move(*refusal);
    }
    return Engine(request, std::get<TeamAnalysis>(std::move(analysed)));
}

// The score is checked as the players count it and only then converted, because the analysis works
// in standard scores.
TeamValues Engine::valuesAt(int score) const {
    if (checkScore(score, request_.rules)) {
        throw std::invalid_argument("rival score " + std::to_string(score) +
                                    " is outside the match's scores");
    }
    return teamValuesAt(analysis_, standardScore(request_.rules, score));
}

std::array<TeamValues, kScoreCount> Engine::sweep() const {
    return sweepTeam(analysis_);
}

// Walks the deals again on each call; nothing is cached, so callers that need the result
// repeatedly should keep it.
BeatenBy Engine::beatenBy() const {
    if (request_.question != Question::kBothHands) {
        return {};
    }
    const OurCards cards = ourCards(request_);
    return hasRivalSigns(request_.rivals)
               ? whatBeatsUs(cards, rivalHands(request_.rivals, request_.rules.reyes))
               : whatBeatsUs(cards);
}

long Engine::analysesRun() {
    return analyses.load();
}

// Copies a's score over b's before comparing, so requests that differ only in scores 12 and 30
// match, and a field added to Request is compared as well if its equality covers it.
bool sameAnalysis(const Request& a, const Request& b) {
    Request scored = b;
    scored.score = a.score;
    return a == scored;
}

}  // namespace mus39
