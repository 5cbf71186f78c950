// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "atlas/files.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <variant>

#include "cards/hand_table.h"
#include "report/json/json_value.h"
#include "report/words/numbers.h"

namespace mus39 {
namespace {

// Writes atlas cases as an SQLite database, CSV or JSON. rowOf flattens a case into a row of typed
// cells in the order of kAtlasColumns, and the three writers differ in how they render those
// cells: cellText for CSV, cellJson for JSON, bound parameters for SQLite. CSV and JSON are built
// whole in memory and returned, while the database is filled row by row inside one transaction.
// The column names and types come from kAtlasColumns, so that table and rowOf must change
// together.
std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

// One cell of a row: NULL, an integer, a real or a text.
using Cell = std::variant<std::monostate, std::int64_t, double, std::string>;
using Row = std::array<Cell, kAtlasColumns.size()>;

// NaN becomes the empty cell, which ends up as NULL in the database, an empty field in CSV and
// null in JSON.
Cell real(double v) {
    return std::isnan(v) ? Cell{} : Cell{v};
}

// The positions are fixed by hand against kAtlasColumns: 0 to 3 name the case, 4 to 6 are the
// openings by their enum value, 7 and 8 the best and the margin, and the plans start at 9. A
// column moved in one place alone would put values under the wrong name.
Row rowOf(const AtlasCase& c) {
    Row row;
    row[0] = atlasHandText(c.group);
    row[1] = std::int64_t{c.group.seat};
    row[2] = std::string(positionName(c.group.position));
    row[3] = std::int64_t{c.score};
    for (const Opening o : kOpenings) {
        row[4 + static_cast<std::size_t>(o)] = real(c.opening[static_cast<std::size_t>(o)]);
    }
    row[7] = atlasBestText(c);
    row[8] = real(c.margin);
    // Without a plan, cells 9 to 14 stay empty, so the row says there is no plan instead of
    // showing strings of unreached codes.
    if (c.hasPlan) {
        row[9] = atlasPlanText(c.pares[0]);
        row[10] = atlasPlanText(c.pares[1]);
        for (std::size_t d = 0; d < kDeclarations; ++d) {
            row[11 + d] = atlasPlanText(c.juego[d]);
        }
    }
    return row;
}

// The cell as CSV writes it; NULL is empty.
std::string cellText(const Cell& cell) {
    if (const auto* i = std::get_if<std::int64_t>(&cell)) {
        return std::to_string(*i);
    }
    if (const auto* d = std::get_if<double>(&cell)) {
        return formatShortest(*d);
    }
    if (const auto* s = std::get_if<std::string>(&cell)) {
        // Hands and best lists hold commas; no text holds a quote.
        return s->find(',') != std::string::npos ? "\"" + *s + "\"" : *s;
    }
    return "";
}

Json cellJson(const Cell& cell) {
    return std::visit(
        [](const auto& v) -> Json {
            // v is a const reference, so its type is decayed first; compared as it stands, it
            // would never equal std::monostate.
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::monostate>) {
                return nullptr;
            } else {
                return v;
            }
        },
        cell);
}

struct CloseDatabase {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};

constexpr const char* kPlanCodesTable =
    "CREATE TABLE plan_codes (code TEXT NOT NULL, choice TEXT NOT NULL, reason TEXT)";

// The four waits with a reason share "wait" with the plain one; reasonOf tells them apart.
const char* choiceOf(PlanCode code) {
    switch (code) {
        case PlanCode::kUnreached:
            return "none";
        case PlanCode::kBet:
            return "bet";
        case PlanCode::kEither:
            return "either";
        default:
            return "wait";
    }
}

// Null means the code has no reason to give, and is stored as NULL in plan_codes.
const char* reasonOf(PlanCode code) {
    switch (code) {
        case PlanCode::kWaitNoPares:
            return "noPares";
        case PlanCode::kWaitRivalsNoPares:
            return "rivalsNoPares";
        case PlanCode::kWaitNoJuego:
            return "noJuego";
        case PlanCode::kWaitRivalsNoJuego:
            return "rivalsNoJuego";
        default:
            return nullptr;
    }
}

}  // namespace

