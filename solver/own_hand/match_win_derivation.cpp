// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "solver/own_hand/match_win_derivation.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "cards/baraja.h"
#include "cards/dealing.h"
#include "cards/hand_table.h"
#include "cards/lances.h"
#include "cards/partner_hands.h"
#include "solver/choices.h"
#include "solver/decision.h"
#include "solver/exact_share.h"
#include "solver/own_hand/partner_tallies.h"

namespace mus39 {
namespace {

__extension__ typedef unsigned __int128 Wide;  // NOLINT(modernize-use-using)

// Every value is a share n / d with d below 2^30, so it is 0 or at least 2^-30, and its double
// has no bit below 2^-83: a whole number of 2^-90.
constexpr int kValueFractionBits = 90;

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

std::uint32_t narrow(Weight w) {
    if (w < 0 || w > std::numeric_limits<std::uint32_t>::max()) {
        throw std::logic_error("a deal's tally beyond 32 bits");
    }
    return static_cast<std::uint32_t>(w);
}

// A rival tantos cell of a deal, [Pares situation][tantos][Juego situation], as one index.
constexpr int kTantosRows = kMaxRivalTantos + 1;
constexpr int kTantosCells = 4 * kTantosRows * 4;
static_assert(kTantosCells <= 256);

// What the score-dependent step reads of one deal: its weight, its wins, whether our team holds
// pares and juego (all the decision chain reads of our hands), and its rival tantos cells that
// hold any deal (about 56 of the 176), whose sums are the situation weights.
struct DealRecord {
    std::int64_t weight = 0;  // ways of our first hand x ways of our second
    std::uint32_t total = 0;  // the rival deals
    std::uint32_t winsMayor = 0;
    std::uint32_t winsPequena = 0;
    std::array<std::uint32_t, 4> paresWins{};
    std::array<std::uint32_t, 16> juegoWins{};
    std::uint32_t firstCell = 0;  // into the block's cells
    std::uint8_t cellCount = 0;
    bool pares = false;
    bool juego = false;
};

// The deals of one first hand in one position, and their cells side by side.
struct Block {
    std::vector<DealRecord> deals;
    std::vector<std::uint32_t> cellWeights;
    std::vector<std::uint8_t> cells;
};

// A sum of whole numbers of 2^-90 below 2^192, exact.
struct ExactSum {
    Wide low = 0;
    std::uint64_t high = 0;

