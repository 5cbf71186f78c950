// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "report/page/address.h"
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
    // The earlier text kept no rules, score or position: a pick of the standard game, where its
    // seed deals it.
    std::vector<TrainerPick> placed = book.record.worst;
    for (TrainerPick& p : placed) {
        const TrainerRound round = dealRound(p.seed);
        p.score = round.score;
        p.position = round.position;
    }
    EXPECT_EQ(readEarlierText("0 2 2.3015390862999305 0 0 0 1 1 0 "
                              "20,opening,mayor,2.0015390862999305 "
                              "4294967295,juego,bet,0.30000000000000004,senas",
                              "5 1 1 20,opening,mayor,2.0015390862999305 "
                              "4294967295,juego,bet,0.30000000000000004,senas")
                  .record.worst,
              placed);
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

// Every deck and match and every mode a deal is played in is kept and read back as it was: a
// deal of one is never read as another's.
TEST(TrainerStorage, EveryRulesAndModeReadBack) {
    struct Mode {
        bool table;
        bool caughtSigns;
    };
    std::uint32_t seed = 100;
    for (const Reyes reyes : {Reyes::kEight, Reyes::kFour}) {
        for (const MatchTo to : {MatchTo::k40, MatchTo::k35, MatchTo::k30}) {
            for (const Mode mode : {Mode{false, false}, Mode{true, false}, Mode{true, true}}) {
                const Rules rules{reyes, to};
                SCOPED_TRACE(testing::Message()
                             << reyesCount(reyes) << " reyes, to " << matchPoints(to) << ", table "
                             << mode.table << ", signs " << mode.caughtSigns);
                TrainerBook book;
                const TrainerRound round = dealRound(seed, rules);
                TrainerPick pick = pickCosting(3.0, seed++);
                pick.table = mode.table;
                pick.caughtSigns = mode.caughtSigns;
                pick.rules = rules;
                pick.score = round.score;
                pick.position = round.position;
                addPick(book, pick, false, true);
                const std::optional<TrainerBook> read =
                    readStoredJson(Json::parse(storedJson(book)));
                ASSERT_TRUE(read);
                EXPECT_EQ(*read, book);
                ASSERT_EQ(read->record.worst.size(), 1u);
                EXPECT_EQ(read->record.worst[0].rules, rules);
                EXPECT_TRUE(playedBefore(read->record, dealOf(pick)));
            }
        }
    }
}

// A run of good picks starts again after one that is not good: good, bad, good is a best run of
// one, in the record and in the series' summary.
TEST(TrainerRecord, BestStreakStartsAgainAfterAPickThatIsNotGood) {
    TrainerBook book;
    nextDeal(book, 5);
    for (const auto& [seed, cost] : {std::pair{1U, 0.0}, std::pair{2U, 3.0}, std::pair{3U, 0.2}}) {
        dealShown(book);
        addPick(book, pickCosting(cost, seed), cost == 0.0, true);
    }
    EXPECT_EQ(book.record.streak, 1);
    EXPECT_EQ(book.record.bestStreak, 1);
    nextDeal(book, 5);
    for (const std::uint32_t seed : {4U, 5U}) {
        dealShown(book);
        addPick(book, pickCosting(2.5, seed), false, true);
    }
    const Json summary = trainerRecordJson(book, Language::kSpanish)["series"]["summary"];
    EXPECT_EQ(summary["streak"]["term"], "Mejor racha de buenas");
    EXPECT_EQ(summary["streak"]["value"], "1");
}

// The record keeps the costliest picks: a pick costing 9 on a record of ten picks costing 3 is
// kept, first, and one of the 3s goes.
TEST(TrainerRecord, KeepsTheCostliestPicks) {
    TrainerBook book;
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        addPick(book, pickCosting(3.0, seed), false, true);
    }
    addPick(book, pickCosting(9.0, 11), false, true);
    ASSERT_EQ(book.record.worst.size(), kWorstKept);
    EXPECT_EQ(book.record.worst.front().cost, 9.0);
    EXPECT_EQ(book.record.worst.front().seed, 11U);
    EXPECT_EQ(book.record.worst.back().cost, 3.0);
    EXPECT_EQ(book.record.worst.back().seed, 9U);  // the tenth 3 went
    addPick(book, pickCosting(1.0, 12), false, true);
    EXPECT_EQ(book.record.worst.back().cost, 3.0);  // cheaper than every one kept: not kept
}