// The match is exact and case-sensitive: "CSV" gives nullopt.
std::optional<AtlasFormat> atlasFormatNamed(std::string_view name) {
    if (name == "sqlite") {
        return AtlasFormat::kSqlite;
    }
    if (name == "csv") {
        return AtlasFormat::kCsv;
    }
    if (name == "json") {
        return AtlasFormat::kJson;
    }
    return std::nullopt;
}

std::string atlasHandText(const AtlasGroup& group) {
    const std::span<const HandFacts> hands = allHands(group.rules.reyes);
    if (group.hand < 0 || at(group.hand) >= hands.size()) {
        throw std::out_of_range("atlas hand index");
    }
    const Hand& h = hands[at(group.hand)].cards;
    return std::to_string(h[0]) + "," + std::to_string(h[1]) + "," + std::to_string(h[2]) + "," +
           std::to_string(h[3]);
}

std::string atlasBestText(const AtlasCase& c) {
    std::string text;
    for (const Opening o : kOpenings) {
        if (c.isBest(o)) {
            text += text.empty() ? "" : ",";
            text += openingKey(o);
        }
    }
    return text;
}

std::string atlasPlanText(std::span<const PlanCode> codes) {
    std::string text;
    for (const PlanCode code : codes) {
        text += planChar(code);
    }
    return text;
}

// The header line is written even when there are no cases.
std::string atlasCsv(std::span<const AtlasCase> cases) {
    std::string csv;
    for (std::size_t i = 0; i < kAtlasColumns.size(); ++i) {
        csv += i == 0 ? "" : ",";
        csv += kAtlasColumns[i].name;
    }
    csv += "\n";
    for (const AtlasCase& c : cases) {
        const Row row = rowOf(c);
        for (std::size_t i = 0; i < row.size(); ++i) {
            csv += i == 0 ? "" : ",";
            csv += cellText(row[i]);
        }
        csv += "\n";
    }
    return csv;
}

std::string atlasJson(std::span<const AtlasCase> cases) {
    std::string json = "{\"cases\": [";
    // The first case is preceded by a bare newline and the later ones by a comma too, so no comma
    // trails the last. With no cases the text is still valid JSON with an empty array.
    const char* separator = "\n";
    for (const AtlasCase& c : cases) {
        const Row row = rowOf(c);
        Json object = Json::object();
        for (std::size_t i = 0; i < row.size(); ++i) {
            object[kAtlasColumns[i].name] = cellJson(row[i]);
        }
        json += separator;
        json += object.dump();
        separator = ",\n";
    }
    json += "\n]}\n";
    return json;
}

