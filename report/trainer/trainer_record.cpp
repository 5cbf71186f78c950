// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "report/trainer/trainer_record.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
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

// Keeps a player's trainer results: reads them from one line of text, adds picks to them, writes
// them back and turns them into JSON with figures, worst picks and the summary of a series. The
// caller holds the record and the series; nothing is stored here. Reading is lenient: a bad count
// or cost becomes 0 and a bad pick is dropped, so one damaged word does not lose the rest. The
// readers find fields by position, so recordText and seriesText must write them in the order
// readTrainerRecord and readTrainerSeries expect.
constexpr std::size_t kWorstShown = 10;
constexpr long long kMaxCount = 1000000000000LL;  // more than any reader will ever play

// Empty pieces are dropped, so doubled separators count as one: "a  b" gives two words. The
// results are views into the text, which must outlive them.
std::vector<std::string_view> words(std::string_view text, char separator) {
    std::vector<std::string_view> out;
    while (!text.empty()) {
        const std::size_t end = text.find(separator);
        if (end != 0) {
            out.push_back(text.substr(0, end));
        }
        if (end == std::string_view::npos) {
            break;
        }
        text.remove_prefix(end + 1);
    }
    return out;
}

std::optional<std::uint64_t> whole(std::string_view text) {
    // Thirteen digits are just enough for kMaxCount and far from overflowing 64 bits. A sign or a
    // blank makes the text invalid.
    if (text.empty() || text.size() > 13 ||
        text.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    std::uint64_t v = 0;
    for (const char c : text) {
        v = v * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return v;
}

long long count(std::string_view text) {
    const std::optional<std::uint64_t> v = whole(text);
    // Thirteen digits can still exceed kMaxCount, hence the second test. A number too large
    // becomes 0 and is not cut down to the limit.
    return v && *v <= static_cast<std::uint64_t>(kMaxCount) ? static_cast<long long>(*v) : 0;
}

// A cost as JavaScript writes a number: 2.0015390862999305, 0, 1e-7.
double costPoints(std::string_view text) {
    // The allowed characters shut out forms strtod would otherwise accept, such as "inf", "nan",
    // hexadecimal and leading blanks.
    if (text.empty() || text.size() > 40 ||
        text.find_first_not_of("0123456789.e+-") != std::string_view::npos) {
        return 0.0;
    }
    // strtod needs a terminated string, which a view into a longer line does not give.
    const std::string copy(text);
    char* end = nullptr;
    const double v = std::strtod(copy.c_str(), &end);
    // The whole text must have been read: "1.2.3" stops after "1.2" and so counts as 0. Overflow
    // to infinity and negative numbers become 0 too.
    return end == copy.c_str() + copy.size() && std::isfinite(v) && v > 0.0 ? v : 0.0;
}

std::optional<TrainerPick> pickOf(std::string_view text) {
    const std::vector<std::string_view> parts = words(text, ',');
    // Four parts are a pick of the two-hand mode; a fifth marks table mode.
    // "123,pares,bet,0.5,mesa" is seed 123 at Pares, a bet costing 0.5, at the table without
    // caught signs.
    if (parts.size() != 4 && !(parts.size() == 5 && (parts[4] == "mesa" || parts[4] == "senas"))) {
        return std::nullopt;
    }
    const std::optional<std::uint64_t> seed = whole(parts[0]);
    // The seed must fit in 32 bits, or the cast below would silently turn it into another deal.
    if (!seed || *seed > 0xFFFFFFFFULL) {
        return std::nullopt;
    }
    TrainerPick p;
    p.seed = static_cast<std::uint32_t>(*seed);
    if (parts[1] == "opening") {
        p.stage = TrainerStage::kOpening;
    } else if (parts[1] == "pares") {
        p.stage = TrainerStage::kPares;
    } else if (parts[1] == "juego") {
        p.stage = TrainerStage::kJuego;
    } else {
        return std::nullopt;
    }
    const std::string_view c = parts[2];
    // Each stage has its own choices, so "bet" at the opening or "mayor" at Pares rejects the
    // whole pick.
    const bool known = p.stage == TrainerStage::kOpening
                           ? (c == "mayor" || c == "esperar" || c == "pequena")
                           : (c == "bet" || c == "wait");
    if (!known) {
        return std::nullopt;
    }
    p.choice = std::string(c);
    p.cost = costPoints(parts[3]);
    p.table = parts.size() == 5;
    p.caughtSigns = p.table && parts[4] == "senas";
    return p;
}

std::vector<TrainerPick> picksFrom(const std::vector<std::string_view>& w, std::size_t from) {
    std::vector<TrainerPick> picks;
    for (std::size_t i = from; i < w.size(); ++i) {
        if (const auto p = pickOf(w[i])) {
            picks.push_back(*p);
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
    // The pick stores just "bet", so whether that was Juego or the Punto is worked out again from
    // the cards dealt. The round passed in must therefore be the one of the pick's seed.
    const TeamHolds team = teamHolds(ourTeamNumbers(round.ourCards()));
    return text(l, juegoLanceMessage(juegoLance(team, round.combinedSituation())));
}

std::string capitalised(std::string_view word) {
    std::string s(word);
    // Handles plain a to z; a word starting with any other character is returned unchanged.
    if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') {
        s[0] = static_cast<char>(s[0] - 'a' + 'A');
    }
    return s;
}

// This order must match the enumeration's numbers: the summary writes its headings in this order
// but its counts by the verdict's number.
constexpr std::array<Verdict, 4> kVerdicts{Verdict::kBuena, Verdict::kDudosa, Verdict::kMala,
                                           Verdict::kMuyMala};

std::string meanCost(double total, long long picks, Language l) {
    // Without picks there is no mean, and the division below must not be reached.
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
        // A pick holds no cards; its round is dealt again from the seed.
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
    // An empty stage stands for all of them, which is how the last row gets its totals.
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
    // Counts over the picks in the order they were played: buena, buena, mala, buena gives 2. The
    // run crosses from one stage or deal to the next.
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

TrainerRecord readTrainerRecord(std::string_view text) {
    const std::vector<std::string_view> w = words(text, ' ');
    // A missing word reads as empty text, which becomes 0, so a short or empty line still gives a
    // complete record.
    const auto at = [&](std::size_t i) { return i < w.size() ? w[i] : std::string_view(); };
    TrainerRecord r;
    r.deals = count(at(0));
    r.picks = count(at(1));
    r.totalCost = costPoints(at(2));
    r.streak = count(at(3));
    r.bestStreak = count(at(4));
    for (std::size_t v = 0; v < r.verdicts.size(); ++v) {
        r.verdicts[v] = count(at(5 + v));
    }
    // Five figures and four verdict counts come first, so the picks start at word 9. Another
    // figure or verdict would move this.
    r.worst = picksFrom(w, 9);
    return r;
}

std::optional<TrainerSeries> readTrainerSeries(std::string_view text) {
    const std::vector<std::string_view> w = words(text, ' ');
    // Empty text means no series, as seriesText writes it.
    if (w.empty()) {
        return std::nullopt;
    }
    const auto at = [&](std::size_t i) { return i < w.size() ? w[i] : std::string_view(); };
    return TrainerSeries{count(at(0)), count(at(1)), count(at(2)), picksFrom(w, 3)};
}

// Words separated by blanks, or by commas within a pick.
void put(std::string& out, std::string_view word, char separator = ' ') {
    if (!out.empty()) {
        out += separator;
    }
    out += word;
}

std::string pickText(const TrainerPick& p) {
    const char* stage = p.stage == TrainerStage::kPares   ? "pares"
                        : p.stage == TrainerStage::kJuego ? "juego"
                                                          : "opening";
    std::string text;
    // The cost needs a decimal point: a comma would split the pick into one part too many when it
    // is read back.
    for (const std::string& word :
         {std::to_string(p.seed), std::string(stage), p.choice, formatShortest(p.cost, '.')}) {
        put(text, word, ',');
    }
    if (p.table) {
        put(text, p.caughtSigns ? "senas" : "mesa", ',');
    }
    return text;
}

std::string recordText(const TrainerRecord& r) {
    std::string text;
    for (const std::string& word :
         {std::to_string(r.deals), std::to_string(r.picks), formatShortest(r.totalCost, '.'),
          std::to_string(r.streak), std::to_string(r.bestStreak)}) {
        put(text, word);
    }
    for (const long long v : r.verdicts) {
        put(text, std::to_string(v));
    }
    for (const TrainerPick& p : r.worst) {
        put(text, pickText(p));
    }
    return text;
}

std::string seriesText(const std::optional<TrainerSeries>& series) {
    if (!series) {
        return {};
    }
    std::string text;
    for (const long long n : {series->size, series->deals, series->current}) {
        put(text, std::to_string(n));
    }
    for (const TrainerPick& p : series->picks) {
        put(text, pickText(p));
    }
    return text;
}

void addPick(TrainerRecord& r, std::optional<TrainerSeries>& series, const TrainerPick& pick,
             bool best, bool dealOver) {
    const Verdict verdict = verdictOf(pick.cost);
    r.picks += 1;
    r.totalCost += pick.cost;
    r.verdicts[static_cast<std::size_t>(verdict)] += 1;
    r.streak = verdict == Verdict::kBuena ? r.streak + 1 : 0;
    r.bestStreak = std::max(r.bestStreak, r.streak);
    // What keeps a pick out of the worst list is being best, not its verdict, so a buena pick that
    // was not best can enter.
    if (!best) {
        r.worst.push_back(pick);
        // The sort is stable and the new pick comes last, so among equal costs the older ones stay
        // ahead. With ten picks kept, a new one that only equals the lowest cost is cut again.
        std::stable_sort(
            r.worst.begin(), r.worst.end(),
            [](const TrainerPick& a, const TrainerPick& b) { return a.cost > b.cost; });
        r.worst.resize(std::min(r.worst.size(), kWorstShown));
    }
    // Decided before the deal is counted. In a series of 20 with 19 played, the last deal's pick
    // is still stored, then deals becomes 20 and later picks stay out. All picks of a deal must
    // thus arrive no later than the one marked dealOver.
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

void nextDeal(std::optional<TrainerSeries>& series, long long size) {
    // Replaces a missing or finished series with a new one at its first deal; a series still
    // running is left alone, its size included.
    if (!series || series->deals >= series->size) {
        series = TrainerSeries{size, 0, 1, {}};
    }
}

void dealShown(std::optional<TrainerSeries>& series) {
    if (series && series->deals < series->size) {
        // Set from the deals finished and not counted up, so showing the same deal twice changes
        // nothing.
        series->current = series->deals + 1;
    }
}

void resizeSeries(std::optional<TrainerSeries>& series, long long size) {
    if (series) {
        // Played deals are kept. Cutting the size to 10 after 12 deals finishes the series, and
        // raising it above 12 lets it go on.
        series->size = size;
    }
}

Json trainerRecordJson(const TrainerRecord& record, const std::optional<TrainerSeries>& series,
                       Language l) {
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

    // Sorted and cut again on a copy, since a record read from text may list its picks in any
    // order and number.
    std::vector<TrainerPick> worst = record.worst;
    std::stable_sort(worst.begin(), worst.end(),
                     [](const TrainerPick& a, const TrainerPick& b) { return a.cost > b.cost; });
    worst.resize(std::min(worst.size(), kWorstShown));

    Json s = nullptr;
    if (series) {
        // A series of size 0 is not reported as done, although its deals already reach its size.
        const bool done = series->size > 0 && series->deals >= series->size;
        // The current deal is capped at the size, so a series shortened while it runs shows 10 of
        // 10 and not 12 of 10.
        s = {{"progress", say(l, Msg::kTrSeriesProgress,
                              {std::to_string(std::min(series->current, series->size)),
                               std::to_string(series->size)})},
             {"done", done},
             {"summary", done ? summaryJson(series->picks, series->deals, l) : Json(nullptr)}};
    }
    return {{"figures", figures}, {"worst", worstJson(worst, l)}, {"series", s}};
}

}  // namespace mus39
