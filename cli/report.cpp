#include "cli/report.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "cli/explain_report.h"
#include "solver/choices.h"
#include "solver/number_format.h"

namespace mus39::cli {
namespace {

constexpr const char* kSituations[] = {"NONO", "NOSI", "SINO", "SISI"};
constexpr const char* kNoValue = "—";  // a situation no rival deal reaches
constexpr int kColumn = 20;

std::string handText(const Hand& h) {
    return std::to_string(h[0]) + " " + std::to_string(h[1]) + " " + std::to_string(h[2]) + " " +
           std::to_string(h[3]);
}

// Pads by characters shown, not bytes: "Pequeña" and "—" hold multi-byte characters.
std::string pad(const std::string& s, int width) {
    int shown = 0;
    for (const char c : s) {
        shown += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }
    return s + std::string(static_cast<std::size_t>(std::max(1, width - shown)), ' ');
}

// Columns are padded on the right; lines end at their last character.
std::string trimLines(const std::string& text) {
    std::string out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::size_t last = end;
        while (last > start && text[last - 1] == ' ') {
            --last;
        }
        out.append(text, start, last - start);
        if (end < text.size()) {
            out += '\n';
        }
        start = end + 1;
    }
    return out;
}

std::string cell(double v, bool best, char sep) {
    if (std::isnan(v)) {
        return kNoValue;
    }
    return formatValue(v, sep) + (best ? " *" : "");
}

// Round-trip form for machines: reads back to the same double.
std::string exact(double v) {
    if (std::isnan(v)) {
        return "";
    }
    char buffer[32];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, v);
    return {buffer, r.ptr};
}

nlohmann::ordered_json doubles(const auto& values) {
    nlohmann::ordered_json a = nlohmann::ordered_json::array();
    for (const double v : values) {
        a.push_back(std::isnan(v) ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(v));
    }
    return a;
}

nlohmann::ordered_json weights(const auto& values) {
    nlohmann::ordered_json a = nlohmann::ordered_json::array();
    for (const Weight v : values) {
        a.push_back(v);
    }
    return a;
}

void twoRowStage(std::ostream& out, const std::string& title, const char* betCaption,
                 const double* bet, const double* wait, char sep) {
    out << pad(title, 12);
    for (const char* s : kSituations) {
        out << pad(s, kColumn);
    }
    out << "\n" << pad(betCaption, 12);
    for (int i = 0; i < 4; ++i) {
        out << pad(cell(bet[i], bestOfColumn(bet[i], wait[i]).bet, sep), kColumn);
    }
    out << "\n" << pad("Esperar", 12);
    for (int i = 0; i < 4; ++i) {
        out << pad(cell(wait[i], bestOfColumn(bet[i], wait[i]).wait, sep), kColumn);
    }
    out << "\n";
}

nlohmann::ordered_json requestJson(const OurCards& cards, int score) {
    nlohmann::ordered_json r;
    r["player1"] = cards.player1();
    r["player2"] = cards.player2();
    r["score"] = score;
    r["position"] = positionName(cards.position());
    return r;
}

nlohmann::ordered_json openingKeys(const std::vector<Opening>& openings) {
    nlohmann::ordered_json a = nlohmann::ordered_json::array();
    for (const Opening o : openings) {
        a.push_back(openingKey(o));
    }
    return a;
}

// Per column, the best of "bet" and "wait": both on a tie, none where no deal reaches.
template <std::size_t N>
nlohmann::ordered_json columnBests(const std::array<double, N>& bet,
                                   const std::array<double, N>& wait) {
    nlohmann::ordered_json a = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < N; ++i) {
        const ColumnBest best = bestOfColumn(bet[i], wait[i]);
        nlohmann::ordered_json names = nlohmann::ordered_json::array();
        if (best.bet) {
            names.push_back("bet");
        }
        if (best.wait) {
            names.push_back("wait");
        }
        a.push_back(names);
    }
    return a;
}

