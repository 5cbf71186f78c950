// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "report/trainer/trainer_record.h"
#include "report/trainer/trainer_record_json.h"
#include "report/trainer/trainer_storage.h"
#include "solver/trainer/trainer.h"

namespace mus39 {
namespace {

TrainerPick pickCosting(double cost, std::uint32_t seed) {
    return {.seed = seed, .stage = TrainerStage::kOpening, .choice = "mayor", .cost = cost};
}

// The costliest picks, kept in order as they come, are those a sort of every pick made would
// give: costliest first, the earlier of two equal costs first, ten at most. Costs repeat on
// purpose.
TEST(TrainerRecord, CostliestPicksInOrderAsTheyCome) {
    std::uint64_t state = 39;
    const auto next = [&] {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::uint32_t>(state >> 33);
    };
    for (int trial = 0; trial < 50; ++trial) {
        TrainerBook book;
        std::vector<TrainerPick> all;
        const int picks = static_cast<int>(next() % 40);
        for (int i = 0; i < picks; ++i) {
            const TrainerPick p = pickCosting(static_cast<double>(next() % 8) / 4.0, next());
            const bool best = p.cost == 0.0;
            addPick(book, p, best, false);
            if (!best) {
                all.push_back(p);
            }
        }
        std::stable_sort(all.begin(), all.end(), [](const TrainerPick& a, const TrainerPick& b) {
            return a.cost > b.cost;
        });
        all.resize(std::min<std::size_t>(all.size(), kWorstKept));
        EXPECT_EQ(book.record.worst, all) << trial;
        std::vector<TrainerPick> again = book.record.worst;
        keepCostliest(again);
        EXPECT_EQ(again, book.record.worst) << trial;
    }
}

// The record's figures and its run of good picks; the series counts while it runs and a new one
// starts only when it is over.
TEST(TrainerRecord, Rules) {
    TrainerBook book;
    nextDeal(book, 2);
    ASSERT_TRUE(book.series);
    EXPECT_EQ(book.series->current, 1);
    addPick(book, pickCosting(0.0, 1), true, false);
    addPick(book, pickCosting(0.3, 1), false, true);  // buena, ends the deal
    EXPECT_EQ(book.record.streak, 2);
    addPick(book, pickCosting(3.0, 2), false, true);  // mala
    EXPECT_EQ(book.record.streak, 0);
    EXPECT_EQ(book.record.bestStreak, 2);
    EXPECT_EQ(book.record.verdicts, (std::array<long long, 4>{2, 0, 1, 0}));
    EXPECT_EQ(book.record.deals, 2);
    EXPECT_EQ(book.series->deals, 2);
    nextDeal(book, 5);
    addPick(book, pickCosting(1.0, 3), false, true);
    EXPECT_EQ(book.series->size, 5);
    EXPECT_EQ(book.series->picks.size(), 1u);
    dealShown(book);
    EXPECT_EQ(book.series->current, 2);
    nextDeal(book, 10);  // still running: the same series
    EXPECT_EQ(book.series->size, 5);
    resizeSeries(book, 10);
    EXPECT_EQ(book.series->size, 10);
    clearRecord(book);
    EXPECT_EQ(book.record, TrainerRecord{});
    EXPECT_EQ(book.series->picks.size(), 1u);
}

// Kept as JSON, read back the same, every bit of every cost; the earlier text reads the same
// record.
TEST(TrainerStorage, KeptAndReadBack) {
    TrainerBook book;
    nextDeal(book, 5);
    addPick(book, pickCosting(2.0015390862999305, 20), false, false);
    TrainerPick table = pickCosting(0.1 + 0.2, 4294967295U);
    table.stage = TrainerStage::kJuego;
    table.choice = "bet";
    table.table = true;
    table.caughtSigns = true;
    addPick(book, table, false, true);
    EXPECT_EQ(readStoredJson(Json::parse(storedJson(book))), book);
    EXPECT_EQ(readEarlierText("0 2 2.3015390862999305 0 0 0 1 1 0 "
                              "20,opening,mayor,2.0015390862999305 "
                              "4294967295,juego,bet,0.30000000000000004,senas",
                              "5 1 1 20,opening,mayor,2.0015390862999305 "
                              "4294967295,juego,bet,0.30000000000000004,senas")
                  .record.worst,
              book.record.worst);
    EXPECT_FALSE(readStoredJson(Json::parse("not json", nullptr, false)));
    EXPECT_FALSE(readStoredJson(Json::parse("[1, 2]")));
    EXPECT_FALSE(readStoredJson(nullptr));
    // Picks that cannot be read are left out, counts that cannot count as zero.
    const auto odd =
        readStoredJson(Json::parse(R"({"record": {"deals": 3, "picks": -1, "totalCost": "x",
        "verdicts": [1, 2.5, null], "worst": [{"seed": 1, "stage": "pares", "choice": "mayor"},
        {"seed": 4294967296, "stage": "opening", "choice": "mayor"},
        {"seed": 2, "stage": "juego", "choice": "wait", "cost": -4}]}, "series": null})"));
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->record.deals, 3);
    EXPECT_EQ(odd->record.picks, 0);
    EXPECT_EQ(odd->record.totalCost, 0.0);
    EXPECT_EQ(odd->record.verdicts, (std::array<long long, 4>{1, 0, 0, 0}));
    ASSERT_EQ(odd->record.worst.size(), 1u);
    EXPECT_EQ(odd->record.worst[0].seed, 2u);
    EXPECT_EQ(odd->record.worst[0].cost, 0.0);
    EXPECT_FALSE(odd->series);
}

// No series yet: none is written out.
TEST(TrainerRecordJson, NoSeries) {
    const Json j = trainerRecordJson(TrainerBook{}, Language::kEnglish);
    EXPECT_TRUE(j["series"].is_null());
    EXPECT_TRUE(j["worst"].empty());
    EXPECT_EQ(j["figures"][0]["value"], "0");
}

}  // namespace
}  // namespace mus39
