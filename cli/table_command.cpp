// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "cli/table_command.h"

#include <CLI/CLI.hpp>

#include <optional>
#include <ostream>
#include <variant>

#include "cli/jobs.h"
#include "cli/progress_report.h"
#include "cli/refusal.h"
#include "cli/safe_file.h"
#include "report/answer/table_answer.h"
#include "report/json/table_json.h"
#include "report/svg/table_chart.h"
#include "report/text/table_text.h"
#include "solver/request_text.h"

namespace mus39::cli {
namespace {

// Works in two phases: whatever can be refused is checked first and gathered in a Plan, and only
// then is the table derived, the chart written and the output printed. A refusal in the first
// phase exits with kExitRefused; a chart that fails later, or an exception, exits with
// kExitFailed. The inputs stay as typed text until planOf reads them, apart from the language,
// which is settled beforehand so that every message can use it.
struct Plan {
    TableQuestion question;
    int jobs = 1;
};

// The order of the checks decides which fault is reported when there are several. The chart's
// target comes last because testing it touches the disk: a bad format or thread count is refused
// without creating any file.
std::variant<Plan, Refusal> planOf(const TableInputs& in, Language language) {
    Plan plan;
    const auto rules = readRules(in.reyes, in.to);
    if (const auto* refusal = std::get_if<Refusal>(&rules)) {
        return *refusal;
    }
    plan.question = {std::get<Rules>(rules),
                     in.check ? TableDerivation::kAppliedOnce : TableDerivation::kFixedPoint};
    if (in.format != "text" && in.format != "json" && in.format != "csv") {
        return Refusal{.kind = RefusalKind::kBadFormat, .text = in.format};
    }
    const auto jobs = readJobs(in.jobs);
    if (const auto* refusal = std::get_if<Refusal>(&jobs)) {
        return *refusal;
    }
    plan.jobs = std::get<int>(jobs);
    if (!in.svg.empty()) {
        if (auto failure = unwritable(in.svg, language)) {
            // The file functions know only the target, so the option that named it is filled in
            // here.
            failure->option = "--svg";
            return *failure;
        }
    }
    return plan;
}

// Expects a format that planOf has accepted: whatever is neither json nor csv is printed as text.
// dump ends without a newline, so one is added for JSON.
std::string outputOf(const TableAnswer& answer, const std::string& format,
                     const NumberStyle& style) {
    return format == "json"  ? tableJson(answer).dump(2) + "\n"
           : format == "csv" ? tableCsv(answer)
                             : tableText(answer, style);
}

}  // namespace

// CLI11 keeps references to the fields of in and fills them when the app parses, so in has to
// outlive the parsing. The number options are bound to strings, which leaves judging them to
// readRules and readJobs, with refusals in the command's own words.
CLI::App* addTableCommand(CLI::App& app, TableInputs& in) {
    CLI::App* table = app.add_subcommand(
        "table",
        "The match-win table as the analysis derives it, beside the built-in one (--check: the "
        "map applied once to the built-in table)");
    table->add_option("--reyes", in.reyes, "The deck: 8 (default) or 4");
    table->add_option("--to", in.to,
                      "The match: to 40 (default), 35 or 30; the table is shown at its scores");
    table->add_flag("--check", in.check,
                    "Derive each entry once from the built-in table instead, and show where the "
                    "two are not the same float");
    table->add_option("--format", in.format,
                      "Output: text (default), json or csv (score,mano,postre), e.g. --format csv");
    table->add_option("--svg", in.svg,
                      "Also write a chart of both columns, built-in against derived, e.g. --svg "
                      "table.svg");
    table->add_option("--jobs", in.jobs,
                      "Threads to compute on (default: every core), e.g. --jobs 2");
    table->add_option("--lang", in.lang,
                      "Language of the text and the chart: es or en (default: from LANG, Spanish "
                      "for es*, English otherwise)");
    return table;
}

int runTableCommand(const TableInputs& in, std::ostream& out, std::ostream& err, Language language,
                    char decimalSeparator) {
    // Declared outside the try block because the handler below needs it too.
    Language l = language;
    if (!in.lang.empty()) {
        const std::optional<Language> chosen = languageFromCode(in.lang);
        if (!chosen) {
            // The requested language is unknown, so this one refusal is worded in the user's own.
            printRefusal(err, Refusal{.kind = RefusalKind::kBadLanguage, .text = in.lang}, l);
            return kExitRefused;
        }
        l = *chosen;
    }
    try {
        const auto planned = planOf(in, l);
        if (const auto* refusal = std::get_if<Refusal>(&planned)) {
            printRefusal(err, *refusal, l);
            return kExitRefused;
        }
        const Plan& plan = std::get<Plan>(planned);

        // kQuiet: nothing is shown unless err is a terminal, so a log or a pipe gets no progress
        // lines.
        ProgressReport report(err, l, Elsewhere::kQuiet);
        std::optional<TableStage> stage;
        const TableAnswer answer =
            derivedTableAnswer(plan.question, plan.jobs, [&](TableStage now, int done, int total) {
                // stage starts empty, so the first call always begins a count. Later calls with
                // the same stage only update it, and a change of stage begins a new count with its
                // own total.
                if (stage != now) {
                    stage = now;
                    report.start(
                        now == TableStage::kDeals ? Counted::kTableHands : Counted::kTableEntries,
                        static_cast<std::size_t>(total));
                }
                report.update(static_cast<std::size_t>(done));
            });
        // The bar is cleared before anything else is printed, or a refusal or the table would
        // start on the bar's line.
        report.finish();

        if (!in.svg.empty()) {
            // The chart's numbers are a drawing's: the language's separator, not the locale's.
            if (auto failure = writeFileSafely(in.svg, tableChart(answer, styleOf(l)), l)) {
                failure->option = "--svg";
                printRefusal(err, *failure, l);
                return kExitFailed;
            }
        }
        // Printed only after the chart is written, so that a failed chart leaves nothing on out.
        out << outputOf(answer, in.format, {l, decimalSeparator});
        return 0;
    } catch (const std::exception& e) {
        printRefusal(err, Refusal{.kind = RefusalKind::kInternal, .text = e.what()}, l);
        return kExitFailed;
    }
}

}  // namespace mus39::cli
