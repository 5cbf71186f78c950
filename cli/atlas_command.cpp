// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "cli/atlas_command.h"

#include <CLI/CLI.hpp>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <variant>

#include "atlas/files.h"
#include "atlas/run.h"
#include "cli/jobs.h"
#include "cli/progress_report.h"
#include "cli/refusal.h"
#include "cli/safe_file.h"
#include "report/svg/atlas_sheet.h"
#include "solver/request_text.h"

namespace mus39::cli {
namespace {

// Set by SIGINT and SIGTERM while the command runs.
std::atomic<bool> gStop{false};
// Kept so that the exit status can name the signal; volatile sig_atomic_t is a type a signal
// handler may write.
volatile std::sig_atomic_t gSignal = 0;

// Does no more than record the signal, as little else is allowed inside a handler. The number is
// stored before the flag, so code that sees gStop set finds gSignal filled in. The computation and
// the SQLite writer are handed gStop, and atlasCommand does the cleaning up.
extern "C" void onStopSignal(int signal) {
    gSignal = signal;
    gStop.store(true);
}

// Catches SIGINT and SIGTERM for its lifetime, then puts the previous handlers back.
class StopSignals {
  public:
    // Both variables are cleared before the handlers go in: an earlier run's stop does not end
    // this one, and a signal that arrives right after installation is not wiped out.
    StopSignals() {
        gStop.store(false);
        gSignal = 0;
        struct sigaction action {};
        action.sa_handler = onStopSignal;
        sigemptyset(&action.sa_mask);
        sigaction(SIGINT, &action, &previousInt_);
        sigaction(SIGTERM, &action, &previousTerm_);
    }
    ~StopSignals() {
        sigaction(SIGINT, &previousInt_, nullptr);
        sigaction(SIGTERM, &previousTerm_, nullptr);
    }
    // A copy would put the previous handlers back a second time, perhaps while the original is
    // still meant to catch signals.
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

