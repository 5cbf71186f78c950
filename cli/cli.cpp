// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "cli/cli.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <variant>

#include <sys/stat.h>
#include <unistd.h>

#include "cards/request.h"
#include "cli/atlas_command.h"
#include "cli/own_hand_command.h"
#include "report/answer/answer.h"
#include "report/json/json.h"
#include "report/svg/chart.h"
#include "report/text/text.h"
#include "report/words/refusals.h"
#include "report/words/wording.h"
#include "solver/analysis.h"

namespace mus39::cli {
namespace {

// A refused input: the one line the user sees.
struct Refusal {
    std::string message;
};

std::variant<std::vector<int>, Refusal> parseHand(const std::string& text, int player,
                                                  Language language) {
    auto read = parseCardList(text);
    if (const auto* error = std::get_if<CardListError>(&read)) {
        return Refusal{say(language, Msg::kErrCardNotInteger,
                           {std::to_string(error->card), std::to_string(player), error->text})};
    }
    return std::get<std::vector<int>>(std::move(read));
}

struct Inputs {
    std::string player1;
    std::string player2;
    std::string score;
    std::string position;
    std::string format = "text";
    std::string svg;
    std::string lang;
    bool explain = false;
    std::string seat;  // the own-hand analysis: one card list, my seat and the partner's signs
    std::vector<std::string> partner;
    std::vector<std::string> partnerNot;
};

struct Request {
    CheckedRequest cards;
    std::vector<Position> positions;  // to analyse: mano, postre or both
    std::string format;
    bool explain = false;
};

std::variant<std::vector<Position>, Refusal> positionsOf(const std::string& position,
                                                         bool allowBoth) {
    if (position == "mano") {
        return std::vector<Position>{Position::kMano};
    }
    if (position == "postre") {
        return std::vector<Position>{Position::kPostre};
    }
    if (allowBoth && position == "both") {
        return std::vector<Position>{Position::kMano, Position::kPostre};
    }
    return Refusal{"--position: '" + position + "' is not a position; accepted positions are " +
                   (allowBoth ? "mano, postre and both" : "mano and postre")};
}

std::optional<Refusal> formatRefusal(const std::string& format) {
    if (format != "text" && format != "json" && format != "csv") {
        return Refusal{"--format: '" + format +
                       "' is not a format; accepted formats are text, json and csv"};
    }
    return std::nullopt;
}

std::variant<Request, Refusal> checkInputs(const Inputs& in, bool withScore, bool allowBoth,
                                           Language language) {
    const auto p1 = parseHand(in.player1, 1, language);
    if (const auto* r = std::get_if<Refusal>(&p1)) {
        return *r;
    }
    const auto p2 = parseHand(in.player2, 2, language);
    if (const auto* r = std::get_if<Refusal>(&p2)) {
        return *r;
    }
    int score = 0;
    if (withScore) {
        const std::optional<int> parsed = parseInteger(in.score);
        if (!parsed) {
            return Refusal{say(language, Msg::kErrScoreNotInteger, {in.score})};
        }
        score = *parsed;
    }
    const auto checked =
        checkRequest(std::get<std::vector<int>>(p1), std::get<std::vector<int>>(p2), score);
    if (const auto* error = std::get_if<RequestError>(&checked)) {
        return Refusal{describe(*error, language)};
    }

    const auto positions = positionsOf(in.position, allowBoth);
    if (const auto* r = std::get_if<Refusal>(&positions)) {
        return *r;
    }
    if (const auto r = formatRefusal(in.format)) {
        return *r;
    }
    return Request{std::get<CheckedRequest>(checked), std::get<std::vector<Position>>(positions),
                   in.format, in.explain};
}

OurCards cardsOf(const CheckedRequest& r, Position position) {
    return OurCards(r.player1, r.player2, position);
}

std::string analyze(const Request& request, const NumberStyle& style) {
    const Answer answer =
        answerAt(analyseHands(cardsOf(request.cards, request.positions.front())),
                 request.cards.score, request.explain ? Holdings::kInclude : Holdings::kLeaveOut);
    if (request.format == "json") {
        return analysisJson(answer, {.tallies = true, .explain = request.explain}).dump(2) + "\n";
    }
    if (request.format == "csv") {
        return analysisCsv(answer);
    }
    return analysisText(answer, style, request.explain);
}

std::vector<SweepAnswer> sweep(const Request& request) {
    std::vector<SweepAnswer> sweeps;
    for (const Position position : request.positions) {
        sweeps.push_back(sweepAnswer(analyseHands(cardsOf(request.cards, position))));
    }
    return sweeps;
}

std::string sweepOutput(const std::vector<SweepAnswer>& sweeps, const std::string& format,
                        const NumberStyle& style) {
    if (format == "json") {
        return sweepJson(sweeps).dump(2) + "\n";
    }
    if (format == "csv") {
        return sweepCsv(sweeps);
    }
    return sweepText(sweeps, style);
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

// One card list: the own-hand analysis (own_hand_command.h), after the checks it shares with the
// two-hand path.
int ownHand(const Inputs& in, bool isSweep, bool seatGiven, const NumberStyle& style,
            std::ostream& out, std::ostream& err) {
    const auto refuse = [&](const std::string& message) {
        err << "mus39: " << message << "\n";
        return kExitRefused;
    };
    if (in.explain) {
        return refuse(say(style.language, Msg::kErrTwoHandsOnly, {"--explain"}));
    }
    const auto positions = positionsOf(in.position, isSweep);
    if (const auto* r = std::get_if<Refusal>(&positions)) {
        return refuse(r->message);
    }
    if (const auto r = formatRefusal(in.format)) {
        return refuse(r->message);
    }
    const OwnHandInputs own{
        .cards = in.player1,
        .seat = seatGiven ? std::optional<std::string>(in.seat) : std::nullopt,
        .score = in.score,
        .positions = std::get<std::vector<Position>>(positions),
        .format = in.format,
        .partner = in.partner,
        .partnerNot = in.partnerNot,
        .sweep = isSweep,
        .chart = !in.svg.empty(),
    };
    const auto result = runOwnHand(own, style);
    if (const auto* refusal = std::get_if<std::string>(&result)) {
        return refuse(*refusal);
    }
    const OwnHandOutput& output = std::get<OwnHandOutput>(result);
    if (!in.svg.empty()) {
        if (const auto refusal = writeFile(in.svg, output.svg)) {
            return refuse(refusal->message);
        }
    }
    out << output.out;
    return 0;
}

// Options may come before the command (`mus39 --position mano analyze ...`): the command moves to
// the front, where the parser looks for it. An option's value is never taken for the command.
std::vector<std::string> commandFirst(const std::vector<std::string>& args) {
    static const std::vector<std::string> kTakesValue{
        "--score", "--position", "--format", "--svg",     "--lang",       "--out",
        "--jobs",  "--chart",    "--seat",   "--partner", "--partner-not"};
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "analyze" || a == "sweep" || a == "atlas") {
            std::vector<std::string> moved{a};
            moved.insert(moved.end(), args.begin(), args.begin() + static_cast<std::ptrdiff_t>(i));
            moved.insert(moved.end(), args.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                         args.end());
            return moved;
        }
        if (a.rfind("--", 0) != 0) {
            return args;  // a value where the command should be: the parser says what is wrong
        }
        if (std::find(kTakesValue.begin(), kTakesValue.end(), a) != kTakesValue.end()) {
            ++i;
        }
    }
    return args;
}

constexpr const char* kExamples = R"(
Cards are our two players' four card values each, comma-separated: 1 (aces and twos), 4, 5, 6,
7, 10, 11, 12 (kings and threes). Our team stands at 39 tantos; the score is the rival's, 0 to 39.

Examples:
  mus39 analyze 1,4,5,6 7,10,11,12 --score 20 --position mano
  mus39 analyze 1,1,12,12 4,7,10,10 --score 33 --position postre --format json
  mus39 analyze 1,1,12,12 4,7,10,10 --score 20 --position mano --explain
  mus39 sweep 1,4,5,6 7,10,11,12 --position both --svg chart.svg
  mus39 analyze 1,4,5,6 7,10,11,12 --score 20 --position mano --lang es
  mus39 atlas --out atlas.sqlite

One card list is my own hand, as a player sees it at the table: give my seat in our team (1 our
first player, 2 our second) and what my partner signed (reyes=K, ases=K, pares, medias, duples,
juego, 31, ciego; --partner-not for a sign he does not hold).
  mus39 analyze 1,1,12,12 --seat 1 --score 20 --position mano
  mus39 analyze 1,1,12,12 --seat 2 --score 20 --position postre --partner reyes=2 --partner-not juego
  mus39 sweep 1,1,12,12 --seat 1 --position both --svg chart.svg
)";

}  // namespace

