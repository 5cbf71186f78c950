// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "report/trainer/trainer_record_json.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "report/page/address.h"
#include "report/trainer/trainer_json.h"
#include "report/trainer/trainer_words.h"
#include "report/words/numbers.h"
#include "report/words/wording.h"
#include "solver/our_team.h"
#include "solver/trainer/trainer.h"

namespace mus39 {
namespace {

// Turns a TrainerBook into the JSON tree the page shows, with figures formatted and words chosen
// for the language asked for. trainerRecordJson is the entry: it writes the record's figures
// itself and hands the costliest picks, a finished series, the coach's tallies and the Repaso to
// helpers that each return one branch. The helpers share no state; the book is only read and the
// language is passed down. A pick carries no cards, so worstJson deals its round again from the
// seed and rules.
std::string_view stageName(TrainerStage stage, Language l) {
    switch (stage) {
        case TrainerStage::kPares:
            return text(l, Msg::kPares);
        case TrainerStage::kJuego:
            return text(l, Msg::kJuego);
        default:
            break;
    }
    return text(l, Msg::kTrStageOpening);
}

// The pick's name as the round offered it: the bet at Juego is the Punto where nobody held juego.
std::string_view choiceName(const TrainerPick& p, const TrainerRound& round, Language l) {
    // Opening and waiting keys are settled first, so what falls through is a bet, and there the
    // stage decides the name.
    if (p.choice == "mayor") {
        return openingName(Opening::kMayor, l);
    }
    if (p.choice == "pequena") {
        return openingName(Opening::kPequena, l);
    }
    if (p.choice == "esperar" || p.choice == "wait") {
        return text(l, Msg::kEsperar);
    }
    if (p.stage == TrainerStage::kPares) {
        return text(l, Msg::kPares);
    }
    // The name of this last bet depends on the cards, so the caller must pass the round dealt from
    // this pick's own seed and rules.
    const TeamHolds team = teamHolds(ourTeamNumbers(round.ourCards()));
    return text(l, juegoLanceMessage(juegoLance(team, round.combinedSituation())));
}

// Only a first letter from a to z is raised; an empty word, or one that starts with an accented
// letter, comes back unchanged.
std::string capitalised(std::string_view word) {
    std::string s(word);
    if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') {
        s[0] = static_cast<char>(s[0] - 'a' + 'A');
    }
    return s;
}

// This order is the order of the verdict rows. The counts are indexed by the enum's value instead,
// so rows can be reordered here without touching the tallies.
constexpr std::array<Verdict, 4> kVerdicts{Verdict::kBuena, Verdict::kDudosa, Verdict::kMala,
                                           Verdict::kMuyMala};

// The zero test keeps 0/0 from reaching the page as a NaN. Otherwise a total of 7.5 points over 3
// picks is shown as 2.5, with the language's decimal separator.
std::string meanCost(double total, long long picks, Language l) {
    if (picks == 0) {
        return std::string(text(l, Msg::kNoValue));
    }
    return withUnit(Msg::kPoints,
                    formatFixed(total / static_cast<double>(picks), 1, decimalSeparator(l)),
                    styleOf(l));
}

// A figure of the coach's: a rate in thousandths with one decimal, "4,3 ‰".
std::string rateText(double rate, Language l) {
    if (std::isnan(rate)) {
        return std::string(text(l, Msg::kNoValue));
    }
    return withUnit(Msg::kTrCoachPerMille, formatFixed(rate, 1, decimalSeparator(l)), styleOf(l));
}

// Four bounds make five levels, so there is one name more than bounds. A bound added to kLevelUpTo
// without a name here still compiles and leaves a zero Msg in the last place.
constexpr std::array<Msg, kLevelUpTo.size() + 1> kLevels{
    Msg::kTrLevel0, Msg::kTrLevel1, Msg::kTrLevel2, Msg::kTrLevel3, Msg::kTrLevel4};

// A rate of 4.3 is above the bound 2.0 but not above 5.0, so it takes the name at index 1.
std::string_view levelText(double rate, Language l) {
    return std::isnan(rate) ? text(l, Msg::kNoValue) : text(l, kLevels[levelOf(rate)]);
}

Json worstJson(const std::vector<TrainerPick>& worst, Language l) {
    const NumberStyle style = styleOf(l);
    Json list = Json::array();
    for (const TrainerPick& p : worst) {
        // The round is dealt anew for each pick, both to name a bet at Juego and to build the
        // analysis address. The verdict is likewise worked out again from the cost.
        const TrainerRound round = dealRound(p.seed, p.rules);
        list.push_back(
            {{"text", say(l, Msg::kTrWorstEntry,
                          {std::to_string(p.seed), stageName(p.stage, l), choiceName(p, round, l),
                           withUnit(Msg::kPoints, costFigure(p.cost, style), style),
                           verdictName(verdictOf(p.cost), l)})},
             {"replay", writeAddress(dealRequest(dealOf(p)))},
             {"analysis", twoHandAddress(round)}});
    }
    return list;
}

// The series by stage: a column for each stage and one for all, a row for each figure, so that
// a phone's width holds it.
Json summaryJson(const std::vector<TrainerPick>& picks, long long deals, Language l) {
    Json head = Json::array({text(l, Msg::kTrSummaryStage)});
    // The empty column stands for all stages together. A pick at Pares therefore counts twice: in
    // its own column and in the last.
    std::array<std::optional<TrainerStage>, 4> columns{TrainerStage::kOpening, TrainerStage::kPares,
                                                       TrainerStage::kJuego, std::nullopt};
    // Indexed by column, then by the Verdict's numeric value, so those values must stay within 0
    // to 3.
    std::array<std::array<long long, 4>, 4> byVerdict{};
    std::array<CostTally, 4> tallies{};
    for (std::size_t c = 0; c < columns.size(); ++c) {
        head.push_back(columns[c] ? stageName(*columns[c], l) : text(l, Msg::kTrSummaryAll));
        for (const TrainerPick& p : picks) {
            if (!columns[c] || p.stage == *columns[c]) {
                tallies[c].picks += 1;
                tallies[c].cost += p.cost;
                ++byVerdict[c][static_cast<std::size_t>(verdictOf(p.cost))];
            }
        }
    }
    Json rows = Json::array();
    // Calls cell once for each column, so a row has its name and four cells, matching the five
    // entries of the head.
    const auto row = [&](std::string_view name, auto cell) {
        Json r = Json::array({name});
        for (std::size_t c = 0; c < columns.size(); ++c) {
            r.push_back(cell(c));
        }
        rows.push_back(r);
    };
    row(text(l, Msg::kTrPicks), [&](std::size_t c) { return std::to_string(tallies[c].picks); });
    for (const Verdict v : kVerdicts) {
        row(capitalised(verdictName(v, l)), [&](std::size_t c) {
            return std::to_string(byVerdict[c][static_cast<std::size_t>(v)]);
        });
    }
    row(text(l, Msg::kTrMeanCost),
        [&](std::size_t c) { return meanCost(tallies[c].cost, tallies[c].picks, l); });
    row(text(l, Msg::kTrCoachHeadRate),
        [&](std::size_t c) { return rateText(errorRate(tallies[c]), l); });
    // The best run is counted from the series' own picks in the order they were made, apart from
    // the record's streak. Verdicts buena, buena, dudosa, buena give runs 1, 2, 0, 1 and a best of
    // 2.
    long long run = 0;
    long long best = 0;
    for (const TrainerPick& p : picks) {
        run = verdictOf(p.cost) == Verdict::kBuena ? run + 1 : 0;
        best = std::max(best, run);
    }
    return {{"title", say(l, Msg::kTrSummaryTitle, {std::to_string(deals)})},
            {"head", head},
            {"rows", rows},
            {"streak", {{"term", text(l, Msg::kTrBestStreak)}, {"value", std::to_string(best)}}}};
}

// The coach: the error rate over the record, by stage, by the rivals' score and by position.
Json coachJson(const TrainerRecord& r, Language l) {
    // The overall rate comes from the record's own count and total, not from adding up the
    // tallies. A record whose tallies are all zero still has an overall rate, while its groups
    // show the no-value text.
    const CostTally all{r.picks, r.totalCost};
    const double overall = errorRate(all);
    const Json head = Json::array({"", text(l, Msg::kTrCoachHeadRate), text(l, Msg::kTrPicks),
                                   text(l, Msg::kTrCoachHeadLevel)});
    const auto line = [&](std::string_view name, const CostTally& t) {
        const double rate = errorRate(t);
        return Json::array({name, rateText(rate, l), std::to_string(t.picks), levelText(rate, l)});
    };
    Json byStage = Json::array();
    for (std::size_t s = 0; s < r.byStage.size(); ++s) {
        // The cast needs the first three values of TrainerStage to follow byStage's order:
        // opening, Pares, Juego.
        byStage.push_back(line(stageName(static_cast<TrainerStage>(s), l), r.byStage[s]));
    }
    Json byScore = Json::array();
    for (std::size_t b = 0; b < r.byScore.size(); ++b) {
        // Bands are shown with both ends included, so each ends one below the next bound: 0 to 19,
        // 20 to 29, 30 to 34, and 35 to kTrainerMaxScore.
        const int to = b + 1 < kScoreBandFrom.size() ? kScoreBandFrom[b + 1] - 1 : kTrainerMaxScore;
        byScore.push_back(line(
            say(l, Msg::kTrCoachScoreBand, {std::to_string(kScoreBandFrom[b]), std::to_string(to)}),
            r.byScore[b]));
    }
    Json byPosition = Json::array();
    for (const Position p : {Position::kMano, Position::kPostre}) {
        // Mano is index 0 and postre index 1; the code that adds to byPosition must use the same
        // order.
        byPosition.push_back(line(positionWord(p, l), r.byPosition[p == Position::kMano ? 0 : 1]));
    }
    const auto group = [&](Msg title, Json rows) {
        return Json{{"title", text(l, title)}, {"head", head}, {"rows", std::move(rows)}};
    };
    // The bounds go through rateText so that the scale reads like the rates beside it. The message
    // below takes four of them by index, so a change in kLevelUpTo's length must reach that call
    // too.
    std::vector<std::string> bounds;
    for (const double b : kLevelUpTo) {
        bounds.push_back(rateText(b, l));
    }
    return {{"title", text(l, Msg::kTrCoachTitle)},
            {"help", text(l, Msg::kTrCoachHelp)},
            {"overall", r.picks == 0 ? std::string(text(l, Msg::kTrCoachNone))
                                     : say(l, Msg::kTrCoachOverall,
                                           {rateText(overall, l), std::to_string(r.picks),
                                            levelText(overall, l)})},
            {"groups", Json::array({group(Msg::kTrCoachByStage, byStage),
                                    group(Msg::kTrCoachByScore, byScore),
                                    group(Msg::kTrCoachByPosition, byPosition)})},
            {"scale", say(l, Msg::kTrCoachScale, {bounds[0], bounds[1], bounds[2], bounds[3]})}};
}

// The Repaso: what is still to be answered right, the next deal to play again, and what was
// played again.
Json reviewJson(const TrainerReview& review, Language l) {
    Json next = nullptr;
    if (!review.pending.empty()) {
        // Pending picks are kept costliest first, so the front is the costliest one still to
        // answer. With none pending, next stays null.
        const TrainerPick& p = review.pending.front();
        next = {
            {"text",
             say(l, Msg::kTrReviewNext,
                 {say(l, Msg::kTrReviewEntry, {std::to_string(p.seed), stageName(p.stage, l)})})},
            {"address", writeAddress(dealRequest(dealOf(p)))}};
    }
    Json figures = Json::array();
    const auto add = [&](Msg term, long long value) {
        figures.push_back({{"term", text(l, term)}, {"value", std::to_string(value)}});
    };
    add(Msg::kTrReviewPending, static_cast<long long>(review.pending.size()));
    add(Msg::kTrReviewDeals, review.deals);
    add(Msg::kTrReviewPicks, review.picks);
    add(Msg::kTrReviewRight, review.right);
    return {{"title", text(l, Msg::kTrReviewTitle)},
            {"help", text(l, Msg::kTrReviewHelp)},
            {"figures", figures},
            {"next", next}};
}

}  // namespace