FileWrite writeAtlasSqlite(const std::string& path, std::span<const AtlasCase> cases,
                           const std::atomic<bool>* stop) {
    sqlite3* opened = nullptr;
    const int openStatus =
        sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Takes ownership before the status is checked, because SQLite usually gives a handle even
    // when opening fails, and that one must be closed as well. If there is no handle at all, the
    // message comes from the status code.
    const std::unique_ptr<sqlite3, CloseDatabase> db(opened);
    if (openStatus != SQLITE_OK) {
        return {FileWrite::End::kFailed,
                db ? sqlite3_errmsg(db.get()) : sqlite3_errstr(openStatus)};
    }
    // Call it straight after the failing call: SQLite keeps the message of the latest one only.
    // The text is copied into the result before the connection closes.
    const auto failed = [&] {
        return FileWrite{FileWrite::End::kFailed, sqlite3_errmsg(db.get())};
    };
    const auto exec = [&](const std::string& sql) {
        return sqlite3_exec(db.get(), sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    };

    // The file is written once, beside its target: no journal is needed to undo a failure.
    std::string create = "CREATE TABLE cases (";
    std::string insert = "INSERT INTO cases VALUES (";
    // Builds both statements from the same table, so the placeholders match the columns: "hand
    // TEXT NOT NULL, seat INTEGER NOT NULL, ..." beside "?, ?, ...".
    for (std::size_t i = 0; i < kAtlasColumns.size(); ++i) {
        create += std::string(i == 0 ? "" : ", ") + kAtlasColumns[i].name + " " +
                  kAtlasColumns[i].sqlType + (kAtlasColumns[i].nullable ? "" : " NOT NULL");
        insert += i == 0 ? "?" : ", ?";
    }
    create += ")";
    insert += ")";
    // The order matters: SQLite does not change the journal mode or the synchronous setting inside
    // a transaction, so both come before BEGIN. The tables are created without IF NOT EXISTS, so a
    // path that already holds them ends as kFailed.
    if (!exec("PRAGMA journal_mode = OFF") || !exec("PRAGMA synchronous = OFF") ||
        !exec("PRAGMA user_version = 1") || !exec("BEGIN") || !exec(create) ||
        !exec(kPlanCodesTable)) {
        return failed();
    }

    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(db.get(), "INSERT INTO plan_codes VALUES (?, ?, ?)", -1, &prepared,
                           nullptr) != SQLITE_OK) {
        return failed();
    }
    // Declared after db and so destroyed before it on every return; sqlite3_close refuses to close
    // a connection that still has an unfinalized statement.
    std::unique_ptr<sqlite3_stmt, FinalizeStatement> statement(prepared);
    for (const PlanCode code : kPlanCodes) {
        const char character[2] = {planChar(code), '\0'};
        sqlite3_stmt* s = statement.get();
        // The buffer dies with this iteration while a binding outlives sqlite3_reset, so SQLite is
        // told to copy it. The literals below last as long as the program and are bound without a
        // copy.
        sqlite3_bind_text(s, 1, character, 1, SQLITE_TRANSIENT);
        sqlite3_bind_text(s, 2, choiceOf(code), -1, SQLITE_STATIC);
        if (reasonOf(code) != nullptr) {
            sqlite3_bind_text(s, 3, reasonOf(code), -1, SQLITE_STATIC);
        } else {
            // Resetting a statement keeps its bindings, so NULL is bound explicitly; otherwise a
            // code could inherit the reason of the row before.
            sqlite3_bind_null(s, 3);
        }
        if (sqlite3_step(s) != SQLITE_DONE || sqlite3_reset(s) != SQLITE_OK) {
            return failed();
        }
    }

    prepared = nullptr;
    if (sqlite3_prepare_v2(db.get(), insert.c_str(), -1, &prepared, nullptr) != SQLITE_OK) {
        return failed();
    }
    statement.reset(prepared);
    constexpr std::size_t kStopCheck = 1024;
    for (std::size_t n = 0; n < cases.size(); ++n) {
        // Checked at rows 0, 1024, 2048 and so on, so a stop already set ends the write before any
        // case is inserted. Returning here leaves the transaction uncommitted, and with the
        // journal off SQLite cannot promise to restore the file: treat it as unfinished.
        if (n % kStopCheck == 0 && stop != nullptr && stop->load()) {
            return {FileWrite::End::kStopped, {}};
        }
        const Row row = rowOf(cases[n]);
        sqlite3_stmt* s = statement.get();
        for (std::size_t i = 0; i < row.size(); ++i) {
            // SQL parameters count from 1, cells from 0.
            const int place = static_cast<int>(i) + 1;
            if (const auto* integer = std::get_if<std::int64_t>(&row[i])) {
                sqlite3_bind_int64(s, place, *integer);
            } else if (const auto* d = std::get_if<double>(&row[i])) {
                sqlite3_bind_double(s, place, *d);
            } else if (const auto* text = std::get_if<std::string>(&row[i])) {
                sqlite3_bind_text(s, place, text->c_str(), static_cast<int>(text->size()),
                                  SQLITE_TRANSIENT);
            } else {
                sqlite3_bind_null(s, place);
            }
        }
        if (sqlite3_step(s) != SQLITE_DONE || sqlite3_reset(s) != SQLITE_OK) {
            return failed();
        }
    }
    statement.reset();
    // The index is built once all rows are in, which costs less than updating it at each insert,
    // and still inside the transaction, so the commit covers both.
    if (!exec("CREATE INDEX cases_by_position_seat_score ON cases (position, seat, score)") ||
        !exec("COMMIT")) {
        return failed();
    }
    return {};
}

}  // namespace mus39