  private:
    struct sigaction previousInt_ {};
    struct sigaction previousTerm_ {};
};

// What planOf makes of the typed AtlasInputs. format counts just for --out; position, seat and
// sheetLanguage just for --chart.
struct Plan {
    std::string target;
    std::string option;  // --out or --chart
    AtlasFormat format = AtlasFormat::kSqlite;
    int jobs = 1;
    bool chart = false;
    Position position = Position::kMano;
    int seat = 1;
    Rules rules{};
    Language sheetLanguage = Language::kSpanish;
};

// Checks in a fixed order and returns the first refusal: target, language, rules, jobs, then the
// options of the chosen mode. It touches no file, so a refusal here leaves nothing to clean up.
std::variant<Plan, Refusal> planOf(const AtlasInputs& in) {
    const auto refuse = [](RefusalKind kind, std::string text = {}, std::string option = {}) {
        return Refusal{.kind = kind, .text = std::move(text), .option = std::move(option)};
    };
    Plan plan;
    // Equal emptiness means neither target or both: two empty texts give kAtlasNoTarget, two
    // filled ones kAtlasBothTargets. Past this test exactly one is set.
    if (in.out.empty() == in.chart.empty()) {
        return refuse(in.out.empty() ? RefusalKind::kAtlasNoTarget
                                     : RefusalKind::kAtlasBothTargets);
    }
    plan.chart = !in.chart.empty();
    plan.target = plan.chart ? in.chart : in.out;
    plan.option = plan.chart ? "--chart" : "--out";
    if (!in.lang.empty()) {
        const std::optional<Language> chosen = languageFromCode(in.lang);
        if (!chosen) {
            return refuse(RefusalKind::kBadLanguage, in.lang);
        }
        plan.sheetLanguage = *chosen;
    }
    auto rules = readRules(in.reyes, in.to);
    if (auto* refusal = std::get_if<Refusal>(&rules)) {
        return std::move(*refusal);
    }
    plan.rules = std::get<Rules>(rules);
    const auto jobs = readJobs(in.jobs);
    if (const auto* refusal = std::get_if<Refusal>(&jobs)) {
        return *refusal;
    }
    plan.jobs = std::get<int>(jobs);
    if (!plan.chart) {
        // Options of the other mode are refused rather than ignored. With both given, --position
        // is the one named, as it comes first.
        for (const auto& [given, name] :
             {std::pair{&in.position, "--position"}, std::pair{&in.seat, "--seat"}}) {
            if (!given->empty()) {
                return refuse(RefusalKind::kOnlyWith, "--chart", name);
            }
        }
        if (!in.format.empty()) {
            const std::optional<AtlasFormat> format = atlasFormatNamed(in.format);
            if (!format) {
                return refuse(RefusalKind::kAtlasFormat, in.format);
            }
            plan.format = *format;
        }
        return plan;
    }
    if (!in.format.empty()) {
        return refuse(RefusalKind::kOnlyWith, "--out", "--format");
    }
    if (in.position.empty() || in.seat.empty()) {
        return refuse(RefusalKind::kAtlasChartNeeds);
    }
    const std::optional<Position> position = positionNamed(in.position);
    if (!position) {
        return refuse(RefusalKind::kBadPosition, in.position);
    }
    plan.position = *position;
    // Compared as text, so "01" or "+1" is refused although it reads as the number 1.
    if (in.seat != "1" && in.seat != "2") {
        return refuse(RefusalKind::kAtlasSeat, in.seat);
    }
    plan.seat = in.seat == "1" ? 1 : 2;
    return plan;
}

// Names the target the user typed, not the temporary file the write really went to.
Refusal cannotWrite(const Plan& plan, std::string reason) {
    return Refusal{.kind = RefusalKind::kCannotWrite,
                   .text = plan.target,
                   .option = plan.option,
                   .detail = std::move(reason)};
}

// Returns nullopt on success, otherwise the system's reason. A failed open marks the stream as
// failed and the output below then does nothing, so one test at the end covers opening, writing
// and closing.
std::optional<std::string> writeText(const std::string& path, const std::string& content) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << content;
    // Closing flushes what is still buffered, so an error such as a full disk may show only here;
    // the test has to come after it.
    file.close();
    if (!file) {
        return std::string(std::strerror(errno));
    }
    return std::nullopt;
}

// Cells are indexed by hand, then score. Position and seat of a case are not looked at, so the
// cases must come from this plan's groups; otherwise two cases with the same hand and score would
// overwrite each other.
AtlasSheet sheetOf(const Plan& plan, const std::vector<AtlasCase>& cases) {
    AtlasSheet sheet = atlasSheetOf(plan.rules, plan.position, plan.seat);
    for (const AtlasCase& c : cases) {
        sheet.cells[static_cast<std::size_t>(c.group.hand)][static_cast<std::size_t>(c.score)] = {
            c.best, c.margin};
    }
    return sheet;
}

// Called before replaceTarget has run, so the target is still as it was. The status is 128 plus
// the signal: 130 for SIGINT (2), 143 for SIGTERM (15).
int interrupted(const std::string& temporary, const Plan& plan, std::ostream& err, Language l) {
    std::remove(temporary.c_str());
    err << say(l, Msg::kAtlasInterrupted, {plan.target}) << "\n";
    // Read once: a further signal could change gSignal between the test and the sum.
    const int signal = gSignal;
    return 128 + (signal == 0 ? SIGINT : signal);
}

// Plans, makes the temporary file, computes, writes, then renames. temporaryPath is an output: it
// tells the caller which file to delete if an exception leaves this function.
int atlasCommand(const AtlasInputs& in, std::ostream& err, Language language,
                 std::string& temporaryPath) {
    // An unknown code falls back to the caller's language, so that planOf's refusal of that very
    // code can still be worded.
    const Language l = in.lang.empty() ? language : languageFromCode(in.lang).value_or(language);
    const auto planned = planOf(in);
    if (const auto* refusal = std::get_if<Refusal>(&planned)) {
        printRefusal(err, *refusal, l);
        return kExitRefused;
    }
    const Plan& plan = std::get<Plan>(planned);

    // Installed before the temporary file exists; otherwise a signal in between would end the
    // process and leave the file behind.
    const StopSignals signals;
    const auto made = temporaryBeside(plan.target, l);
    if (const auto* failure = std::get_if<Refusal>(&made)) {
        printRefusal(err, cannotWrite(plan, failure->detail), l);
        return kExitRefused;
    }
    const std::string& temporary = std::get<std::string>(made);
    temporaryPath = temporary;

    const std::vector<AtlasGroup> groups = plan.chart
                                               ? atlasGroupsOf(plan.position, plan.seat, plan.rules)
                                               : allAtlasGroups(plan.rules);
    // Progress counts cases, one per group and rival score: 10 groups with 40 scores would make a
    // total of 400.
    ProgressReport report(err, l, Elsewhere::kLines);
    report.start(Counted::kAtlasCases,
                 groups.size() * static_cast<std::size_t>(rivalScoreCount(plan.rules)));
    const AtlasRun run =
        runAtlas(groups, {.jobs = plan.jobs,
                          .stop = &gStop,
                          .progress = [&](std::size_t done) { report.update(done); },
                          .every = kBarEvery});
    report.finish();
    if (run.stopped) {
        return interrupted(temporary, plan, err, l);
    }

    std::optional<std::string> failure;
    // The sheet follows plan.sheetLanguage, Spanish unless --lang is given, while the messages
    // follow l.
    if (plan.chart) {
        failure = writeText(temporary,
                            atlasSheetSvg(sheetOf(plan, run.cases), styleOf(plan.sheetLanguage)));
    } else if (plan.format == AtlasFormat::kSqlite) {
        // A write cut short by gStop is not a failure here; the test of gStop below handles it.
        const FileWrite written = writeAtlasSqlite(temporary, run.cases, &gStop);
        if (written.end == FileWrite::End::kFailed) {
            failure = written.failure;
        }
    } else {
        failure = writeText(temporary, plan.format == AtlasFormat::kCsv ? atlasCsv(run.cases)
                                                                        : atlasJson(run.cases));
    }
    // The last look before the rename. It comes ahead of the failure test, so a stop during
    // writing is reported as an interruption; a signal after this point no longer keeps the target
    // from being replaced.
    if (gStop.load()) {
        return interrupted(temporary, plan, err, l);
    }
    if (!failure) {
        if (const auto replaced = replaceTarget(temporary, plan.target)) {
            failure = replaced->detail;
        }
    }
    // Reached by a failed write and by a failed rename alike.
    if (failure) {
        std::remove(temporary.c_str());
        printRefusal(err, cannotWrite(plan, *failure), l);
        return kExitFailed;
    }
    err << atlasDoneLine(run.cases.size(), report.seconds(), plan.target, l) << "\n";
    return 0;
}

}  // namespace

