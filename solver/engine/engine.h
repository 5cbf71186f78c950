// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The one engine every face asks: it takes one request of either analysis, checks it, runs the
// score-independent analysis once, and from that analysis answers any score, the forty scores of
// a sweep and, with both hands, the rival holdings that beat each bet. The command, the window,
// the page, the atlas and the trainer all open one; none of them analyses on its own.

#include <array>
#include <variant>

#include "cards/refusal.h"
#include "solver/engine/team_analysis.h"
#include "solver/explain.h"
#include "solver/request.h"

namespace mus39 {

class Engine {
  public:
    // The request must be of an analysis (isAnalysis). Refused as checkRequest refuses it, when
    // no partner hand passes the partner's signs (kNoPartnerHand) and when no rival deal shows the
    // rivals' signs (kNoRivalDeal), for either analysis.
    static std::variant<Engine, Refusal> open(const Request& request);

    const Request& request() const { return request_; }
    const TeamAnalysis& analysis() const { return analysis_; }

    // The values at the request's score, and at any rival score as the players count it under the
    // request's rules (0 to 39 in a match to 40): the values' own score is the standard one.
    TeamValues values() const { return valuesAt(request_.score); }
    TeamValues valuesAt(int score) const;
    // The values at every standard score 0..39, index = standard score; the rules' own scores are
    // standardScores(rules).
    std::array<TeamValues, kScoreCount> sweep() const;

    // With both hands: the rival holdings that beat each bet, from a second walk of the deals.
    // Empty with my own hand only.
    BeatenBy beatenBy() const;

    // How many score-independent analyses the engines of this process have run.
    static long analysesRun();

  private:
    Engine(Request request, TeamAnalysis analysis)
        : request_(std::move(request)), analysis_(std::move(analysis)) {}

    Request request_;
    TeamAnalysis analysis_;
};

// Whether two requests of an analysis need the same analysis: they differ at most in the score.
bool sameAnalysis(const Request& a, const Request& b);

}  // namespace mus39