int runCli(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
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
    analyzeCmd
        ->add_option("player1", in.player1,
                     "Our first player's cards, e.g. 1,4,5,6; alone, my own cards (with --seat)")
        ->required();
    analyzeCmd->add_option("player2", in.player2,
                           "Our second player's cards, e.g. 7,10,11,12; leave out for my own hand");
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
    sweepCmd
        ->add_option("player1", in.player1,
                     "Our first player's cards, e.g. 1,4,5,6; alone, my own cards (with --seat)")
        ->required();
    sweepCmd->add_option("player2", in.player2,
                         "Our second player's cards, e.g. 7,10,11,12; leave out for my own hand");
    sweepCmd->add_option("--position", in.position, "mano, postre or both, e.g. --position both")
        ->required();
    sweepCmd->add_option("--format", in.format,
                         "Output: text (default), json or csv, e.g. --format csv");
    sweepCmd->add_option("--svg", in.svg, "Also write a chart of the sweep, e.g. --svg chart.svg");
    AtlasInputs atlasInputs;
    CLI::App* atlasCmd = addAtlasCommand(app, atlasInputs);
    for (CLI::App* command : {analyzeCmd, sweepCmd}) {
        command->add_option("--lang", in.lang,
                            "Language of the text and the chart: es or en (default: from LANG, "
                            "Spanish for es*, English otherwise)");
        command->add_option("--seat", in.seat,
                            "With one card list: my seat in our team, 1 (our first player) or 2 "
                            "(our second), e.g. --seat 1");
        command
            ->add_option("--partner", in.partner,
                         "With one card list: a sign my partner showed, e.g. --partner "
                         "reyes=2 (reyes=K, ases=K, pares, medias, duples, juego, 31, ciego; "
                         "no-SIGN excludes); repeat for more")
            ->allow_extra_args(false);
        command
            ->add_option("--partner-not", in.partnerNot,
                         "With one card list: a sign my partner does not hold, e.g. "
                         "--partner-not juego; repeat for more")
            ->allow_extra_args(false);
    }

    const std::vector<std::string> args = commandFirst(arguments);
    if (args.empty() || (args[0] != "analyze" && args[0] != "sweep" && args[0] != "atlas" &&
                         args[0].rfind('-', 0) != 0)) {
        const std::string given =
            args.empty() ? "no command" : "'" + args[0] + "' is not a command";
        err << "mus39: " << given
            << "; accepted commands are analyze, sweep and atlas; see mus39 --help\n";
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

    if (atlasCmd->parsed()) {
        return runAtlasCommand(atlasInputs, out, err, environment.language);
    }
    Language language = environment.language;
    if (!in.lang.empty()) {
        const std::optional<Language> chosen = languageFromCode(in.lang);
        if (!chosen) {
            err << "mus39: --lang: '" << in.lang
                << "' is not a language; accepted languages are es and en\n";
            return kExitRefused;
        }
        language = *chosen;
    }
    const NumberStyle style{language, environment.decimalSeparator};

    try {
        const bool isSweep = sweepCmd->parsed();
        CLI::App* command = isSweep ? sweepCmd : analyzeCmd;
        if (command->count("player2") == 0) {
            return ownHand(in, isSweep, command->count("--seat") > 0, style, out, err);
        }
        for (const char* option : {"--seat", "--partner", "--partner-not"}) {
            if (command->count(option) > 0) {
                err << "mus39: " << say(language, Msg::kErrOneHandOnly, {option}) << "\n";
                return kExitRefused;
            }
        }
        const auto checked = checkInputs(in, !isSweep, isSweep, language);
        if (const auto* refusal = std::get_if<Refusal>(&checked)) {
            err << "mus39: " << refusal->message << "\n";
            return kExitRefused;
        }
        const Request& request = std::get<Request>(checked);
        if (!isSweep) {
            out << analyze(request, style);
            return 0;
        }
        const std::vector<SweepAnswer> sweeps = sweep(request);
        const std::string text = sweepOutput(sweeps, request.format, style);
        if (!in.svg.empty()) {
            // The chart's numbers are a drawing's: the language's separator, not the locale's.
            if (const auto refusal = writeFile(in.svg, sweepChart(sweeps, styleOf(language)))) {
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

Language environmentLanguage() {
    return languageFromEnvironment(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                                   std::getenv("LANG"));
}

}  // namespace mus39::cli