// The options are bound to the fields of in by reference, so in must outlive the parse. All are
// plain strings: their values are checked later by planOf, which can refuse them in the user's
// language. The returned command belongs to app.
CLI::App* addAtlasCommand(CLI::App& app, AtlasInputs& in) {
    CLI::App* atlas = app.add_subcommand(
        "atlas",
        "The best opening for every hand, seat, position and rival score, from my four cards "
        "alone (no signs)");
    atlas->add_option("--out", in.out,
                      "Write the whole atlas to this file, e.g. --out atlas.sqlite");
    atlas->add_option("--format", in.format, "With --out: sqlite (default), csv or json");
    atlas->add_option("--jobs", in.jobs,
                      "Threads to compute on (default: every core), e.g. --jobs 1");
    atlas->add_option("--chart", in.chart,
                      "Draw one position's and seat's printable A4 sheet, e.g. --chart mano-1.svg");
    atlas->add_option("--position", in.position, "With --chart: mano or postre");
    atlas->add_option("--seat", in.seat, "With --chart: my seat in our team, 1 or 2");
    atlas->add_option("--reyes", in.reyes,
                      "The deck: 8 (default; twos count as aces, threes as kings) or 4 (twos and "
                      "threes are cards of their own, written 2 and 3)");
    atlas->add_option("--to", in.to,
                      "The match: to 40 (default), 35 or 30; the scores are the rivals', as the "
                      "players count them, up to one short");
    atlas->add_option("--lang", in.lang,
                      "Language of the messages and the sheet: es or en (default: the messages "
                      "from LANG, the sheet in Spanish)");
    return atlas;
}

// Wraps atlasCommand so that an exception becomes a message and an exit status. The path is
// declared outside the try block because the handler needs it; it is still empty if the exception
// came before a temporary file was made.
int runAtlasCommand(const AtlasInputs& in, std::ostream& /*out*/, std::ostream& err,
                    Language language) {
    std::string temporary;
    try {
        return atlasCommand(in, err, language, temporary);
    } catch (const std::exception& e) {
        if (!temporary.empty()) {
            std::remove(temporary.c_str());
        }
        printRefusal(err, Refusal{.kind = RefusalKind::kInternal, .text = e.what()}, language);
        return kExitFailed;
    }
}

}  // namespace mus39::cli