// A finished series counts no more picks: a pick on a finished series of 2 goes to the record
// only.
TEST(TrainerRecord, FinishedSeriesCountsNoMorePicks) {
    TrainerBook book;
    nextDeal(book, 2);
    addPick(book, pickCosting(0.0, 1), true, true);
    addPick(book, pickCosting(1.0, 2), false, true);
    ASSERT_EQ(book.series->deals, 2);
    addPick(book, pickCosting(4.0, 3), false, true);
    EXPECT_EQ(book.series->picks.size(), 2U);
    EXPECT_EQ(book.series->deals, 2);
    EXPECT_EQ(book.record.picks, 3);
    EXPECT_EQ(book.record.deals, 3);
}

// A deal counts once. Played through three times (as a reload of #entrenador/1 plays it), it is
// one deal in the record and the series, and the two replays count apart; a reload in the middle
// of a deal counts none of its picks again.
TEST(TrainerRecord, ADealPlayedAgainCountsApart) {
    TrainerBook book;
    nextDeal(book, 10);
    const auto play = [&](std::uint32_t seed) {
        dealShown(book);
        TrainerPick opening = pickCosting(0.0, seed);
        opening.choice = "esperar";
        addPick(book, opening, true, false);
        TrainerPick pares = pickCosting(2.5, seed);
        pares.stage = TrainerStage::kPares;
        pares.choice = "bet";
        addPick(book, pares, false, true);
    };
    for (int time = 0; time < 3; ++time) {
        play(1);
    }
    EXPECT_EQ(book.record.deals, 1);
    EXPECT_EQ(book.record.picks, 2);
    EXPECT_EQ(book.series->deals, 1);
    EXPECT_EQ(book.series->picks.size(), 2U);
    dealShown(book);
    EXPECT_EQ(book.series->current, 2);
    EXPECT_EQ(book.record.review.deals, 2);
    EXPECT_EQ(book.record.review.picks, 4);
    // The same seed in table mode, or under other rules, is another deal.
    TrainerPick table = pickCosting(0.0, 1);
    table.table = true;
    addPick(book, table, true, true);
    TrainerPick fourReyes = pickCosting(0.0, 1);
    fourReyes.rules.reyes = Reyes::kFour;
    dealShown(book);
    addPick(book, fourReyes, true, true);
    EXPECT_EQ(book.record.deals, 3);
    // Shown again after its first pick (a reload): what follows is a replay.
    dealShown(book);
    addPick(book, pickCosting(0.0, 7), true, false);
    dealShown(book);
    addPick(book, pickCosting(0.0, 7), true, false);
    EXPECT_EQ(book.record.picks, 5);
    EXPECT_EQ(book.record.review.picks, 5);
    // Kept and read back, the deals played stay played.
    const std::optional<TrainerBook> kept = readStoredJson(Json::parse(storedJson(book)));
    ASSERT_TRUE(kept);
    EXPECT_EQ(*kept, book);
}

// The Repaso: a pick worse than good waits there until its deal is played again and that stage
// answered with the best decision; a good pick never goes there.
TEST(TrainerRecord, ReviewUntilAnsweredRight) {
    TrainerBook book;
    addPick(book, pickCosting(0.4, 1), false, true);  // buena
    addPick(book, pickCosting(3.0, 2), false, true);  // mala
    addPick(book, pickCosting(6.0, 3), false, true);  // muy mala
    ASSERT_EQ(book.record.review.pending.size(), 2U);
    EXPECT_EQ(book.record.review.pending.front().seed, 3U);
    const Json first = trainerRecordJson(book, Language::kSpanish)["review"]["next"];
    EXPECT_EQ(first["address"], "#entrenador/3");
    EXPECT_EQ(first["text"], "Repasar: reparto 3, Salida");
    dealShown(book);
    addPick(book, pickCosting(6.0, 3), false, true);  // wrong again: still pending
    EXPECT_EQ(book.record.review.pending.size(), 2U);
    dealShown(book);
    addPick(book, pickCosting(0.0, 3), true, true);  // right
    ASSERT_EQ(book.record.review.pending.size(), 1U);
    EXPECT_EQ(book.record.review.pending.front().seed, 2U);
    EXPECT_EQ(book.record.review.right, 1);
    EXPECT_EQ(book.record.review.deals, 2);
    EXPECT_EQ(book.record.picks, 3);  // the record as it was
    EXPECT_EQ(book.record.deals, 3);
}

