// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "cli/cli.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <ostream>
#include <tuple>
#include <variant>

#include "cli/analysis_command.h"
#include "cli/atlas_command.h"
#include "cli/refusal.h"
#include "cli/requests.h"
#include "cli/safe_file.h"
#include "cli/table_command.h"
#include "report/words/catalogue.h"

namespace mus39::cli {
namespace {

// Options may come before the command (`mus39 --position mano analyze ...`): the command moves to
// the front, where the parser looks for it. An option's value is never taken for the command:
// which options take one, the parser itself says.
bool isCommand(const CLI::App& app, const std::string& name) {
    // An empty filter lists every declared command; the call without an argument would list those
    // already parsed, and none are at this point.
    for (const CLI::App* command : app.get_subcommands({})) {
        if (command->get_name() == name) {
            return true;
        }
    }
    return false;
}

// Learns the commands and the options with a value from the parser, then walks the arguments to
// the first command. For "--position mano analyze 1,4,5,6", --position takes a value, so mano is
// skipped; analyze is found at index 2 and the result is "analyze --position mano 1,4,5,6". The
// other arguments keep their order.
std::vector<std::string> commandFirst(const CLI::App& app, const std::vector<std::string>& args) {
    std::vector<std::string> commands;
    std::vector<std::string> takeValue;
    for (const CLI::App* command : app.get_subcommands({})) {
        commands.push_back(command->get_name());
        for (const CLI::Option* option : command->get_options()) {
            // Flags such as --explain have size 0 and are left out, so the word after one can
            // still be the command. Options of all commands go into one list, as the command is
            // not known yet.
            if (option->get_type_size_max() > 0) {
                for (const std::string& name : option->get_lnames()) {
                    // The parser keeps long names without their dashes; they are put back to match
                    // what is typed.
                    takeValue.push_back("--" + name);
                }
            }
        }
    }
    const auto has = [](const std::vector<std::string>& names, const std::string& a) {
        return std::find(names.begin(), names.end(), a) != names.end();
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (has(commands, a)) {
            std::vector<std::string> moved{a};
            moved.insert(moved.end(), args.begin(), args.begin() + static_cast<std::ptrdiff_t>(i));
            moved.insert(moved.end(), args.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                         args.end());
            return moved;
        }
        if (a.rfind("--", 0) != 0) {
            return args;  // a value where the command should be: the parser says what is wrong
        }
        // The form "--position=mano" matches no name in the list, and rightly skips nothing: its
        // value is in the same argument.
        if (has(takeValue, a)) {
            ++i;
        }
    }
    // No command among the arguments, as with a lone --help or --version.
    return args;
}

constexpr const char* kExamples = R"(
Cards are our two players' four card values each, comma-separated: 1 (aces and twos), 4, 5, 6,
7, 10, 11, 12 (kings and threes); with --reyes 4 twos and threes are cards of their own, 2 and 3.
Our team stands one short: at 39 tantos in a match to 40 (at 34 with --to 35, at 29 with --to 30);
the score is the rivals', 0 up to one below ours.

Examples:
  mus39 analyze 1,4,5,6 7,10,11,12 --score 20 --position mano
  mus39 analyze 1,1,12,12 4,7,10,10 --score 33 --position postre --format json
  mus39 analyze 1,1,12,12 4,7,10,10 --score 20 --position mano --explain
  mus39 sweep 1,4,5,6 7,10,11,12 --position both --svg chart.svg
  mus39 analyze 1,4,5,6 7,10,11,12 --score 20 --position mano --lang es
  mus39 atlas --out atlas.sqlite
  mus39 analyze 1,2,3,12 4,7,10,10 --score 20 --position mano --reyes 4 --to 30
  mus39 table --check

One card list is my own hand, as a player sees it at the table: give my seat in our team (1 our
first player, 2 our second) and what my partner signed (reyes=K, ases=K, pares, medias, duples,
juego, 31, 30, 29, ciego; --partner-not for a sign he does not hold).
  mus39 analyze 1,1,12,12 --seat 1 --score 20 --position mano
  mus39 analyze 1,1,12,12 --seat 2 --score 20 --position postre --partner reyes=2 --partner-not juego
  mus39 sweep 1,1,12,12 --seat 1 --position both --svg chart.svg

Signs caught from the rivals, with one card list or two, count only the deals that show them
(rival 1 is the rival seated first of the two: the mano when our team is postre).
  mus39 analyze 1,1,12,12 4,7,10,10 --score 20 --position mano --rival1 reyes=2 --rival2-not juego
)";

}  // namespace

