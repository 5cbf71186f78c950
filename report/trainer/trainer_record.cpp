// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "report/trainer/trainer_record.h"

#include <algorithm>
#include <utility>

namespace mus39 {
namespace {

bool costlier(const TrainerPick& a, const TrainerPick& b) {
    return a.cost > b.cost;
}

// A pick among the costliest, after every one that cost as much: the earlier of two equal costs
// stays first, and the cheapest goes when there are too many.
void keep(std::vector<TrainerPick>& worst, const TrainerPick& pick) {
    worst.insert(std::upper_bound(worst.begin(), worst.end(), pick, costlier), pick);
    if (worst.size() > kWorstKept) {
        worst.pop_back();
    }
}

}  // namespace

void keepCostliest(std::vector<TrainerPick>& picks) {
    std::vector<TrainerPick> kept;
    for (const TrainerPick& p : picks) {
        keep(kept, p);
    }
    picks = std::move(kept);
}

void addPick(TrainerBook& book, const TrainerPick& pick, bool best, bool dealOver) {
    TrainerRecord& r = book.record;
    const Verdict verdict = verdictOf(pick.cost);
    r.picks += 1;
    r.totalCost += pick.cost;
    r.verdicts[static_cast<std::size_t>(verdict)] += 1;
    r.streak = verdict == Verdict::kBuena ? r.streak + 1 : 0;
    r.bestStreak = std::max(r.bestStreak, r.streak);
    if (!best) {
        keep(r.worst, pick);
    }
    std::optional<TrainerSeries>& series = book.series;
    const bool running = series && series->deals < series->size;
    if (running) {
        series->picks.push_back(pick);
    }
    if (dealOver) {
        r.deals += 1;
        if (running) {
            series->deals += 1;
        }
    }
}

void nextDeal(TrainerBook& book, long long size) {
    if (!book.series || book.series->deals >= book.series->size) {
        book.series = TrainerSeries{size, 0, 1, {}};
    }
}

void dealShown(TrainerBook& book) {
    if (book.series && book.series->deals < book.series->size) {
        book.series->current = book.series->deals + 1;
    }
}

void resizeSeries(TrainerBook& book, long long size) {
    if (book.series) {
        book.series->size = size;
    }
}

void clearRecord(TrainerBook& book) {
    book.record = TrainerRecord{};
}

}  // namespace mus39
