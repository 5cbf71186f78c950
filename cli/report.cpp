#include "cli/report.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "solver/number_format.h"

namespace mus39::cli {
namespace {

constexpr const char* kSituations[] = {"NONO", "NOSI", "SINO", "SISI"};
constexpr const char* kNoValue = "—";  // a situation no rival deal reaches
constexpr int kColumn = 20;

std::string positionName(int mano) {
    return mano == 1 ? "mano" : "postre";
}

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

// The better of bet and wait in one column; a tie marks both, no value marks neither.
struct Better {
    bool bet = false;
    bool wait = false;
};
Better better(double bet, double wait) {
    if (std::isnan(bet) || std::isnan(wait)) {
        return {};
    }
    return {bet >= wait, wait >= bet};
}

void twoRowStage(std::ostream& out, const std::string& title, const char* betCaption,
                 const double* bet, const double* wait, char sep) {
    out << pad(title, 12);
    for (const char* s : kSituations) {
        out << pad(s, kColumn);
    }
    out << "\n" << pad(betCaption, 12);
    for (int i = 0; i < 4; ++i) {
        out << pad(cell(bet[i], better(bet[i], wait[i]).bet, sep), kColumn);
    }
    out << "\n" << pad("Esperar", 12);
    for (int i = 0; i < 4; ++i) {
        out << pad(cell(wait[i], better(bet[i], wait[i]).wait, sep), kColumn);
    }
    out << "\n";
}

nlohmann::ordered_json requestJson(const Hand& p1, const Hand& p2, int score, int mano) {
    nlohmann::ordered_json r;
    r["player1"] = p1;
    r["player2"] = p2;
    r["score"] = score;
    r["position"] = positionName(mano);
    return r;
}

nlohmann::ordered_json valuesJson(const Hand& p1, const Hand& p2, int mano,
                                  const DecisionValues& d) {
    nlohmann::ordered_json j;
    j["request"] = requestJson(p1, p2, d.score, mano);
    j["opening"] = {{"mayor", d.probMayor}, {"esperar", d.probEsperar}, {"pequena", d.probPequena}};
    j["pares"] = {{"bet", doubles(d.probPares)}, {"wait", doubles(d.probParesWait)}};
    j["juego"] = {{"bet", doubles(d.probJuego)}, {"wait", doubles(d.probJuegoWait)}};
    return j;
}

}  // namespace

Offered offeredAt(int score) {
    if (score == 39) {
        return {false, false, false};
    }
    if (score == 38) {
        return {false, true, false};
    }
    return {};
}

std::string bestOpening(const DecisionValues& d) {
    const Offered offered = offeredAt(d.score);
    std::string best = "Mayor";
    double top = d.probMayor;
    if (offered.esperar && d.probEsperar > top) {
        best = "Esperar";
        top = d.probEsperar;
    }
    if (offered.pequena && d.probPequena > top) {
        best = "Pequeña";
    }
    return best;
}

std::string analysisText(const AnalysisReport& r, char sep) {
    const DecisionValues& d = r.values;
    const Offered offered = offeredAt(d.score);
    std::ostringstream out;
    out << "Player 1: " << handText(r.player1) << "   Player 2: " << handText(r.player2)
        << "   Rival score: " << d.score << "   Position: " << positionName(r.mano) << "\n\n";

    const std::string best = bestOpening(d);
    out << pad("", 12) << pad("Mayor", kColumn);
    if (offered.esperar) {
        out << pad("Esperar", kColumn);
    }
    if (offered.pequena) {
        out << pad("Pequeña", kColumn);
    }
    out << "\n" << pad("", 12) << pad(cell(d.probMayor, best == "Mayor", sep), kColumn);
    if (offered.esperar) {
        out << pad(cell(d.probEsperar, best == "Esperar", sep), kColumn);
    }
    if (offered.pequena) {
        out << pad(cell(d.probPequena, best == "Pequeña", sep), kColumn);
    }
    out << "\n";

    if (offered.later) {
        out << "\n";
        twoRowStage(out, "Pares", "Pares", d.probPares.data(), d.probParesWait.data(), sep);
        for (int p = 0; p < 4; ++p) {
            out << "\nJuego when the rivals' pares are " << kSituations[p] << "\n";
            twoRowStage(out, "", "Juego", d.probJuego.data() + 4 * p,
                        d.probJuegoWait.data() + 4 * p, sep);
        }
    }
    out << "\n* the better decision; " << kNoValue << " no rival deal reaches the situation\n";
    return trimLines(out.str());
}

nlohmann::ordered_json analysisJson(const AnalysisReport& r, bool withTallies) {
    nlohmann::ordered_json j = valuesJson(r.player1, r.player2, r.mano, r.values);
    if (withTallies) {
        const RivalDealTallies& t = r.tallies;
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
    return j;
}

std::string analysisCsv(const AnalysisReport& r) {
    const DecisionValues& d = r.values;
    const Offered offered = offeredAt(d.score);
    std::ostringstream out;
    out << "stage,situation,decision,value\n";
    out << "opening,,Mayor," << exact(d.probMayor) << "\n";
    if (offered.esperar) {
        out << "opening,,Esperar," << exact(d.probEsperar) << "\n";
    }
    if (offered.pequena) {
        out << "opening,,Pequeña," << exact(d.probPequena) << "\n";
    }
    if (offered.later) {
        for (int p = 0; p < 4; ++p) {
            out << "pares," << kSituations[p] << ",Pares,"
                << exact(d.probPares[static_cast<std::size_t>(p)]) << "\n";
            out << "pares," << kSituations[p] << ",Esperar,"
                << exact(d.probParesWait[static_cast<std::size_t>(p)]) << "\n";
        }
        for (int c = 0; c < 16; ++c) {
            const std::string situation =
                std::string(kSituations[c / 4]) + "/" + kSituations[c % 4];
            out << "juego," << situation << ",Juego,"
                << exact(d.probJuego[static_cast<std::size_t>(c)]) << "\n";
            out << "juego," << situation << ",Esperar,"
                << exact(d.probJuegoWait[static_cast<std::size_t>(c)]) << "\n";
        }
    }
    return out.str();
}

std::string sweepText(const std::vector<SweepSeries>& series, char sep) {
    std::ostringstream out;
    for (std::size_t k = 0; k < series.size(); ++k) {
        const SweepSeries& s = series[k];
        if (k > 0) {
            out << "\n";
        }
        out << "Player 1: " << handText(s.player1) << "   Player 2: " << handText(s.player2)
            << "   Position: " << positionName(s.mano) << "\n\n";
        out << pad("Score", 8) << pad("Mayor", kColumn) << pad("Esperar", kColumn)
            << pad("Pequeña", kColumn) << "Best\n";
        for (const DecisionValues& d : s.values) {
            const Offered offered = offeredAt(d.score);
            out << pad(std::to_string(d.score), 8) << pad(formatValue(d.probMayor, sep), kColumn)
                << pad(offered.esperar ? formatValue(d.probEsperar, sep) : "", kColumn)
                << pad(offered.pequena ? formatValue(d.probPequena, sep) : "", kColumn)
                << bestOpening(d) << "\n";
        }
    }
    return trimLines(out.str());
}

nlohmann::ordered_json sweepJson(const std::vector<SweepSeries>& series) {
    nlohmann::ordered_json a = nlohmann::ordered_json::array();
    for (const SweepSeries& s : series) {
        for (const DecisionValues& d : s.values) {
            a.push_back(valuesJson(s.player1, s.player2, s.mano, d));
        }
    }
    return a;
}

std::string sweepCsv(const std::vector<SweepSeries>& series) {
    std::ostringstream out;
    out << "position,score,mayor,esperar,pequena,best\n";
    for (const SweepSeries& s : series) {
        for (const DecisionValues& d : s.values) {
            const Offered offered = offeredAt(d.score);
            out << positionName(s.mano) << "," << d.score << "," << exact(d.probMayor) << ","
                << (offered.esperar ? exact(d.probEsperar) : "") << ","
                << (offered.pequena ? exact(d.probPequena) : "") << "," << bestOpening(d) << "\n";
        }
    }
    return out.str();
}

}  // namespace mus39::cli