// The coach's error rate, against a record whose costs are known: the mean cost of a decision in
// thousandths of the match (10 for each percentage point), by stage, by the rivals' score and by
// position, each with its number of decisions and its level.
TEST(TrainerCoach, ErrorRateOfKnownCosts) {
    TrainerBook book;
    const auto pick = [&](std::uint32_t seed, TrainerStage stage, double cost, int score,
                          Position position) {
        TrainerPick p = pickCosting(cost, seed);
        p.stage = stage;
        p.choice = stage == TrainerStage::kOpening ? "mayor" : "bet";
        p.score = score;
        p.position = position;
        addPick(book, p, cost == 0.0, true);
    };
    pick(1, TrainerStage::kOpening, 1.0, 10, Position::kMano);
    pick(2, TrainerStage::kOpening, 0.2, 19, Position::kMano);
    pick(3, TrainerStage::kPares, 3.0, 33, Position::kPostre);
    const Json coach = trainerRecordJson(book, Language::kSpanish)["coach"];
    // (1.0 + 0.2 + 3.0) / 3 = 1.4 points a decision: 14.0 thousandths, up to 20 "irregular".
    EXPECT_EQ(coach["overall"], "En total: 14,0\u00a0‰ por decisión en 3 decisiones, irregular.");
    const Json& stages = coach["groups"][0]["rows"];
    EXPECT_EQ(stages[0], Json::parse(R"(["Salida", "6,0\u00a0‰", "2", "bueno"])"));
    EXPECT_EQ(stages[1], Json::parse(R"(["Pares", "30,0\u00a0‰", "1", "flojo"])"));
    EXPECT_EQ(stages[2], Json::parse(R"(["Juego", "—", "0", "—"])"));
    const Json& scores = coach["groups"][1]["rows"];
    EXPECT_EQ(scores[0], Json::parse(R"(["rival a 0–19", "6,0\u00a0‰", "2", "bueno"])"));
    EXPECT_EQ(scores[1][2], "0");
    EXPECT_EQ(scores[2], Json::parse(R"(["rival a 30–34", "30,0\u00a0‰", "1", "flojo"])"));
    EXPECT_EQ(scores[3][0], "rival a 35–37");
    const Json& positions = coach["groups"][2]["rows"];
    EXPECT_EQ(positions[0], Json::parse(R"(["mano", "6,0\u00a0‰", "2", "bueno"])"));
    EXPECT_EQ(positions[1], Json::parse(R"(["postre", "30,0\u00a0‰", "1", "flojo"])"));
    // A rate on a bound is of the better level.
    EXPECT_EQ(levelOf(2.0), 0U);
    EXPECT_EQ(levelOf(2.01), 1U);
    EXPECT_EQ(levelOf(20.0), 3U);
    EXPECT_EQ(levelOf(20.5), 4U);
    EXPECT_EQ(trainerRecordJson(TrainerBook{}, Language::kEnglish)["coach"]["overall"],
              "No decisions to rate yet.");
}

// Every link the record writes opens the round it came from: the replay's address reads back to
// the pick's seed, mode and rules, and the analysis's to the hands that seed deals under them.
TEST(TrainerRecordJson, LinksOpenTheirRound) {
    struct Case {
        bool table;
        bool caught;
        Rules rules;
        const char* replay;
    };
    const Case cases[] = {
        {false, false, kStandardRules, "#entrenador/77"},
        {true, false, kStandardRules, "#entrenador/mesa/77"},
        {true, true, kStandardRules, "#entrenador/mesa/senas/77"},
        {false, false, Rules{Reyes::kFour, MatchTo::k30}, nullptr},
        {true, true, Rules{Reyes::kFour, MatchTo::k35}, nullptr},
    };
    for (const Case& c : cases) {
        TrainerBook book;
        TrainerPick p = pickCosting(2.0, 77);
        p.table = c.table;
        p.caughtSigns = c.caught;
        p.rules = c.rules;
        addPick(book, p, false, true);
        const Json worst = trainerRecordJson(book, Language::kSpanish)["worst"][0];
        const std::string replay = worst["replay"].get<std::string>();
        if (c.replay != nullptr) {
            EXPECT_EQ(replay, c.replay);
        }
        const AddressReading replayed = readAddress(replay);
        const auto read = std::get_if<Request>(&replayed.result);
        ASSERT_TRUE(read) << replay;
        EXPECT_EQ(read->question, c.table ? Question::kTrainerTable : Question::kTrainer);
        EXPECT_EQ(read->seed, std::optional<std::uint32_t>(77));
        EXPECT_EQ(read->caughtSigns, c.caught);
        EXPECT_EQ(read->rules, c.rules) << replay;
        const AddressReading analysed = readAddress(worst["analysis"].get<std::string>());
        const auto analysis = std::get_if<Request>(&analysed.result);
        ASSERT_TRUE(analysis);
        const TrainerRound round = dealRound(77, c.rules);
        EXPECT_EQ(analysis->question, Question::kBothHands);
        EXPECT_EQ(analysis->player1, handValues(round.player1, c.rules.reyes));
        EXPECT_EQ(analysis->player2, handValues(round.player2, c.rules.reyes));
        EXPECT_EQ(analysis->position, round.position);
        EXPECT_EQ(analysis->score, playedScore(c.rules, round.score));
        EXPECT_EQ(analysis->rules, c.rules);
    }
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
