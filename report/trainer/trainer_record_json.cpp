// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "report/trainer/trainer_record_json.h"

#include <algorithm>
#include <array>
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
    const TeamHolds team = teamHolds(ourTeamNumbers(round.ourCards()));
    return text(l, juegoLanceMessage(juegoLance(team, round.combinedSituation())));
}

std::string capitalised(std::string_view word) {
    std::string s(word);
    if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') {
        s[0] = static_cast<char>(s[0] - 'a' + 'A');
    }
    return s;
}

constexpr std::array<Verdict, 4> kVerdicts{Verdict::kBuena, Verdict::kDudosa, Verdict::kMala,
                                           Verdict::kMuyMala};

std::string meanCost(double total, long long picks, Language l) {
    if (picks == 0) {
        return std::string(text(l, Msg::kNoValue));
    }
    return withUnit(Msg::kPoints,
                    formatFixed(total / static_cast<double>(picks), 1, decimalSeparator(l)),
                    styleOf(l));
}

Json worstJson(const std::vector<TrainerPick>& worst, Language l) {
    const NumberStyle style = styleOf(l);
    Json list = Json::array();
    for (const TrainerPick& p : worst) {
        const TrainerRound round = dealRound(p.seed);
        Request replay;
        replay.question = p.table ? Question::kTrainerTable : Question::kTrainer;
        replay.seed = p.seed;
        replay.caughtSigns = p.caughtSigns;
        list.push_back(
            {{"text", say(l, Msg::kTrWorstEntry,
                          {std::to_string(p.seed), stageName(p.stage, l), choiceName(p, round, l),
                           withUnit(Msg::kPoints, costFigure(p.cost, style), style),
                           verdictName(verdictOf(p.cost), l)})},
             {"replay", writeAddress(replay)},
             {"analysis", twoHandAddress(round)}});
    }
    return list;
}

Json summaryJson(const std::vector<TrainerPick>& picks, long long deals, Language l) {
    Json head = Json::array({text(l, Msg::kTrSummaryStage), text(l, Msg::kTrPicks)});
    for (const Verdict v : kVerdicts) {
        head.push_back(capitalised(verdictName(v, l)));
    }
    head.push_back(text(l, Msg::kTrMeanCost));
    Json rows = Json::array();
    const auto row = [&](std::string_view name, const std::optional<TrainerStage>& stage) {
        std::array<long long, 4> byVerdict{};
        long long n = 0;
        double total = 0.0;
        for (const TrainerPick& p : picks) {
            if (!stage || p.stage == *stage) {
                ++n;
                total += p.cost;
                ++byVerdict[static_cast<std::size_t>(verdictOf(p.cost))];
            }
        }
        Json r = Json::array({name, std::to_string(n)});
        for (const long long v : byVerdict) {
            r.push_back(std::to_string(v));
        }
        r.push_back(meanCost(total, n, l));
        rows.push_back(r);
    };
    for (const TrainerStage s :
         {TrainerStage::kOpening, TrainerStage::kPares, TrainerStage::kJuego}) {
        row(stageName(s, l), s);
    }
    row(text(l, Msg::kTrSummaryAll), std::nullopt);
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

}  // namespace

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
    add(text(l, Msg::kTrMeanCost), meanCost(record.totalCost, record.picks, l));
    add(text(l, Msg::kTrStreak), std::to_string(record.streak));
    add(text(l, Msg::kTrBestStreak), std::to_string(record.bestStreak));

    Json s = nullptr;
    if (series) {
        const bool done = series->size > 0 && series->deals >= series->size;
        s = {{"progress", say(l, Msg::kTrSeriesProgress,
                              {std::to_string(std::min(series->current, series->size)),
                               std::to_string(series->size)})},
             {"done", done},
             {"summary", done ? summaryJson(series->picks, series->deals, l) : Json(nullptr)}};
    }
    return {{"figures", figures}, {"worst", worstJson(record.worst, l)}, {"series", s}};
}

}  // namespace mus39