nlohmann::ordered_json valuesJson(const OurCards& cards, const DecisionValues& d) {
    const Offer offer = offeredDecisions(d.score);
    nlohmann::ordered_json j;
    j["request"] = requestJson(cards, d.score);
    j["opening"] = {{"mayor", d.probMayor}, {"esperar", d.probEsperar}, {"pequena", d.probPequena}};
    j["offered"] = openingKeys(offer.openings());
    j["best"] = openingKeys(bestOpenings(d));
    j["pares"] = {{"offered", offer.paresAndJuego},
                  {"bet", doubles(d.probPares)},
                  {"wait", doubles(d.probParesWait)},
                  {"best", columnBests(d.probPares, d.probParesWait)}};
    j["juego"] = {{"offered", offer.paresAndJuego},
                  {"bet", doubles(d.probJuego)},
                  {"wait", doubles(d.probJuegoWait)},
                  {"best", columnBests(d.probJuego, d.probJuegoWait)}};
    return j;
}

bool isBest(const std::vector<Opening>& best, Opening o) {
    return std::find(best.begin(), best.end(), o) != best.end();
}

}  // namespace

std::string bestOpeningNames(const DecisionValues& d, const char* separator) {
    std::string names;
    for (const Opening o : bestOpenings(d)) {
        names += (names.empty() ? "" : separator);
        names += openingName(o);
    }
    return names;
}

std::string analysisText(const AnalysisReport& r, char sep) {
    const DecisionValues& d = r.values;
    const OurCards& cards = r.analysis.cards;
    const Offer offer = offeredDecisions(d.score);
    const std::vector<Opening> best = bestOpenings(d);
    std::ostringstream out;
    out << "Player 1: " << handText(cards.player1()) << "   Player 2: " << handText(cards.player2())
        << "   Rival score: " << d.score << "   Position: " << positionName(cards.position())
        << "\n\n";

    out << pad("", 12);
    for (const Opening o : offer.openings()) {
        out << pad(openingName(o), kColumn);
    }
    out << "\n" << pad("", 12);
    for (const Opening o : offer.openings()) {
        out << pad(cell(openingValue(d, o), isBest(best, o), sep), kColumn);
    }
    out << "\n";

    if (offer.paresAndJuego) {
        out << "\n";
        twoRowStage(out, "Pares", "Pares", d.probPares.data(), d.probParesWait.data(), sep);
        for (int p = 0; p < 4; ++p) {
            out << "\nJuego when the rivals' pares are " << kSituations[p] << "\n";
            twoRowStage(out, "", "Juego", d.probJuego.data() + 4 * p,
                        d.probJuegoWait.data() + 4 * p, sep);
        }
    }
    out << "\n* the best decision (tied decisions are all marked); " << kNoValue
        << " no rival deal reaches the situation\n";
    if (r.explanation) {
        out << "\n" << explanationText(*r.explanation, d, sep);
    }
    return trimLines(out.str());
}

nlohmann::ordered_json analysisJson(const AnalysisReport& r, bool withTallies) {
    nlohmann::ordered_json j = valuesJson(r.analysis.cards, r.values);
    if (withTallies) {
        const RivalDealTallies& t = r.analysis.tallies;
        j["tallies"] = {{"totalWeight", t.totalWeight},
                        {"winsMayor", t.winsMayor},
                        {"winsPequena", t.winsPequena},
                        {"paresCaseWeight", weights(t.paresCaseWeight)},
                        {"juegoCaseWeight", weights(t.juegoCaseWeight)},
                        {"paresWins", weights(t.paresWins)},
                        {"juegoWins", weights(t.juegoWins)},
                        {"paresWaitWins", weights(r.values.paresWaitWins)},
                        {"juegoWaitWins", weights(r.values.juegoWaitWins)}};
    }
    if (r.explanation) {
        j["explain"] = explanationJson(*r.explanation);
    }
    return j;
}