    void add(Wide x) {
        low += x;
        high += low < x ? 1 : 0;
    }
    void add(const ExactSum& other) {
        add(other.low);
        high += other.high;
    }
};

// value x 2^90 as a whole number; throws when the value has bits below 2^-90.
Wide scaledValue(double value) {
    if (!(value >= 0.0 && value <= 1.0)) {
        throw std::logic_error("an opening value outside [0, 1]");
    }
    if (value == 0.0) {
        return 0;
    }
    int exponent = 0;
    const double fraction = std::frexp(value, &exponent);
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int shift = kValueFractionBits + exponent - 53;
    if (shift < 0) {
        if ((significand & ((std::uint64_t{1} << -shift) - 1)) != 0) {
            throw std::logic_error("an opening value below the exact mean's resolution");
        }
        return Wide{significand >> -shift};
    }
    return Wide{significand} << shift;
}

// sum / (weight x 2^90) rounded to the nearest float, ties to even.
float roundedMean(const ExactSum& sum, std::int64_t weight) {
    if (weight <= 0) {
        throw std::logic_error("a mean over no deal");
    }
    const auto d = static_cast<std::uint64_t>(weight);
    // Long division by 64-bit limbs: high, then the two halves of low.
    const std::array<std::uint64_t, 3> limbs{sum.high, static_cast<std::uint64_t>(sum.low >> 64),
                                             static_cast<std::uint64_t>(sum.low)};
    Wide remainder = 0;
    std::array<std::uint64_t, 3> q{};
    for (std::size_t i = 0; i < limbs.size(); ++i) {
        const Wide current = (remainder << 64) | limbs[i];
        q[i] = static_cast<std::uint64_t>(current / d);
        remainder = current % d;
    }
    if (q[0] != 0) {
        throw std::logic_error("a mean above 1");
    }
    const Wide quotient = (Wide{q[1]} << 64) | q[2];
    const bool sticky = remainder != 0;
    if (quotient == 0) {
        if (sticky) {
            throw std::logic_error("a mean below the exact mean's resolution");
        }
        return 0.0f;
    }
    const auto high = static_cast<std::uint64_t>(quotient >> 64);
    const int bits = high != 0 ? 64 + std::bit_width(high)
                               : std::bit_width(static_cast<std::uint64_t>(quotient));
    constexpr int kFloatBits = std::numeric_limits<float>::digits;
    if (bits <= kFloatBits + 1) {
        throw std::logic_error("a mean below the exact mean's resolution");
    }
    const int dropped = bits - kFloatBits;
    const Wide unit = Wide{1} << dropped;
    const Wide rest = quotient & (unit - 1);
    const Wide half = unit >> 1;
    auto kept = static_cast<std::uint64_t>(quotient >> dropped);
    if (rest > half || (rest == half && (sticky || (kept & 1) != 0))) {
        ++kept;  // at most 2^24, still exact in a float
    }
    return std::ldexp(static_cast<float>(kept), dropped - kValueFractionBits);
}

Block analyseFirstHand(Reyes reyes, Position position, std::size_t first, DealScores scores) {
    const Hand& mine = allHands(reyes)[first].cards;
    const std::int64_t ways1 = waysToDeal(mine, Baraja(reyes).counts());
    const PartnerHands partners = partnerHands(mine, {}, reyes);
    const std::vector<PartnerClassTallies> deals =
        scores == DealScores::kEvery ? tallyPartnerClasses(mine, 1, position, partners)
                                     : tallyPartnerMayorAndPequena(mine, 1, position, partners);
    Block block;
    block.deals.reserve(deals.size());
    for (const PartnerClassTallies& deal : deals) {
        const RivalDealTallies& t = deal.tallies;
        DealRecord r;
        r.weight = ways1 * deal.partner.weight;
        r.total = narrow(t.totalWeight);
        r.winsMayor = narrow(t.winsMayor);
        r.winsPequena = narrow(t.winsPequena);
        for (std::size_t p = 0; p < 4; ++p) {
            r.paresWins[p] = narrow(t.paresWins[p]);
        }
        for (std::size_t c = 0; c < 16; ++c) {
            r.juegoWins[c] = narrow(t.juegoWins[c]);
        }
        const TeamHolds holds = teamHolds(deal.ours);
        r.pares = holds.pares;
        r.juego = holds.juego;
        r.firstCell = static_cast<std::uint32_t>(block.cells.size());
        Weight total = 0;
        for (std::size_t p = 0; p < 4; ++p) {
            for (std::size_t i = 0; i < at(kTantosRows); ++i) {
                for (std::size_t j = 0; j < 4; ++j) {
                    const Weight w = t.rivalTantosWeight[p][i][j];
                    if (w != 0) {
                        block.cellWeights.push_back(narrow(w));
                        block.cells.push_back(
                            static_cast<std::uint8_t>((p * kTantosRows + i) * 4 + j));
                        total += w;
                    }
                }
            }
        }
        r.cellCount = static_cast<std::uint8_t>(block.cells.size() - r.firstCell);
        if (scores == DealScores::kEvery && total != t.totalWeight) {
            throw std::logic_error("rival tantos cells that do not add up to the deals");
        }
        block.deals.push_back(r);
    }
    block.cellWeights.shrink_to_fit();
    block.cells.shrink_to_fit();
    return block;
}

// Runs work(i) for every i below count on the threads, each i once; the first exception stops
// the work and is thrown again here once every thread has stopped.
template <typename Work>
void onThreads(int count, int threads, Work&& work) {
    std::atomic<int> next{0};
    std::mutex mutex;
    std::exception_ptr failure;
    const auto run = [&] {
        for (int i = next++; i < count; i = next++) {
            try {
                work(i);
            } catch (...) {
                const std::lock_guard lock(mutex);
                if (!failure) {
                    failure = std::current_exception();
                }
                next = count;
            }
        }
    };
    {
        std::vector<std::jthread> workers;
        for (int t = 1; t < std::min(threads, count); ++t) {
            workers.emplace_back(run);
        }
        run();
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

int threadCount(int threads) {
    if (threads > 0) {
        return threads;
    }
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

// The tallies of one deal as the decision chain reads them, filled in from its record.
struct Scratch {
    RivalDealTallies tallies;
    OurTeamNumbers ours;

    void fill(const DealRecord& r, const Block& block) {
        RivalDealTallies& t = tallies;
        t.totalWeight = r.total;
        t.winsMayor = r.winsMayor;
        t.winsPequena = r.winsPequena;
        t.paresCaseWeight = {};
        t.juegoCaseWeight = {};
        for (std::size_t p = 0; p < 4; ++p) {
            t.paresWins[p] = r.paresWins[p];
        }
        for (std::size_t c = 0; c < 16; ++c) {
            t.juegoWins[c] = r.juegoWins[c];
        }
        for (std::uint32_t k = r.firstCell; k < r.firstCell + r.cellCount; ++k) {
            const std::size_t cell = block.cells[k];
            const Weight w = block.cellWeights[k];
            const std::size_t j = cell % 4;
            const std::size_t i = cell / 4 % at(kTantosRows);
            const std::size_t p = cell / 4 / at(kTantosRows);
            t.rivalTantosWeight[p][i][j] = w;
            t.juegoCaseWeight[4 * p + j] += w;
            t.paresCaseWeight[p] += w;
        }
        // Our hands' numbers as the decision chain reads them: only whether one holds each lance.
        ours.valuePares1 = r.pares ? kParesThreshold : 0;
        ours.valuePares2 = 0;
        ours.valueJuego1 = r.juego ? kJuegoThreshold : 0;
        ours.valueJuego2 = 0;
        ours.lancesHeld = static_cast<int>(r.pares) + static_cast<int>(r.juego);
    }

    // Back to all zeros in the cells the record set.
    void clear(const DealRecord& r, const Block& block) {
        for (std::uint32_t k = r.firstCell; k < r.firstCell + r.cellCount; ++k) {
            const std::size_t cell = block.cells[k];
            tallies.rivalTantosWeight[cell / 4 / at(kTantosRows)][cell / 4 % at(kTantosRows)]
                                     [cell % 4] = 0;
        }
    }
};

// The deal's best opening value at the score, by the rules of decision.h and choices.h: the
// offered openings' weights share the deal's total as their denominator, so the best value is the
// share of the largest offered weight (shareOf rounds the exact quotient, and so keeps its order).
double bestOpening(const Scratch& s, const MatchWinTable& table, int score) {
    const RivalDealTallies& t = s.tallies;
    const Offer offer = offeredDecisions(score);
    Weight best = 0;
    if (offer.offers(Opening::kMayor)) {
        best = std::max(best, t.winsMayor);
    }
    if (offer.offers(Opening::kPequena)) {
        best = std::max(best, t.winsPequena);
    }
    if (offer.offers(Opening::kEsperar)) {
        const OurTeamNumbers& o = s.ours;
        std::array<Weight, 16> juegoWait{};
        computeJuegoWait(o.lancesHeld, score, t.rivalTantosWeight, juegoWait, table);
        std::array<Weight, 4> paresWait{};
        computeParesWait(o.valueJuego1, o.valueJuego2, o.valuePares1, o.valuePares2, juegoWait,
                         t.rivalTantosWeight, t.juegoWins, t.paresCaseWeight, paresWait,
                         t.juegoCaseWeight, score);
        best = std::max(best, static_cast<Weight>(computeEsperar(o.valuePares1, o.valuePares2,
                                                                 t.paresWins, paresWait)));
    }
    return shareOf(best, t.totalWeight);
}

}  // namespace

struct EveryDeal::Kept {
    Reyes reyes = Reyes::kEight;
    DealScores scores = DealScores::kEvery;
    std::array<std::vector<Block>, 2> byPosition;  // [0] our team mano, [1] postre
    std::int64_t dealCount = 0;
    std::int64_t totalWeight = 0;
};

Reyes EveryDeal::reyes() const {
    return kept_->reyes;
}
DealScores EveryDeal::scores() const {
    return kept_->scores;
}
std::int64_t EveryDeal::dealCount() const {
    return kept_->dealCount;
}
std::int64_t EveryDeal::totalWeight() const {
    return kept_->totalWeight;
}

EveryDeal analyseEveryDeal(Reyes reyes, int threads, const DerivationProgress& progress,
                           DealScores scores) {
    auto kept = std::make_shared<EveryDeal::Kept>();
    kept->reyes = reyes;
    kept->scores = scores;
    const int hands = handCount(reyes);
    const int total = 2 * hands;
    for (auto& blocks : kept->byPosition) {
        blocks.resize(at(hands));
    }
    // The work runs on its own threads while this one reports its progress.
    std::mutex mutex;
    std::condition_variable changed;
    int done = 0;
    bool finished = false;
    std::exception_ptr failure;
    {
        std::jthread work([&] {
            try {
                onThreads(total, threadCount(threads), [&](int task) {
                    const Position position = task < hands ? Position::kMano : Position::kPostre;
                    kept->byPosition[at(task / hands)][at(task % hands)] =
                        analyseFirstHand(reyes, position, at(task % hands), scores);
                    const std::lock_guard lock(mutex);
                    ++done;
                    changed.notify_one();
                });
            } catch (...) {
                failure = std::current_exception();
            }
            const std::lock_guard lock(mutex);
            finished = true;
            changed.notify_one();
        });
        int reported = 0;
        std::unique_lock lock(mutex);
        while (!finished || reported != done) {
            changed.wait(lock, [&] { return finished || done != reported; });
            if (done != reported) {
                reported = done;
                if (progress) {
                    lock.unlock();
                    progress(reported, total);
                    lock.lock();
                }
            }
        }
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
    for (const Block& block : kept->byPosition[0]) {
        kept->dealCount += static_cast<std::int64_t>(block.deals.size());
        for (const DealRecord& r : block.deals) {
            kept->totalWeight += r.weight;
        }
    }
    return EveryDeal(std::move(kept));
}

float derivedEntry(const EveryDeal& deals, const MatchWinColumns& table, Position column, int score,
                   int threads) {
    if (score < 0 || score >= kMatchWinScores) {
        throw std::invalid_argument("rival score " + std::to_string(score) + " is outside 0..39");
    }
    if (deals.scores() == DealScores::kOnly38And39 && score < 38) {
        throw std::invalid_argument("deals analysed for the openings at 38 and 39 alone");
    }
    // The Postre column comes from the deals with our team mano, reading the Mano column.
    const Position ours = column == Position::kPostre ? Position::kMano : Position::kPostre;
    const MatchWinTable read = matchWinTable(table, ours);
    const std::vector<Block>& blocks = deals.kept().byPosition[ours == Position::kMano ? 0 : 1];
    std::vector<ExactSum> sums(blocks.size());
    onThreads(static_cast<int>(blocks.size()), threadCount(threads), [&](int b) {
        const Block& block = blocks[at(b)];
        Scratch scratch;
        ExactSum sum;
        for (const DealRecord& r : block.deals) {
            scratch.fill(r, block);
            const Wide value = scaledValue(bestOpening(scratch, read, score));
            sum.add(value * static_cast<std::uint64_t>(r.weight));
            scratch.clear(r, block);
        }
        sums[at(b)] = sum;
    });
    ExactSum all;
    for (const ExactSum& s : sums) {
        all.add(s);
    }
    return roundedMean(all, deals.totalWeight());
}

MatchWinColumns appliedOnce(const EveryDeal& deals, const MatchWinColumns& table, int threads,
                            const DerivationProgress& progress) {
    MatchWinColumns derived;
    int done = 0;
    for (int score = 0; score < kMatchWinScores; ++score) {
        for (const Position column : {Position::kMano, Position::kPostre}) {
            derived.of(column)[at(score)] = derivedEntry(deals, table, column, score, threads);
            if (progress) {
                progress(++done, 2 * kMatchWinScores);
            }
        }
    }
    return derived;
}

MatchWinColumns derivedTable(const EveryDeal& deals, int threads,
                             const DerivationProgress& progress) {
    MatchWinColumns table;  // entries not yet derived stay 0, and none is read before it is
    int done = 0;
    for (int score = kMatchWinScores - 1; score >= 0; --score) {
        for (const Position column : {Position::kMano, Position::kPostre}) {
            table.of(column)[at(score)] = derivedEntry(deals, table, column, score, threads);
            if (progress) {
                progress(++done, 2 * kMatchWinScores);
            }
        }
    }
    return table;
}

MatchWinColumns derivedTable(Reyes reyes, int threads, const DerivationProgress& progress) {
    return derivedTable(analyseEveryDeal(reyes, threads, progress), threads);
}

}  // namespace mus39