// Copies all that identifies a deal: seed, mode, signs and rules. If one were dropped, the address
// would open another round, or the same round would be counted as a different deal.
Request dealRequest(const TrainerDeal& d) {
    Request r;
    r.question = d.table ? Question::kTrainerTable : Question::kTrainer;
    r.seed = d.seed;
    r.caughtSigns = d.caughtSigns;
    r.rules = d.rules;
    return r;
}

Json trainerRecordJson(const TrainerBook& book, Language l) {
    const TrainerRecord& record = book.record;
    const std::optional<TrainerSeries>& series = book.series;
    Json figures = Json::array();
    const auto add = [&](std::string_view term, std::string value) {
        figures.push_back({{"term", term}, {"value", std::move(value)}});
    };
    add(text(l, Msg::kTrRounds), std::to_string(record.deals));
    add(text(l, Msg::kTrPicks), std::to_string(record.picks));
    for (const Verdict v : kVerdicts) {
        add(capitalised(verdictName(v, l)),
            std::to_string(record.verdicts[static_cast<std::size_t>(v)]));
    }
    // The mean divides by the picks, not by the deals, since one deal can ask for several
    // decisions.
    add(text(l, Msg::kTrMeanCost), meanCost(record.totalCost, record.picks, l));
    add(text(l, Msg::kTrStreak), std::to_string(record.streak));
    add(text(l, Msg::kTrBestStreak), std::to_string(record.bestStreak));

    Json s = nullptr;
    if (series) {
        // The size must be above zero, or a series read from storage with size 0 would count as
        // finished at once, as 0 >= 0. The summary is built only when the series is done.
        const bool done = series->size > 0 && series->deals >= series->size;
        // The current deal is capped at the size, which the settings can lower during a series:
        // deal 8 of a series cut to 5 is shown as 5 of 5.
        s = {{"progress", say(l, Msg::kTrSeriesProgress,
                              {std::to_string(std::min(series->current, series->size)),
                               std::to_string(series->size)})},
             {"done", done},
             {"summary", done ? summaryJson(series->picks, series->deals, l) : Json(nullptr)}};
    }
    return {{"figures", figures},
            {"worst", worstJson(record.worst, l)},
            {"series", s},
            {"coach", coachJson(record, l)},
            {"review", reviewJson(record.review, l)}};
}

}  // namespace mus39