std::string analysisCsv(const AnalysisReport& r) {
    const DecisionValues& d = r.values;
    const Offer offer = offeredDecisions(d.score);
    const std::vector<Opening> best = bestOpenings(d);
    std::ostringstream out;
    out << "stage,situation,decision,value,best\n";
    for (const Opening o : offer.openings()) {
        out << "opening,," << openingName(o) << "," << exact(openingValue(d, o)) << ","
            << (isBest(best, o) ? 1 : 0) << "\n";
    }
    if (offer.paresAndJuego) {
        const auto column = [&](const char* stage, const std::string& situation,
                                const char* betName, double bet, double wait) {
            const ColumnBest b = bestOfColumn(bet, wait);
            out << stage << "," << situation << "," << betName << "," << exact(bet) << ","
                << (b.bet ? 1 : 0) << "\n";
            out << stage << "," << situation << ",Esperar," << exact(wait) << ","
                << (b.wait ? 1 : 0) << "\n";
        };
        for (std::size_t p = 0; p < 4; ++p) {
            column("pares", kSituations[p], "Pares", d.probPares[p], d.probParesWait[p]);
        }
        for (std::size_t c = 0; c < 16; ++c) {
            column("juego", std::string(kSituations[c / 4]) + "/" + kSituations[c % 4], "Juego",
                   d.probJuego[c], d.probJuegoWait[c]);
        }
    }
    return out.str();
}

std::string sweepText(const std::vector<SweepSeries>& series, char sep) {
    std::ostringstream out;
    for (std::size_t k = 0; k < series.size(); ++k) {
        const SweepSeries& s = series[k];
        const OurCards& cards = s.analysis.cards;
        if (k > 0) {
            out << "\n";
        }
        out << "Player 1: " << handText(cards.player1())
            << "   Player 2: " << handText(cards.player2())
            << "   Position: " << positionName(cards.position()) << "\n\n";
        out << pad("Score", 8);
        for (const Opening o : kOpenings) {
            out << pad(openingName(o), kColumn);
        }
        out << "Best\n";
        for (const DecisionValues& d : s.values) {
            const Offer offer = offeredDecisions(d.score);
            out << pad(std::to_string(d.score), 8);
            for (const Opening o : kOpenings) {
                out << pad(offer.offers(o) ? formatValue(openingValue(d, o), sep) : "", kColumn);
            }
            out << bestOpeningNames(d) << "\n";
        }
        out << "\nBest by score: " << bestRangesText(bestRanges(s.values)) << "\n";
    }
    return trimLines(out.str());
}

nlohmann::ordered_json sweepJson(const std::vector<SweepSeries>& series) {
    nlohmann::ordered_json a = nlohmann::ordered_json::array();
    for (const SweepSeries& s : series) {
        const std::vector<BestRange> ranges = bestRanges(s.values);
        for (const DecisionValues& d : s.values) {
            nlohmann::ordered_json j = valuesJson(s.analysis.cards, d);
            // The run of scores around this one over which the same decisions are best.
            for (const BestRange& range : ranges) {
                if (range.from <= d.score && d.score <= range.to) {
                    j["bestRange"] = bestRangeJson(range);
                }
            }
            a.push_back(j);
        }
    }
    return a;
}

std::string sweepCsv(const std::vector<SweepSeries>& series) {
    std::ostringstream out;
    out << "position,score,mayor,esperar,pequena,best\n";
    for (const SweepSeries& s : series) {
        for (const DecisionValues& d : s.values) {
            const Offer offer = offeredDecisions(d.score);
            out << positionName(s.analysis.cards.position()) << "," << d.score;
            for (const Opening o : kOpenings) {
                out << "," << (offer.offers(o) ? exact(openingValue(d, o)) : "");
            }
            // Tied decisions are all best; a semicolon keeps them in one field.
            out << "," << bestOpeningNames(d, ";") << "\n";
        }
    }
    return out.str();
}

}  // namespace mus39::cli
