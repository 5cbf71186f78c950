// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// One deterministic workload (bench/fingerprint.h): a few representative requests, analysed
// whole (BM_Analysis) and for every score from one enumeration (BM_ScoreSweep); and the first
// player's four cards of each request alone, with no partner signs (BM_OwnHand at the request's
// score, BM_OwnHandSweep for every score); both again with two signs caught from the rivals
// (BM_AnalysisRivalSigns, BM_OwnHandRivalSigns). The checksum counter of BM_ScoreSweep is the
// workload's fingerprint: a change to any figure changes it, and a test holds it.
// BM_Analysis and BM_OwnHand cases 4 to 7 are four requests of the 4-reyes game (labelled so),
// two of them the cards of cases 1 and 3; BM_MatchWinDerivation derives the whole 8-reyes
// match-win table, every deal analysed, on every core (argument 0) and on 2 threads.

#include <benchmark/benchmark.h>

#include <array>
#include <thread>

#include "bench/fingerprint.h"
#include "solver/analysis.h"
#include "solver/engine/engine.h"
#include "solver/explain.h"
#include "solver/own_hand/match_win_derivation.h"
#include "solver/partida.h"

namespace {

using mus39::Equipo;
using mus39::bench::kRequests;

constexpr mus39::Rules kFourReyes{.reyes = mus39::Reyes::kFour};

// The 4-reyes cases: twos and threes of their own, and the cards of kRequests[1] and [3].
const std::array<Equipo, 4> kFourReyesRequests{
    Equipo(mus39::Jugador(1, 2, 3, 12), mus39::Jugador(4, 7, 10, 11), 20, 1),
    Equipo(mus39::Jugador(1, 1, 12, 12), mus39::Jugador(4, 7, 10, 10), 33, 0),
    Equipo(mus39::Jugador(2, 2, 3, 3), mus39::Jugador(7, 7, 7, 10), 0, 1),
    Equipo(mus39::Jugador(10, 10, 10, 10), mus39::Jugador(11, 11, 11, 11), 37, 0),
};

// Cases 0 to 3 are the workload's 8-reyes requests, 4 to 7 the 4-reyes ones.
struct Case {
    const Equipo& team;
    mus39::Rules rules;
};
Case caseOf(benchmark::State& state) {
    const auto i = static_cast<std::size_t>(state.range(0));
    if (i < kRequests.size()) {
        return {kRequests[i], mus39::kStandardRules};
    }
    state.SetLabel("4 reyes");
    return {kFourReyesRequests[i - kRequests.size()], kFourReyes};
}

void BM_Analysis(benchmark::State& state) {
    const Case c = caseOf(state);
    double checksum = 0.0;
    for (auto _ : state) {
        const mus39::Partida p(c.team, c.rules);
        checksum = p.getProbEsperar() + p.getProbMayor() + p.getProbPequena();
        benchmark::DoNotOptimize(checksum);
    }
    state.counters["checksum"] = checksum;
}
BENCHMARK(BM_Analysis)->DenseRange(0, 7)->Unit(benchmark::kMicrosecond);

// Two signs caught from the rivals, as the page's example: rival 1 signalled two reyes, rival 2
// holds no juego. Only the deals that show them count; it must not take longer than BM_Analysis.
const mus39::RivalSigns& caughtSigns() {
    static const mus39::RivalSigns signs{
        mus39::PartnerSigns{{{mus39::SignKind::kReyes, 2}, true}},
        mus39::PartnerSigns{{{mus39::SignKind::kJuego, 0}, false}}};
    return signs;
}

void BM_AnalysisRivalSigns(benchmark::State& state) {
    const Equipo& team = kRequests[static_cast<std::size_t>(state.range(0))];
    double checksum = 0.0;
    for (auto _ : state) {
        const mus39::HandsAnalysis a = mus39::analyseHands(mus39::OurCards(team), caughtSigns());
        const mus39::DecisionValues d = mus39::decideAt(a, team.getTantos());
        checksum = d.probEsperar + d.probMayor + d.probPequena;
        benchmark::DoNotOptimize(checksum);
    }
    state.counters["checksum"] = checksum;
}
BENCHMARK(BM_AnalysisRivalSigns)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

void BM_ScoreSweep(benchmark::State& state) {
    const Equipo& team = kRequests[static_cast<std::size_t>(state.range(0))];
    double checksum = 0.0;
    for (auto _ : state) {
        const mus39::HandsAnalysis analysis = mus39::analyseHands(team);
        const auto values = mus39::sweepScores(analysis);
        benchmark::DoNotOptimize(values);
        state.PauseTiming();
        checksum = static_cast<double>(mus39::bench::fingerprint(analysis, values));
        state.ResumeTiming();
    }
    state.counters["checksum"] = checksum;
}
BENCHMARK(BM_ScoreSweep)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// My own hand: our first player's cards of the request, in seat 1, with no partner signs.
mus39::Request ownHandRequest(const Equipo& team,
                              const mus39::Rules& rules = mus39::kStandardRules) {
    mus39::Request r;
    r.rules = rules;
    r.question = mus39::Question::kOwnHand;
    r.player1 = team.getJugador1().hand();
    r.seat = 1;
    r.score = team.getTantos();
    r.position = mus39::positionOf(team.getMano());
    return r;
}

mus39::Engine engineOf(const mus39::Request& request) {
    return std::get<mus39::Engine>(mus39::Engine::open(request));
}

void ownHandAt(benchmark::State& state, const mus39::Request& request) {
    double checksum = 0.0;
    for (auto _ : state) {
        const mus39::TeamValues values = engineOf(request).values();
        checksum = values.opening[0] + values.opening[1] + values.opening[2];
        benchmark::DoNotOptimize(checksum);
    }
    state.counters["checksum"] = checksum;
}

void BM_OwnHand(benchmark::State& state) {
    const Case c = caseOf(state);
    ownHandAt(state, ownHandRequest(c.team, c.rules));
}
BENCHMARK(BM_OwnHand)->DenseRange(0, 7)->Unit(benchmark::kMicrosecond);

// The same with the two signs caught from the rivals of BM_AnalysisRivalSigns.
void BM_OwnHandRivalSigns(benchmark::State& state) {
    const Equipo& team = kRequests[static_cast<std::size_t>(state.range(0))];
    mus39::Request request = ownHandRequest(team);
    request.rivals = caughtSigns();
    ownHandAt(state, request);
}
BENCHMARK(BM_OwnHandRivalSigns)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

void BM_OwnHandSweep(benchmark::State& state) {
    const Equipo& team = kRequests[static_cast<std::size_t>(state.range(0))];
    const mus39::Request request = ownHandRequest(team);
    double checksum = 0.0;
    for (auto _ : state) {
        const auto values = engineOf(request).sweep();
        checksum = 0.0;
        for (const auto& v : values) {
            checksum += v.opening[1];
        }
        benchmark::DoNotOptimize(checksum);
    }
    state.counters["checksum"] = checksum;
}
BENCHMARK(BM_OwnHandSweep)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// The whole 8-reyes table derived: every deal of our eight cards analysed, then the entries from
// 39 down. The checksum is the sum of the derived entries.
void BM_MatchWinDerivation(benchmark::State& state) {
    const auto threads = static_cast<int>(state.range(0));
    state.SetLabel(threads == 0 ? std::to_string(std::thread::hardware_concurrency()) + " threads"
                                : std::to_string(threads) + " threads");
    double checksum = 0.0;
    for (auto _ : state) {
        const mus39::MatchWinColumns table = mus39::derivedTable(mus39::Reyes::kEight, threads);
        checksum = 0.0;
        for (std::size_t k = 0; k < table.mano.size(); ++k) {
            checksum += static_cast<double>(table.mano[k]) + table.postre[k];
        }
        benchmark::DoNotOptimize(checksum);
    }
    state.counters["checksum"] = checksum;
}
BENCHMARK(BM_MatchWinDerivation)
    ->Arg(0)
    ->Arg(2)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

// The explanation of one analysis already made: rankings, likelihoods and every deal walked again
// for the holdings that beat each bet. The checksum is the weight of the heaviest Mayor group.
void BM_Explain(benchmark::State& state) {
    const Equipo& team = kRequests[static_cast<std::size_t>(state.range(0))];
    const mus39::HandsAnalysis analysis = mus39::analyseHands(team);
    const mus39::DecisionValues values = mus39::decideAt(analysis, team.getTantos());
    double checksum = 0.0;
    for (auto _ : state) {
        const mus39::Explanation e = mus39::explain(analysis, values);
        checksum = e.beatenBy.mayor.empty() ? 0.0 : static_cast<double>(e.beatenBy.mayor[0].weight);
        benchmark::DoNotOptimize(checksum);
    }
    state.counters["checksum"] = checksum;
}
BENCHMARK(BM_Explain)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
