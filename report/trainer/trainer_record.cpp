// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "report/trainer/trainer_record.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace mus39 {
namespace {

// Keeps the player's running record of graded picks. addPick is the way in: a deal met for the
// first time goes to countPick, which updates totals, streaks, the costliest picks and the running
// series, while a deal already played goes to reviewPick and leaves those alone. What tells them
// apart is record.playing, the deal in progress, and record.played, which must stay sorted by
// dealBefore. nextDeal opens a series when none is running, and dealShown resets the deal in
// progress.
bool costlier(const TrainerPick& a, const TrainerPick& b) {
    return a.cost > b.cost;
}

// A pick among the costliest, after every one that cost as much: the earlier of two equal costs
// stays first, and the cheapest goes when there are too many.
void keep(std::vector<TrainerPick>& worst, const TrainerPick& pick) {
    // With costs 5, 3, 3, 1 a new 3 goes in after the second 3. The list must already run from
    // dear to cheap.
    worst.insert(std::upper_bound(worst.begin(), worst.end(), pick, costlier), pick);
    if (worst.size() > kWorstKept) {
        worst.pop_back();
    }
}

void tally(CostTally& t, double cost) {
    t.picks += 1;
    t.cost += cost;
}

std::size_t stageIndex(TrainerStage stage) {
    return stage == TrainerStage::kPares ? 1 : stage == TrainerStage::kJuego ? 2 : 0;
}

void countPick(TrainerBook& book, const TrainerPick& pick, bool best, bool dealOver) {
    TrainerRecord& r = book.record;
    const Verdict verdict = verdictOf(pick.cost);
    r.picks += 1;
    r.totalCost += pick.cost;
    r.verdicts[static_cast<std::size_t>(verdict)] += 1;
    // Any verdict but Buena breaks the streak; bestStreak keeps the longest.
    r.streak = verdict == Verdict::kBuena ? r.streak + 1 : 0;
    r.bestStreak = std::max(r.bestStreak, r.streak);
    tally(r.byStage[stageIndex(pick.stage)], pick.cost);
    tally(r.byScore[scoreBand(pick.score)], pick.cost);
    tally(r.byPosition[pick.position == Position::kMano ? 0 : 1], pick.cost);
    if (!best) {
        keep(r.worst, pick);
    }
    // A different test from the one above: a pick that is not best but still Buena can enter the
    // worst list, yet is not set for review.
    if (verdict != Verdict::kBuena) {
        keep(r.review.pending, pick);
    }
    std::optional<TrainerSeries>& series = book.series;
    // Taken before the deal is counted, so the last pick of a series still belongs to it.
    const bool running = series && series->deals < series->size;
    if (running) {
        series->picks.push_back(pick);
    }
    if (dealOver) {
        r.deals += 1;
        // From now on the same deal is found among those played and counts as review.
        r.playing.reset();
        if (running) {
            series->deals += 1;
        }
    }
}

void reviewPick(TrainerReview& review, const TrainerPick& pick, bool best, bool dealOver) {
    review.picks += 1;
    if (best) {
        // Matched by deal and stage, not by cost. A best answer to something not pending raises
        // picks but not right.
        const auto answered =
            std::find_if(review.pending.begin(), review.pending.end(), [&](const TrainerPick& p) {
                return dealOf(p) == dealOf(pick) && p.stage == pick.stage;
            });
        if (answered != review.pending.end()) {
            review.pending.erase(answered);
            review.right += 1;
        }
    }
    if (dealOver) {
        review.deals += 1;
    }
}

}  // namespace

// Compares field by field, seed first. Changing the order would invalidate lists already sorted
// with it.
bool dealBefore(const TrainerDeal& a, const TrainerDeal& b) {
    const auto key = [](const TrainerDeal& d) {
        return std::tuple(d.seed, d.table, d.caughtSigns, static_cast<int>(d.rules.reyes),
                          static_cast<int>(d.rules.to));
    };
    return key(a) < key(b);
}

TrainerDeal dealOf(const TrainerPick& p) {
    return {p.seed, p.table, p.caughtSigns, p.rules};
}

// Cost per ten picks: a cost of 6 over 4 picks gives 15. NaN marks no picks.
double errorRate(const CostTally& t) {
    return t.picks == 0 ? std::nan("") : 10.0 * t.cost / static_cast<double>(t.picks);
}

// A rate equal to a bound stays in the level below it. NaN compares false and gives 0.
std::size_t levelOf(double rate) {
    std::size_t level = 0;
    while (level < kLevelUpTo.size() && rate > kLevelUpTo[level]) {
        ++level;
    }
    return level;
}

// The last threshold reached wins, so they must ascend; a score below the first gives band 0.
std::size_t scoreBand(int score) {
    std::size_t band = 0;
    for (std::size_t b = 0; b < kScoreBandFrom.size(); ++b) {
        if (score >= kScoreBandFrom[b]) {
            band = b;
        }
    }
    return band;
}

void keepCostliest(std::vector<TrainerPick>& picks) {
    std::vector<TrainerPick> kept;
    for (const TrainerPick& p : picks) {
        keep(kept, p);
    }
    picks = std::move(kept);
}

bool playedBefore(const TrainerRecord& r, const TrainerDeal& deal) {
    return std::binary_search(r.played.begin(), r.played.end(), deal, dealBefore);
}

void addPick(TrainerBook& book, const TrainerPick& pick, bool best, bool dealOver) {
    TrainerRecord& r = book.record;
    const TrainerDeal deal = dealOf(pick);
    // Tested before the played list, which holds this deal from its first pick on; otherwise its
    // later stages would count as review.
    if (!(r.playing && *r.playing == deal)) {
        if (playedBefore(r, deal)) {
            reviewPick(r.review, pick, best, dealOver);
            return;
        }
        r.played.insert(std::upper_bound(r.played.begin(), r.played.end(), deal, dealBefore), deal);
        r.playing = deal;
    }
    countPick(book, pick, best, dealOver);
}

void nextDeal(TrainerBook& book, long long size) {
    if (!book.series || book.series->deals >= book.series->size) {
        book.series = TrainerSeries{size, 0, 1, {}};
    }
}

// A deal left halfway and shown again is therefore review. With 3 deals done, current becomes 4.
void dealShown(TrainerBook& book) {
    book.record.playing.reset();
    if (book.series && book.series->deals < book.series->size) {
        book.series->current = book.series->deals + 1;
    }
}

// A size no greater than the deals done ends the series.
void resizeSeries(TrainerBook& book, long long size) {
    if (book.series) {
        book.series->size = size;
    }
}

// The series is left as it is.
void clearRecord(TrainerBook& book) {
    book.record = TrainerRecord{};
}

}  // namespace mus39
