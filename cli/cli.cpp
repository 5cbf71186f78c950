#include "cli/cli.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <variant>

#include <sys/stat.h>
#include <unistd.h>

#include "cards/request.h"
#include "cli/chart.h"
#include "cli/report.h"
#include "solver/analysis.h"
#include "solver/explain.h"

namespace mus39::cli {
namespace {

// A refused input: the one line the user sees.
struct Refusal {
    std::string message;
};

std::variant<std::vector<int>, Refusal> parseHand(const std::string& text, int player) {
    std::vector<int> values;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        const std::string token =
            text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const std::optional<int> value = parseInteger(token);
        if (!value) {
            const RequestError error{.kind = RequestErrorKind::kNotAnInteger, .text = token};
            return Refusal{"card " + std::to_string(values.size() + 1) + " of player " +
                           std::to_string(player) + ": " + describe(error, Language::kEnglish) +
                           "; accepted values are 1, 4, 5, 6, 7, 10, 11 and 12, four per player "
                           "separated by commas (1,4,5,6)"};
        }
        values.push_back(*value);
        if (comma == std::string::npos) {
            return values;
        }
        start = comma + 1;
    }
}

struct Inputs {
    std::string player1;
    std::string player2;
    std::string score;
    std::string position;
    std::string format = "text";
    std::string svg;
    bool explain = false;
};

struct Request {
    CheckedRequest cards;
    std::vector<Position> positions;  // to analyse: mano, postre or both
    std::string format;
    bool explain = false;
};

std::variant<Request, Refusal> checkInputs(const Inputs& in, bool withScore, bool allowBoth) {
    const auto p1 = parseHand(in.player1, 1);
    if (const auto* r = std::get_if<Refusal>(&p1)) {
        return *r;
    }
    const auto p2 = parseHand(in.player2, 2);
    if (const auto* r = std::get_if<Refusal>(&p2)) {
        return *r;
    }
    int score = 0;
    if (withScore) {
        const std::optional<int> parsed = parseInteger(in.score);
        if (!parsed) {
            return Refusal{"--score: '" + in.score +
                           "' is not a valid integer value; accepted scores are 0 to 39"};
        }
        score = *parsed;
    }
    const auto checked =
        checkRequest(std::get<std::vector<int>>(p1), std::get<std::vector<int>>(p2), score);
    if (const auto* error = std::get_if<RequestError>(&checked)) {
        return Refusal{describe(*error, Language::kEnglish)};
    }

    Request request{std::get<CheckedRequest>(checked), {}, in.format, in.explain};
    if (in.position == "mano") {
        request.positions = {Position::kMano};
    } else if (in.position == "postre") {
        request.positions = {Position::kPostre};
    } else if (allowBoth && in.position == "both") {
        request.positions = {Position::kMano, Position::kPostre};
    } else {
        return Refusal{"--position: '" + in.position +
                       "' is not a position; accepted positions are " +
                       (allowBoth ? "mano, postre and both" : "mano and postre")};
    }
    if (in.format != "text" && in.format != "json" && in.format != "csv") {
        return Refusal{"--format: '" + in.format +
                       "' is not a format; accepted formats are text, json and csv"};
    }
    return request;
}

OurCards cardsOf(const CheckedRequest& r, Position position) {
    return OurCards(r.player1, r.player2, position);
}

std::string analyze(const Request& request, char sep) {
    AnalysisReport report{analyseHands(cardsOf(request.cards, request.positions.front())), {}};
    report.values = decideAt(report.analysis, request.cards.score);
    if (request.explain) {
        report.explanation = explain(report.analysis, report.values);
    }
    if (request.format == "json") {
        return analysisJson(report).dump(2) + "\n";
    }
    if (request.format == "csv") {
        return analysisCsv(report);
    }
    return analysisText(report, sep);
}

std::vector<SweepSeries> sweep(const Request& request) {
    std::vector<SweepSeries> series;
    for (const Position position : request.positions) {
        SweepSeries s{analyseHands(cardsOf(request.cards, position)), {}};
        s.values = sweepScores(s.analysis);
        series.push_back(s);
    }
    return series;
}

std::string sweepOutput(const std::vector<SweepSeries>& series, const std::string& format,
                        char sep) {
    if (format == "json") {
        return sweepJson(series).dump(2) + "\n";
    }
    if (format == "csv") {
        return sweepCsv(series);
    }
    return sweepText(series, sep);
}

Refusal cannotWrite(const std::string& path, const std::string& reason) {
    return Refusal{"--svg: cannot write '" + path + "': " + reason +
                   "; give a file path in a writable folder"};
}

// A regular file is written beside the target and renamed over it, so a failure never leaves a
// half-written chart. Anything else that already exists there (a terminal, a pipe, /dev/null)
// is written in place: renaming over it would replace the device, not write to it.
std::optional<Refusal> writeFile(const std::string& path, const std::string& content) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (std::filesystem::is_directory(status)) {
        return cannotWrite(path, "it is a folder");
    }
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        std::ofstream device(path, std::ios::binary);
        device << content;
        device.flush();
        return device ? std::nullopt : std::optional(cannotWrite(path, std::strerror(errno)));
    }

    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        return cannotWrite(path, std::strerror(errno));
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);  // as an ordinary new file, not mkstemp's 0600
    std::size_t written = 0;
    while (written < content.size()) {
        const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n <= 0) {
            const std::string reason = std::strerror(errno);
            ::close(fd);
            std::remove(temporary.c_str());
            return cannotWrite(path, reason);
        }
        written += static_cast<std::size_t>(n);
    }
    if (::close(fd) != 0 || std::rename(temporary.c_str(), path.c_str()) != 0) {
        const std::string reason = std::strerror(errno);
        std::remove(temporary.c_str());
        return cannotWrite(path, reason);
    }
    return std::nullopt;
}