// Declares the commands, moves the command to the front, parses, then hands over to atlas or table
// or goes on with analyze and sweep. Results go to out and messages to err, and the exit status is
// returned rather than the process ended.
int runCli(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
           const CliEnvironment& environment) {
    CLI::App app{
        "mus39: the chance of winning a mus match at 39 tantos, for every decision of "
        "the hand, over every pair of hands the rivals could hold.",
        "mus39"};
    app.footer(kExamples);
    app.set_version_flag("--version", std::string("mus39 ") + MUS39_VERSION);
    // Exactly one command per run. The code after the parse relies on it: once atlas and table are
    // ruled out, whatever is not sweep is analyze.
    app.require_subcommand(1);

    // Shared by analyze and sweep, whose options write to the same fields; that works because just
    // one of them is parsed. It must live until the parse is over, as the options hold references
    // to it.
    AnalysisOptions in;
    RequestText& typed = in.request;
    // Kept apart from typed.seat, which is set further down only if --seat was given, so that an
    // absent seat stays distinct from an empty one.
    std::string seat;
    CLI::App* analyzeCmd =
        app.add_subcommand("analyze", "Every decision value for one rival score");
    analyzeCmd
        ->add_option("player1", typed.player1,
                     "Our first player's cards, e.g. 1,4,5,6; alone, my own cards (with --seat)")
        ->required();
    analyzeCmd->add_option("player2", typed.player2,
                           "Our second player's cards, e.g. 7,10,11,12; leave out for my own hand");
    analyzeCmd->add_option("--score", typed.score, "The rival's score, 0 to 39, e.g. --score 20")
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
        ->add_option("player1", typed.player1,
                     "Our first player's cards, e.g. 1,4,5,6; alone, my own cards (with --seat)")
        ->required();
    sweepCmd->add_option("player2", typed.player2,
                         "Our second player's cards, e.g. 7,10,11,12; leave out for my own hand");
    sweepCmd->add_option("--position", in.position, "mano, postre or both, e.g. --position both")
        ->required();
    sweepCmd->add_option("--format", in.format,
                         "Output: text (default), json or csv, e.g. --format csv");
    sweepCmd->add_option("--svg", in.svg, "Also write a chart of the sweep, e.g. --svg chart.svg");
    AtlasInputs atlasInputs;
    CLI::App* atlasCmd = addAtlasCommand(app, atlasInputs);
    TableInputs tableInputs;
    CLI::App* tableCmd = addTableCommand(app, tableInputs);
    for (CLI::App* command : {analyzeCmd, sweepCmd}) {
        command->add_option("--reyes", typed.reyes,
                            "The deck: 8 (default; twos count as aces, threes as kings) or 4 (twos "
                            "and threes are cards of their own, written 2 and 3)");
        command->add_option("--to", typed.to,
                            "The match: to 40 (default), 35 or 30; the score is the rivals', as "
                            "the players count it, up to one short");
        command->add_option("--lang", in.lang,
                            "Language of the text and the chart: es or en (default: from LANG, "
                            "Spanish for es*, English otherwise)");
        command->add_option("--seat", seat,
                            "With one card list: my seat in our team, 1 (our first player) or 2 "
                            "(our second), e.g. --seat 1");
        // A list option would otherwise take every value that follows. With extra arguments off,
        // each --partner takes one, so in "--partner pares 1,1,12,12" the cards still reach
        // player1.
        command
            ->add_option(
                "--partner", typed.partner,
                "With one card list: a sign my partner showed, e.g. --partner "
                "reyes=2 (reyes=K, ases=K, pares, medias, duples, juego, 31, 30, 29, ciego; "
                "no-SIGN excludes); repeat for more")
            ->allow_extra_args(false);
        command
            ->add_option("--partner-not", in.partnerNot,
                         "With one card list: a sign my partner does not hold, e.g. "
                         "--partner-not juego; repeat for more")
            ->allow_extra_args(false);
        // The tuples hold pointers so that the options bind to the lists inside in; the tuples
        // themselves are gone after the loop, before the parse writes any value.
        for (const auto& [option, held, notHeld, who] :
             {std::tuple{"--rival1", &typed.rivals[0], &in.rivalsNot[0], "rival 1 (seated first)"},
              std::tuple{"--rival2", &typed.rivals[1], &in.rivalsNot[1], "rival 2"}}) {
            command
                ->add_option(option, *held,
                             std::string("A sign caught from ") + who +
                                 ", e.g. reyes=2 (the signs of --partner; no-SIGN excludes); "
                                 "repeat for more")
                ->allow_extra_args(false);
            command
                ->add_option(std::string(option) + "-not", *notHeld,
                             std::string("A sign ") + who + " does not hold, e.g. juego")
                ->allow_extra_args(false);
        }
    }

    // Has to follow all the declarations above, since commandFirst reads the commands and their
    // options from app.
    const std::vector<std::string> args = commandFirst(app, arguments);
    // A first word that is neither a command nor starts with a dash is refused here, in the user's
    // language. Anything with a dash, such as --help, goes on to the parser. The empty test comes
    // first because args[0] needs an element.
    if (args.empty() || (!isCommand(app, args[0]) && args[0].rfind('-', 0) != 0)) {
        printRefusal(err,
                     args.empty() ? Refusal{.kind = RefusalKind::kNoCommand}
                                  : Refusal{.kind = RefusalKind::kNotACommand, .text = args[0]},
                     environment.language);
        return kExitRefused;
    }
    try {
        // This overload of parse takes the arguments last first, as it consumes them from the
        // back.
        std::vector<std::string> reversed(args.rbegin(), args.rend());
        app.parse(reversed);
    } catch (const CLI::CallForHelp& e) {
        out << app.help();
        return 0;
    } catch (const CLI::CallForAllHelp& e) {
        out << app.help("", CLI::AppFormatMode::All);
        return 0;
    } catch (const CLI::CallForVersion& e) {
        // For this exception what() is the version text set above.
        out << e.what() << "\n";
        return 0;
    } catch (const CLI::ParseError& e) {
        // Help of a subcommand arrives as CallForHelp from the subcommand's parse.
        err << "mus39: " << e.what() << "; see mus39 --help\n";
        return kExitRefused;
    }

    // These two commands have inputs of their own and get the environment's language, so they
    // leave before the --lang of analyze and sweep is read.
    if (atlasCmd->parsed()) {
        return runAtlasCommand(atlasInputs, out, err, environment.language);
    }
    if (tableCmd->parsed()) {
        return runTableCommand(tableInputs, out, err, environment.language,
                               environment.decimalSeparator);
    }
    Language language = environment.language;
    if (!in.lang.empty()) {
        const std::optional<Language> chosen = languageFromCode(in.lang);
        if (!chosen) {
            // The refused code cannot choose the language of its own refusal, so the environment's
            // is used.
            printRefusal(err, Refusal{.kind = RefusalKind::kBadLanguage, .text = in.lang},
                         language);
            return kExitRefused;
        }
        language = *chosen;
    }
    // The language may come from --lang, but the decimal separator stays that of the environment.
    const NumberStyle style{language, environment.decimalSeparator};

    const bool isSweep = sweepCmd->parsed();
    CLI::App* command = isSweep ? sweepCmd : analyzeCmd;
    // Whether player2 was typed decides the question: "1,4,5,6 7,10,11,12" asks about both hands,
    // "1,4,5,6" alone about my own. Refusals are worded with the question too, so it is set before
    // any check.
    const bool twoHands = command->count("player2") > 0;
    typed.question = twoHands ? Question::kBothHands : Question::kOwnHand;
    try {
        if (twoHands) {
            // With both hands known, these options are refused instead of ignored, and the first
            // one given, in this order, is named. The rivals' signs stay allowed.
            for (const char* option : {"--seat", "--partner", "--partner-not"}) {
                if (command->count(option) > 0) {
                    printRefusal(err, Refusal{.kind = RefusalKind::kOneHandOnly, .option = option},
                                 language, typed.question);
                    return kExitRefused;
                }
            }
        }
        if (command->count("--seat") > 0) {
            typed.seat = seat;
        }
        const auto requests = readRequests(in, isSweep);
        if (const auto* refusal = std::get_if<Refusal>(&requests)) {
            printRefusal(err, *refusal, language, typed.question);
            return kExitRefused;
        }
        const auto output = analysisOutput(
            std::get<std::vector<Request>>(requests), isSweep,
            {.format = in.format, .explain = in.explain, .chart = !in.svg.empty()}, style);
        if (const auto* refusal = std::get_if<Refusal>(&output)) {
            printRefusal(err, *refusal, language, typed.question);
            return kExitRefused;
        }
        const Output& o = std::get<Output>(output);
        if (o.svg) {
            // The chart is written before anything goes to out, so a failed write leaves standard
            // output empty. The option is filled in here, as writeFileSafely is given just the
            // path.
            if (auto failure = writeFileSafely(in.svg, *o.svg, language)) {
                failure->option = "--svg";
                printRefusal(err, *failure, language);
                return kExitRefused;
            }
        }
        out << o.out;
        return 0;
    } catch (const std::exception& e) {
        // An exception is an internal failure and ends with kExitFailed, unlike input that is
        // refused, which ends with kExitRefused.
        printRefusal(err, Refusal{.kind = RefusalKind::kInternal, .text = e.what()}, language);
        return kExitFailed;
    }
}

// Switches LC_NUMERIC to the user's locale just long enough to read its separator. setlocale acts
// on the whole process, so call this before other threads start.
char localeDecimalSeparator() {
    char separator = '.';
    // A null result means the environment names a locale the system cannot load; the separator
    // then stays '.'.
    if (std::setlocale(LC_NUMERIC, "") != nullptr) {
        const char* point = std::localeconv()->decimal_point;
        // Only a one-byte separator fits the char returned: "," gives ',', while an empty or
        // multi-byte one leaves '.'. The character is copied out before the locale is set back,
        // since the text belongs to the C library.
        if (point != nullptr && point[0] != '\0' && point[1] == '\0') {
            separator = point[0];
        }
    }
    std::setlocale(LC_NUMERIC, "C");  // JSON and CSV stay in the machine format
    return separator;
}

// An unset variable is passed on as a null pointer, so languageFromEnvironment has to accept null
// for each of the three.
Language environmentLanguage() {
    return languageFromEnvironment(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                                   std::getenv("LANG"));
}

}  // namespace mus39::cli
