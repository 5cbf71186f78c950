// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "report/trainer/trainer_storage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "solver/trainer/trainer.h"

namespace mus39 {
namespace {

// Writes a TrainerBook as JSON, reads it back, and also reads an earlier form kept as two texts.
// Values are checked one by one: a bad count or cost becomes 0 and a bad pick or deal is dropped,
// so the rest of the book survives. Both readers then restore the order the record relies on, with
// the costliest picks first and the played deals sorted without repeats. A key written by
// storedJson must be read under the same name by readStoredJson.
constexpr long long kMaxCount = 1000000000000LL;  // more than any reader will ever play

// The only place where stage keys are spelled; stageNamed inverts it by trying each stage, so the
// two cannot drift apart. Any stage other than Pares and Juego is written as "opening".
const char* stageKey(TrainerStage stage) {
    switch (stage) {
        case TrainerStage::kPares:
            return "pares";
        case TrainerStage::kJuego:
            return "juego";
        default:
            break;
    }
    return "opening";
}

std::optional<TrainerStage> stageNamed(std::string_view key) {
    for (const TrainerStage s :
         {TrainerStage::kOpening, TrainerStage::kPares, TrainerStage::kJuego}) {
        if (key == stageKey(s)) {
            return s;
        }
    }
    return std::nullopt;
}

// The opening and the later stages have separate keys, so "mayor" at Pares or "bet" at the opening
// is turned down.
bool choiceOf(TrainerStage stage, std::string_view c) {
    return stage == TrainerStage::kOpening ? (c == "mayor" || c == "esperar" || c == "pequena")
                                           : (c == "bet" || c == "wait");
}

// NaN, infinity and negative numbers all become 0, so that one bad cost cannot spoil a total or
// the order of the costliest picks.
double costOrZero(double v) {
    return std::isfinite(v) && v > 0.0 ? v : 0.0;
}

// The rules of a deal as kept: the deck's reyes (8 or 4) and the match's length (40, 35 or 30);
// anything else, or nothing, is the standard game.
Rules rulesOf(long long reyes, long long to) {
    // Each field is judged alone: 4 reyes with a length of 99 gives four reyes and the standard
    // length.
    Rules r;
    if (reyes == 4) {
        r.reyes = Reyes::kFour;
    }
    if (to == 35 || to == 30) {
        r.to = to == 35 ? MatchTo::k35 : MatchTo::k30;
    }
    return r;
}

// Where a pick's deal was played, for a pick kept without it: as its seed deals it.
void placeOf(TrainerPick& p) {
    // Deals from the seed and the rules, so both must be set in the pick before this is called.
    const TrainerRound round = dealRound(p.seed, p.rules);
    p.score = round.score;
    p.position = round.position;
}

void sortPlayed(std::vector<TrainerDeal>& played) {
    // std::unique drops only neighbours, so the sort must come first to bring equal deals
    // together: seeds 7, 3, 7 under the same mode and rules become 3, 7.
    std::sort(played.begin(), played.end(), dealBefore);
    played.erase(std::unique(played.begin(), played.end()), played.end());
}

// The deals of the picks a record kept: played, whatever else it forgot.
std::vector<TrainerDeal> dealsOf(const std::vector<TrainerPick>& picks) {
    std::vector<TrainerDeal> deals;
    for (const TrainerPick& p : picks) {
        deals.push_back(dealOf(p));
    }
    // Several picks can come from one deal; sorting also reduces them to a single entry.
    sortPlayed(deals);
    return deals;
}

// ---- JSON ----

long long countValue(const Json& v) {
    if (!v.is_number_unsigned()) {
        return 0;  // a negative count, a fraction, or no number
    }
    const auto n = v.get<std::uint64_t>();
    // Compared as unsigned before the cast, so a huge number cannot turn negative. A count above
    // the limit becomes 0, not the limit.
    return n <= static_cast<std::uint64_t>(kMaxCount) ? static_cast<long long>(n) : 0;
}

long long countOf(const Json& j, const char* key) {
    return j.is_object() && j.contains(key) ? countValue(j[key]) : 0;
}

double costIn(const Json& j, const char* key) {
    return j.contains(key) && j[key].is_number() ? costOrZero(j[key].get<double>()) : 0.0;
}

std::optional<TrainerPick> pickIn(const Json& j) {
    // Types are tested before any value is taken. The seed is compared in 64 bits before it is
    // narrowed, since 4294967296 would otherwise become seed 0, a different deal.
    if (!j.is_object() || !j.contains("seed") || !j["seed"].is_number_unsigned() ||
        j["seed"].get<std::uint64_t>() > 0xFFFFFFFFULL || !j.contains("stage") ||
        !j["stage"].is_string() || !j.contains("choice") || !j["choice"].is_string()) {
        return std::nullopt;
    }
    const std::optional<TrainerStage> stage = stageNamed(j["stage"].get<std::string>());
    const std::string choice = j["choice"].get<std::string>();
    if (!stage || !choiceOf(*stage, choice)) {
        return std::nullopt;
    }
    const auto flag = [&](const char* key) {
        return j.contains(key) && j[key].is_boolean() && j[key].get<bool>();
    };
    TrainerPick p;
    p.seed = static_cast<std::uint32_t>(j["seed"].get<std::uint64_t>());
    p.stage = *stage;
    p.choice = choice;
    p.cost = costIn(j, "cost");
    p.table = flag("table");
    // Signs exist only within table mode, so the flag is ignored without it.
    p.caughtSigns = p.table && flag("caughtSigns");
    p.rules = rulesOf(countOf(j, "reyes"), countOf(j, "to"));
    const long long score = countOf(j, "score");
    // Score and position are taken together or not at all. If either is absent, or the score is
    // out of range, both come from dealing the seed again, which is why the rules are read above.
    const bool placed = j.contains("score") && j.contains("position") &&
                        j["position"].is_string() && score <= kTrainerMaxScore + 10 &&
                        (j["position"] == "mano" || j["position"] == "postre");
    if (placed) {
        p.score = static_cast<int>(score);
        p.position = j["position"] == "mano" ? Position::kMano : Position::kPostre;
    } else {
        placeOf(p);
    }
    return p;
}

// Items that cannot be read are skipped and the rest keep their order, which matters for a series'
// run of good picks.
std::vector<TrainerPick> picksIn(const Json& j, const char* key) {
    std::vector<TrainerPick> picks;
    if (j.is_object() && j.contains(key) && j[key].is_array()) {
        for (const Json& item : j[key]) {
            if (const auto p = pickIn(item)) {
                picks.push_back(*p);
            }
        }
    }
    return picks;
}

// Stages, positions and rules are written as words and plain numbers, not as enum values, so
// reordering an enum does not change what stored picks mean.
Json pickJson(const TrainerPick& p) {
    return {{"seed", p.seed},
            {"stage", stageKey(p.stage)},
            {"choice", p.choice},
            {"cost", p.cost},
            {"table", p.table},
            {"caughtSigns", p.caughtSigns},
            {"reyes", reyesCount(p.rules.reyes)},
            {"to", matchPoints(p.rules.to)},
            {"score", p.score},
            {"position", p.position == Position::kMano ? "mano" : "postre"}};
}

// A deal as kept: [seed, mode (0 both hands, 1 table mode, 2 with the rivals' signs), reyes, to].
Json dealJson(const TrainerDeal& d) {
    // Signs are tested before table mode, because mode 2 stands for both. Seed 7 in table mode
    // with 4 reyes and a match to 35 is kept as [7, 1, 4, 35].
    return Json::array({d.seed,
                        d.caughtSigns ? 2
                        : d.table     ? 1
                                      : 0,
                        reyesCount(d.rules.reyes), matchPoints(d.rules.to)});
}

std::optional<TrainerDeal> dealIn(const Json& j) {
    if (!j.is_array() || j.size() != 4 || !j[0].is_number_unsigned() ||
        j[0].get<std::uint64_t>() > 0xFFFFFFFFULL) {
        return std::nullopt;
    }
    // An unreadable mode counts as 0, both hands. Mode 2 sets both flags, while any other mode
    // from 1 up sets table mode alone.
    const long long mode = countValue(j[1]);
    return TrainerDeal{static_cast<std::uint32_t>(j[0].get<std::uint64_t>()), mode >= 1, mode == 2,
                       rulesOf(countValue(j[2]), countValue(j[3]))};
}

// A tally as kept: [picks, cost].
Json talliesJson(const auto& tallies) {
    Json a = Json::array();
    for (const CostTally& t : tallies) {
        a.push_back(Json::array({t.picks, t.cost}));
    }
    return a;
}

void talliesIn(const Json& j, const char* key, auto& tallies) {
    if (!j.contains(key) || !j[key].is_array()) {
        return;
    }
    // Stops at the shorter of the two lists. Tallies that are missing or malformed keep the value
    // they had, which is zero in a new book.
    for (std::size_t i = 0; i < tallies.size() && i < j[key].size(); ++i) {
        const Json& t = j[key][i];
        if (t.is_array() && t.size() == 2) {
            tallies[i] = {countValue(t[0]),
                          t[1].is_number() ? costOrZero(t[1].get<double>()) : 0.0};
        }
    }
}

Json picksJson(const std::vector<TrainerPick>& picks) {
    Json a = Json::array();
    for (const TrainerPick& p : picks) {
        a.push_back(pickJson(p));
    }
    return a;
}

// ---- the earlier text ----

std::vector<std::string_view> words(std::string_view text, char separator) {
    // The words are views into the text, so the text must outlive them. Empty pieces are skipped:
    // "7,pares,,2" yields three words, and pickOf then refuses it for its count.
    std::vector<std::string_view> out;
    while (!text.empty()) {
        const std::size_t end = text.find(separator);
        if (end != 0) {
            out.push_back(text.substr(0, end));
        }
        // Without this stop, end + 1 would wrap to 0, nothing would be removed and the loop would
        // never finish.
        if (end == std::string_view::npos) {
            break;
        }
        text.remove_prefix(end + 1);
    }
    return out;
}

std::optional<std::uint64_t> whole(std::string_view text) {
    // Thirteen digits are enough for kMaxCount and far below the 64-bit limit, so the sum below
    // cannot overflow.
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
    // The limit still matters after whole: "2000000000000" has thirteen digits and passes there,
    // but counts as 0 here.
    return v && *v <= static_cast<std::uint64_t>(kMaxCount) ? static_cast<long long>(*v) : 0;
}

// A cost as JavaScript writes a number: 2.0015390862999305, 0, 1e-7.
double costPoints(std::string_view text) {
    // The character test shuts out forms that strtod would accept, such as "inf", "nan",
    // hexadecimal or leading spaces.
    if (text.empty() || text.size() > 40 ||
        text.find_first_not_of("0123456789.e+-") != std::string_view::npos) {
        return 0.0;
    }
    // strtod needs a terminating null, which a string_view does not promise, hence the copy.
    const std::string copy(text);
    char* end = nullptr;
    const double v = std::strtod(copy.c_str(), &end);
    // The whole text must have been read: "1e-7" is, but "1.2.3" stops after 1.2 and gives 0.
    return end == copy.c_str() + copy.size() ? costOrZero(v) : 0.0;
}

std::optional<TrainerPick> pickOf(std::string_view text) {
    const std::vector<std::string_view> parts = words(text, ',');
    // A fifth word is accepted only if it names a mode. "7,pares,bet,2.5,senas" is seed 7, a bet
    // at Pares that cost 2.5, in table mode with signs.
    if (parts.size() != 4 && !(parts.size() == 5 && (parts[4] == "mesa" || parts[4] == "senas"))) {
        return std::nullopt;
    }
    const std::optional<std::uint64_t> seed = whole(parts[0]);
    const std::optional<TrainerStage> stage = stageNamed(parts[1]);
    if (!seed || *seed > 0xFFFFFFFFULL || !stage || !choiceOf(*stage, parts[2])) {
        return std::nullopt;
    }
    TrainerPick p;
    p.seed = static_cast<std::uint32_t>(*seed);
    p.stage = *stage;
    p.choice = std::string(parts[2]);
    p.cost = costPoints(parts[3]);
    // The text has no field for the rules, so the pick keeps the default ones.
    p.table = parts.size() == 5;
    p.caughtSigns = p.table && parts[4] == "senas";
    return p;
}

std::vector<TrainerPick> picksFrom(const std::vector<std::string_view>& w, std::size_t from) {
    std::vector<TrainerPick> picks;
    for (std::size_t i = from; i < w.size(); ++i) {
        if (auto p = pickOf(w[i])) {
            // The earlier text holds no score or position either, so they are dealt again from the
            // seed.
            placeOf(*p);
            picks.push_back(*p);
        }
    }
    return picks;
}

}  // namespace

std::string storedJson(const TrainerBook& book) {
    const TrainerRecord& r = book.record;
    Json record = Json::object();
    record["deals"] = r.deals;
    record["picks"] = r.picks;
    record["totalCost"] = r.totalCost;
    record["streak"] = r.streak;
    record["bestStreak"] = r.bestStreak;
    record["verdicts"] = r.verdicts;
    record["worst"] = picksJson(r.worst);
    record["byStage"] = talliesJson(r.byStage);
    record["byScore"] = talliesJson(r.byScore);
    record["byPosition"] = talliesJson(r.byPosition);
    Json played = Json::array();
    for (const TrainerDeal& d : r.played) {
        played.push_back(dealJson(d));
    }
    record["played"] = std::move(played);
    // A null here is read back as no deal in play, since dealIn accepts only an array of four.
    record["playing"] = r.playing ? dealJson(*r.playing) : Json(nullptr);
    record["review"] = {{"pending", picksJson(r.review.pending)},
                        {"deals", r.review.deals},
                        {"picks", r.review.picks},
                        {"right", r.review.right}};
    Json series = nullptr;
    if (book.series) {
        series = Json::object();
        series["size"] = book.series->size;
        series["deals"] = book.series->deals;
        series["current"] = book.series->current;
        series["picks"] = picksJson(book.series->picks);
    }
    Json j = Json::object();
    j["record"] = std::move(record);
    j["series"] = std::move(series);
    return dumped(j);
}

std::optional<TrainerBook> readStoredJson(const Json& j) {
    if (!j.is_object()) {
        return std::nullopt;
    }
    TrainerBook book;
    // Stands in for a missing or malformed section, so the lookups below find nothing and fall
    // back to zero. It must live as long as the references r and review, which may point to it.
    const Json none = Json::object();
    const Json& r = j.contains("record") && j["record"].is_object() ? j["record"] : none;
    TrainerRecord& record = book.record;
    record.deals = countOf(r, "deals");
    record.picks = countOf(r, "picks");
    record.totalCost = costIn(r, "totalCost");
    record.streak = countOf(r, "streak");
    record.bestStreak = countOf(r, "bestStreak");
    if (r.contains("verdicts") && r["verdicts"].is_array()) {
        for (std::size_t v = 0; v < record.verdicts.size() && v < r["verdicts"].size(); ++v) {
            record.verdicts[v] = countValue(r["verdicts"][v]);
        }
    }
    record.worst = picksIn(r, "worst");
    // The stored order is not relied on: picks are ordered and cut to kWorstKept again. This comes
    // before the played deals are derived from them below.
    keepCostliest(record.worst);
    talliesIn(r, "byStage", record.byStage);
    talliesIn(r, "byScore", record.byScore);
    talliesIn(r, "byPosition", record.byPosition);
    // Only a record without a played list has it derived from the costliest picks. A list that is
    // present but empty stays empty.
    if (r.contains("played") && r["played"].is_array()) {
        for (const Json& d : r["played"]) {
            if (const auto deal = dealIn(d)) {
                record.played.push_back(*deal);
            }
        }
        sortPlayed(record.played);
    } else {
        record.played = dealsOf(record.worst);
    }
    if (r.contains("playing")) {
        record.playing = dealIn(r["playing"]);
    }
    const Json& review = r.contains("review") && r["review"].is_object() ? r["review"] : none;
    record.review.pending = picksIn(review, "pending");
    keepCostliest(record.review.pending);
    record.review.deals = countOf(review, "deals");
    record.review.picks = countOf(review, "picks");
    record.review.right = countOf(review, "right");
    if (j.contains("series") && j["series"].is_object()) {
        const Json& s = j["series"];
        // The series' picks are neither sorted nor cut, because its summary counts the run of good
        // picks in the order they were made.
        book.series = TrainerSeries{countOf(s, "size"), countOf(s, "deals"), countOf(s, "current"),
                                    picksIn(s, "picks")};
    }
    return book;
}

TrainerBook readEarlierText(std::string_view recordText, std::string_view seriesText) {
    TrainerBook book;
    const std::vector<std::string_view> w = words(recordText, ' ');
    // A word past the end reads as empty and so as 0, which makes a short or empty text a valid
    // record of zeros.
    const auto at = [&](std::size_t i) { return i < w.size() ? w[i] : std::string_view(); };
    TrainerRecord& r = book.record;
    r.deals = count(at(0));
    r.picks = count(at(1));
    r.totalCost = costPoints(at(2));
    r.streak = count(at(3));
    r.bestStreak = count(at(4));
    // Words 5 to 8 are the four verdict counts. In "12 30 41.5 3 9 20 6 3 1" they are 20, 6, 3 and
    // 1, which add up to the 30 picks.
    for (std::size_t v = 0; v < r.verdicts.size(); ++v) {
        r.verdicts[v] = count(at(5 + v));
    }
    // The picks start at word 9, after five figures and four verdicts; one more verdict would move
    // this start.
    r.worst = picksFrom(w, 9);
    keepCostliest(r.worst);
    // Only the deals of the kept picks can be known as played. The tallies, the deal in play and
    // the Repaso stay empty, as this text has no place for them.
    r.played = dealsOf(r.worst);
    const std::vector<std::string_view> s = words(seriesText, ' ');
    // An empty series text leaves the book without a series, rather than with one of size 0.
    if (!s.empty()) {
        const auto in = [&](std::size_t i) { return i < s.size() ? s[i] : std::string_view(); };
        book.series = TrainerSeries{count(in(0)), count(in(1)), count(in(2)), picksFrom(s, 3)};
    }
    return book;
}

}  // namespace mus39