constexpr const char* kExamples = R"(
Cards are our two players' four card values each, comma-separated: 1 (aces and twos), 4, 5, 6,
7, 10, 11, 12 (kings and threes). Our team stands at 39 tantos; the score is the rival's, 0 to 39.

Examples:
  mus39 analyze 1,4,5,6 7,10,11,12 --score 20 --position mano
  mus39 analyze 1,1,12,12 4,7,10,10 --score 33 --position postre --format json
  mus39 analyze 1,1,12,12 4,7,10,10 --score 20 --position mano --explain
  mus39 sweep 1,4,5,6 7,10,11,12 --position both --svg chart.svg
)";

}  // namespace

int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           const CliEnvironment& environment) {
    CLI::App app{
        "mus39: the chance of winning a mus match at 39 tantos, for every decision of "
        "the hand, over every pair of hands the rivals could hold.",
        "mus39"};
    app.footer(kExamples);
    app.set_version_flag("--version", std::string("mus39 ") + MUS39_VERSION);
    app.require_subcommand(1);

    Inputs in;
    CLI::App* analyzeCmd =
        app.add_subcommand("analyze", "Every decision value for one rival score");
    analyzeCmd->add_option("player1", in.player1, "Our first player's cards, e.g. 1,4,5,6")
        ->required();
    analyzeCmd->add_option("player2", in.player2, "Our second player's cards, e.g. 7,10,11,12")
        ->required();
    analyzeCmd->add_option("--score", in.score, "The rival's score, 0 to 39, e.g. --score 20")
        ->required();
    analyzeCmd
        ->add_option("--position", in.position,
                     "Our position: mano or postre, e.g. --position mano")
        ->required();
    analyzeCmd->add_option("--format", in.format,
                           "Output: text (default), json or csv, e.g. --format json");
    analyzeCmd->add_flag("--explain", in.explain,
                         "Also say why: margins, how likely each situation is, what beats each "
                         "bet (text and json)");

    CLI::App* sweepCmd =
        app.add_subcommand("sweep", "The opening decision for every rival score 0 to 39");
    sweepCmd->add_option("player1", in.player1, "Our first player's cards, e.g. 1,4,5,6")
        ->required();
    sweepCmd->add_option("player2", in.player2, "Our second player's cards, e.g. 7,10,11,12")
        ->required();
    sweepCmd->add_option("--position", in.position, "mano, postre or both, e.g. --position both")
        ->required();
    sweepCmd->add_option("--format", in.format,
                         "Output: text (default), json or csv, e.g. --format csv");
    sweepCmd->add_option("--svg", in.svg, "Also write a chart of the sweep, e.g. --svg chart.svg");

    if (args.empty() ||
        (args[0] != "analyze" && args[0] != "sweep" && args[0].rfind('-', 0) != 0)) {
        const std::string given =
            args.empty() ? "no command" : "'" + args[0] + "' is not a command";
        err << "mus39: " << given
            << "; accepted commands are analyze and sweep; see mus39 --help\n";
        return kExitRefused;
    }
    try {
        std::vector<std::string> reversed(args.rbegin(), args.rend());
        app.parse(reversed);
    } catch (const CLI::CallForHelp& e) {
        out << app.help();
        return 0;
    } catch (const CLI::CallForAllHelp& e) {
        out << app.help("", CLI::AppFormatMode::All);
        return 0;
    } catch (const CLI::CallForVersion& e) {
        out << e.what() << "\n";
        return 0;
    } catch (const CLI::ParseError& e) {
        // Help of a subcommand arrives as CallForHelp from the subcommand's parse.
        err << "mus39: " << e.what() << "; see mus39 --help\n";
        return kExitRefused;
    }

    try {
        const bool isSweep = sweepCmd->parsed();
        const auto checked = checkInputs(in, !isSweep, isSweep);
        if (const auto* refusal = std::get_if<Refusal>(&checked)) {
            err << "mus39: " << refusal->message << "\n";
            return kExitRefused;
        }
        const Request& request = std::get<Request>(checked);
        if (!isSweep) {
            out << analyze(request, environment.decimalSeparator);
            return 0;
        }
        const std::vector<SweepSeries> series = sweep(request);
        const std::string text = sweepOutput(series, request.format, environment.decimalSeparator);
        if (!in.svg.empty()) {
            if (const auto refusal = writeFile(in.svg, sweepChart(series))) {
                err << "mus39: " << refusal->message << "\n";
                return kExitRefused;
            }
        }
        out << text;
        return 0;
    } catch (const std::exception& e) {
        err << "mus39: internal error: " << e.what() << "\n";
        return 1;
    }
}

char localeDecimalSeparator() {
    char separator = '.';
    if (std::setlocale(LC_NUMERIC, "") != nullptr) {
        const char* point = std::localeconv()->decimal_point;
        if (point != nullptr && point[0] != '\0' && point[1] == '\0') {
            separator = point[0];
        }
    }
    std::setlocale(LC_NUMERIC, "C");  // JSON and CSV stay in the machine format
    return separator;
}

}  // namespace mus39::cli
