/*
 * Turns the trainer's stored state into a JSON object of finished texts and links for the page.
 * The readers come first: number(), count(), member() and pickOf() replace or drop what has the
 * wrong shape, so the writers after them work on plain values. trainerRecordJson() drives both,
 * passing the costliest picks to worstJson() and a finished series to summaryJson(). A pick's
 * verdict is worked out again from its cost, while the record's verdict counts are shown as
 * stored.
 */
#include "report/trainer_record.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "report/numbers.h"
#include "report/share_address.h"
#include "report/trainer_json.h"
#include "report/wording.h"
#include "solver/our_team.h"
#include "solver/trainer.h"

namespace mus39 {
namespace {

constexpr std::uint32_t kMaxSeed = 0xFFFFFFFFU;

// What the page stored, read defensively: it comes from the browser's storage.
double number(const Json& j, const char* key) {
    if (!j.is_object()) {
        return 0.0;
    }
    const auto found = j.find(key);
    if (found == j.end() || !found->is_number()) {
        return 0.0;
    }
    const double v = found->get<double>();
    // An infinite value would make every total and mean built on it infinite too, so it counts as
    // zero.
    return std::isfinite(v) ? v : 0.0;
}

long long count(const Json& j, const char* key) {
    const double v = number(j, key);
    // The bounds come before the cast, since converting a double that long long cannot hold is
    // undefined. Fractions are cut: 7.9 gives 7, while -3 and 1e15 give 0.
    return v > 0.0 && v < 1e15 ? static_cast<long long>(v) : 0;
}

// Returns a reference to one lasting null when there is nothing to find, so calls can be chained
// without checks. Otherwise the reference points into j and lives only as long as j does.
const Json& member(const Json& j, const char* key) {
    static const Json kNull;
    if (!j.is_object()) {
        return kNull;
    }
    const auto found = j.find(key);
    return found == j.end() ? kNull : *found;
}

struct Pick {
    std::uint32_t seed = 0;
    TrainerStage stage = TrainerStage::kOpening;
    std::string choice;
    double cost = 0.0;
};

std::optional<Pick> pickOf(const Json& j) {
    const Json& seed = member(j, "seed");
    const Json& stage = member(j, "stage");
    const Json& choice = member(j, "choice");
    // The type is tested before the value is read, and the range while it still has 64 bits: cut
    // to 32 bits first, 4294967296 would pass as seed 0.
    if (!seed.is_number_unsigned() || seed.get<std::uint64_t>() > kMaxSeed || !stage.is_string() ||
        !choice.is_string()) {
        return std::nullopt;
    }
    Pick p;
    p.seed = static_cast<std::uint32_t>(seed.get<std::uint64_t>());
    const std::string s = stage.get<std::string>();
    if (s == "opening") {
        p.stage = TrainerStage::kOpening;
    } else if (s == "pares") {
        p.stage = TrainerStage::kPares;
    } else if (s == "juego") {
        p.stage = TrainerStage::kJuego;
    } else {
        return std::nullopt;
    }
    p.choice = choice.get<std::string>();
    // A choice must belong to its stage, so "bet" at the opening drops the pick. choiceName()
    // relies on this when it tells the choices apart.
    const bool opening = p.stage == TrainerStage::kOpening;
    const bool known = opening
                           ? (p.choice == "mayor" || p.choice == "esperar" || p.choice == "pequena")
                           : (p.choice == "bet" || p.choice == "wait");
    if (!known) {
        return std::nullopt;
    }
    p.cost = std::max(0.0, number(j, "cost"));
    return p;
}

// Keeps the stored order, which the run of good picks in summaryJson() depends on.
std::vector<Pick> picksOf(const Json& list) {
    std::vector<Pick> picks;
    if (list.is_array()) {
        for (const Json& j : list) {
            if (const auto p = pickOf(j)) {
                picks.push_back(*p);
            }
        }
    }
    return picks;
}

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
std::string_view choiceName(const Pick& p, const TrainerRound& round, Language l) {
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
    // Only a bet at Juego is left here. Its name depends on the cards and the situation, which is
    // why the round is a parameter.
    const TeamHolds team = teamHolds(ourTeamNumbers(round.ourCards()));
    return text(l, juegoLanceMessage(juegoLance(team, round.combinedSituation())));
}

// Changes only a first letter from a to z; a word that starts with any other byte, such as an
// accented letter in UTF-8, comes back as it was.
std::string capitalised(std::string_view word) {
    std::string s(word);
    if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') {
        s[0] = static_cast<char>(s[0] - 'a' + 'A');
    }
    return s;
}

// The order of the verdicts in the figures and in the summary's head. The summary's counts are
// indexed by the enum's own values instead, so those must run from 0 to 3 in this same order.
constexpr std::array<Verdict, 4> kVerdicts{Verdict::kBuena, Verdict::kDudosa, Verdict::kMala,
                                           Verdict::kMuyMala};

std::string meanCost(double total, long long picks, Language l) {
    // Avoids dividing by zero. Otherwise 7.5 points over 3 picks give a mean of 2.5.
    if (picks == 0) {
        return std::string(text(l, Msg::kNoValue));
    }
    return say(l, Msg::kPoints,
               {formatFixed(total / static_cast<double>(picks), 1, decimalSeparator(l))});
}

Json worstJson(const std::vector<Pick>& worst, Language l) {
    const NumberStyle style = styleOf(l);
    Json list = Json::array();
    for (const Pick& p : worst) {
        // A stored pick carries only the seed, so the round is dealt again to recover its cards,
        // score and position. Old picks are described rightly only while a seed keeps giving the
        // same round.
        const TrainerRound round = dealRound(p.seed);
        const OurCards cards = round.ourCards();
        const ShareRequest request{cards.player1(), cards.player2(), round.score, round.position};
        list.push_back(
            {{"text", say(l, Msg::kTrWorstEntry,
                          {std::to_string(p.seed), stageName(p.stage, l), choiceName(p, round, l),
                           say(l, Msg::kPoints, {costFigure(p.cost, style)}),
                           verdictName(verdictOf(p.cost), l)})},
             {"replay", "#entrenador/" + std::to_string(p.seed)},
             {"analysis", shareAddress(request)}});
    }
    return list;
}

Json summaryJson(const std::vector<Pick>& picks, long long deals, Language l) {
    Json head = Json::array({text(l, Msg::kTrSummaryStage), text(l, Msg::kTrPicks)});
    for (const Verdict v : kVerdicts) {
        head.push_back(capitalised(verdictName(v, l)));
    }
    head.push_back(text(l, Msg::kTrMeanCost));
    Json rows = Json::array();
    // Adds one row of seven cells, matching the head: name, picks, four verdicts and mean. Without
    // a stage it takes in all the picks.
    const auto row = [&](std::string_view name, const std::optional<TrainerStage>& stage) {
        std::array<long long, 4> byVerdict{};
        long long n = 0;
        double total = 0.0;
        for (const Pick& p : picks) {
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
    for (const Pick& p : picks) {
        // Runs cross from one stage to the next. Buena, buena, mala, buena takes the run through
        // 1, 2, 0, 1 and leaves the best at 2.
        run = verdictOf(p.cost) == Verdict::kBuena ? run + 1 : 0;
        best = std::max(best, run);
    }
    return {{"title", say(l, Msg::kTrSummaryTitle, {std::to_string(deals)})},
            {"head", head},
            {"rows", rows},
            {"streak", {{"term", text(l, Msg::kTrBestStreak)}, {"value", std::to_string(best)}}}};
}

}  // namespace

Json trainerRecordJson(const Json& state, Language l) {
    const Json& record = member(state, "record");
    const Json& verdicts = member(record, "verdicts");
    Json figures = Json::array();
    const auto add = [&](std::string term, std::string value) {
        figures.push_back({{"term", std::move(term)}, {"value", std::move(value)}});
    };
    const long long picks = count(record, "picks");
    add(std::string(text(l, Msg::kTrRounds)), std::to_string(count(record, "deals")));
    add(std::string(text(l, Msg::kTrPicks)), std::to_string(picks));
    for (const Verdict v : kVerdicts) {
        add(capitalised(verdictName(v, l)), std::to_string(count(verdicts, verdictKey(v))));
    }
    add(std::string(text(l, Msg::kTrMeanCost)),
        meanCost(std::max(0.0, number(record, "totalCost")), picks, l));
    add(std::string(text(l, Msg::kTrStreak)), std::to_string(count(record, "streak")));
    add(std::string(text(l, Msg::kTrBestStreak)), std::to_string(count(record, "bestStreak")));

    std::vector<Pick> worst = picksOf(member(record, "worst"));
    // Sorting comes before the cut, so that the cut loses the cheapest picks. Those of equal cost
    // stay in stored order.
    std::stable_sort(worst.begin(), worst.end(),
                     [](const Pick& a, const Pick& b) { return a.cost > b.cost; });
    constexpr std::size_t kWorstShown = 10;
    // The minimum keeps resize() from padding a short list with empty picks: 14 become 10, but 3
    // stay 3.
    worst.resize(std::min(worst.size(), kWorstShown));

    Json series = nullptr;
    const Json& s = member(state, "series");
    if (s.is_object()) {
        const long long size = count(s, "size");
        const long long deals = count(s, "deals");
        // An unreadable size reads as zero, and without the first test 0 deals of 0 would count as
        // a finished series.
        const bool done = size > 0 && deals >= size;
        // The progress never shows a deal beyond the size: 11 of 10 is written as 10 of 10. The
        // summary stays null until the series is done.
        series = {
            {"progress",
             say(l, Msg::kTrSeriesProgress,
                 {std::to_string(std::min(count(s, "current"), size)), std::to_string(size)})},
            {"done", done},
            {"summary", done ? summaryJson(picksOf(member(s, "picks")), deals, l) : Json(nullptr)}};
    }
    return {{"figures", figures}, {"worst", worstJson(worst, l)}, {"series", series}};
}

}  // namespace mus39
