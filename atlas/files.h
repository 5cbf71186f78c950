// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The atlas as a file: an SQLite database (table `cases`), CSV or JSON, all with the same
// columns in the same order (docs/atlas.md describes them). Each writes the cases in the order it
// is given them and nothing that depends on the time or the machine, so the same cases give the
// same bytes.

#include <array>
#include <atomic>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "atlas/atlas.h"

namespace mus39 {

enum class AtlasFormat { kSqlite, kCsv, kJson };
// "sqlite", "csv", "json".
std::optional<AtlasFormat> atlasFormatNamed(std::string_view name);

struct AtlasColumn {
    const char* name;
    const char* sqlType;  // INTEGER, REAL or TEXT
    bool nullable;
};
inline constexpr std::array<AtlasColumn, 15> kAtlasColumns{{
    {"hand", "TEXT", false},
    {"seat", "INTEGER", false},
    {"position", "TEXT", false},
    {"score", "INTEGER", false},
    {"mayor", "REAL", true},
    {"esperar", "REAL", true},
    {"pequena", "REAL", true},
    {"best", "TEXT", false},
    {"margin", "REAL", true},
    {"pares_no", "TEXT", true},
    {"pares_si", "TEXT", true},
    {"juego_nono", "TEXT", true},
    {"juego_nosi", "TEXT", true},
    {"juego_sino", "TEXT", true},
    {"juego_sisi", "TEXT", true},
}};

// "1,1,12,12": the hand's values, lowest first (with 4 reyes a 2 and a 3 too: "1,2,3,12"). The
// rules are the caller's to name: a row holds the score as the players count it.
std::string atlasHandText(const AtlasGroup& group);
// "mayor,pequena": the best openings in the order of kOpenings.
std::string atlasBestText(const AtlasCase& c);
// A Pares plan (4 characters, by p) or a Juego plan (16, by c = 4p + j), as planChar writes them.
std::string atlasPlanText(std::span<const PlanCode> codes);

std::string atlasCsv(std::span<const AtlasCase> cases);
// {"cases": [...]}, one case a line.
std::string atlasJson(std::span<const AtlasCase> cases);

// How writing a file ended: written, stopped when asked, or failed, saying why.
struct FileWrite {
    enum class End { kWritten, kStopped, kFailed };
    End end = End::kWritten;
    std::string failure;  // kFailed: what went wrong, in the library's words
};

// Writes the database into `path`, an empty or missing file, in one transaction; stops early when
// stop is set.
FileWrite writeAtlasSqlite(const std::string& path, std::span<const AtlasCase> cases,
                           const std::atomic<bool>* stop = nullptr);

}  // namespace mus39
