// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// Derives the match-win table of a deck as the analysis's own fixed point
// (solver/own_hand/match_win_derivation.h) and prints it; or applies the map once to the deck's
// table in use and prints where the two depart.
//
//   match_win_table [--reyes 8|4] [--threads N] [--once] [--check] [--source FILE]
//
//   --once         the map applied once to the table the deck plays by (the built-in one with 8
//                  reyes), each entry beside the table's, and the differences
//   --check        exits 1 unless the derived table is the one the deck plays by, entry for
//                  entry (true of the shipped 4-reyes table; the built-in 8-reyes table departs)
//   --source FILE  writes the derived table as the C++ source the tree ships for 4 reyes
//                  (solver/match_win_four_reyes.cpp; clang-format it after)
//
// A progress line goes to the standard error while every deal is analysed.

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "solver/match_win_table.h"
#include "solver/own_hand/match_win_derivation.h"

namespace {

using mus39::MatchWinColumn;
using mus39::MatchWinColumns;
using mus39::Position;
using mus39::Reyes;

std::string nineDigits(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    std::string s = text;
    if (s.find('.') == std::string::npos) {
        s += ".0";
    }
    return s + "f";
}

std::string column(const MatchWinColumn& values) {
    std::ostringstream out;
    out << "    {";
    for (std::size_t i = 0; i < values.size(); ++i) {
        out << (i == 0 ? "" : i % 6 == 0 ? ",\n     " : ", ") << nineDigits(values[i]);
    }
    out << "}";
    return out.str();
}

std::string source(const MatchWinColumns& table) {
    std::ostringstream out;
    out << "// SPDX-License-Identifier: MIT\n"
           "// SPDX-FileCopyrightText: 2026 The mus39 developers\n"
           "// The match-win table of the 4-reyes game: the analysis's own fixed point, derived "
           "from 39\n"
           "// down to 0 by solver/own_hand/match_win_derivation.h and written by\n"
           "//   build/release/tools/match_win_table --reyes 4 --source "
           "solver/match_win_four_reyes.cpp\n"
           "// and then clang-format -i. Nine significant digits identify each single-precision\n"
           "// value exactly; the table is the same on any number of threads. Do not edit: derive\n"
           "// it again.\n"
           "#include \"solver/match_win_table.h\"\n\n"
           "namespace mus39 {\n"
           "namespace {\n\n"
           "constexpr MatchWinColumns kFourReyes{\n"
        << column(table.mano) << ",\n"
        << column(table.postre) << "};\n\n"
        << "}  // namespace\n\n"
           "const MatchWinColumns& fourReyesMatchWinColumns() {\n"
           "    return kFourReyes;\n"
           "}\n\n"
           "}  // namespace mus39\n";
    return out.str();
}

void print(const MatchWinColumns& table) {
    std::printf("score  mano         postre\n");
    for (std::size_t k = 0; k < table.mano.size(); ++k) {
        std::printf("%5zu  %-11s  %-11s\n", k, nineDigits(table.mano[k]).c_str(),
                    nineDigits(table.postre[k]).c_str());
    }
}

void printOnce(const MatchWinColumns& table, const MatchWinColumns& once) {
    int departs = 0;
    std::printf("position  score  table        derived once  difference\n");
    for (const Position p : {Position::kMano, Position::kPostre}) {
        for (std::size_t k = 0; k < table.mano.size(); ++k) {
            const float a = table.of(p)[k];
            const float b = once.of(p)[k];
            const bool same = a == b;
            departs += same ? 0 : 1;
            std::printf("%-8s  %5zu  %-11s  %-12s  %.3g\n", mus39::positionName(p), k,
                        nineDigits(a).c_str(), nineDigits(b).c_str(),
                        static_cast<double>(b) - static_cast<double>(a));
        }
    }
    std::printf("%d of %zu entries depart from the map applied once\n", departs,
                2 * table.mano.size());
}

}  // namespace

int main(int argc, char** argv) {
    Reyes reyes = Reyes::kEight;
    int threads = 0;
    bool once = false;
    bool check = false;
    const char* sourceFile = nullptr;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--reyes" && i + 1 < argc) {
            const std::string value = argv[++i];
            if (value != "8" && value != "4") {
                std::cerr << "match_win_table: --reyes takes 8 or 4\n";
                return 2;
            }
            reyes = value == "4" ? Reyes::kFour : Reyes::kEight;
        } else if (arg == "--threads" && i + 1 < argc) {
            threads = std::atoi(argv[++i]);
        } else if (arg == "--once") {
            once = true;
        } else if (arg == "--check") {
            check = true;
        } else if (arg == "--source" && i + 1 < argc) {
            sourceFile = argv[++i];
        } else {
            std::cerr << "usage: match_win_table [--reyes 8|4] [--threads N] [--once] [--check] "
                         "[--source FILE]\n";
            return 2;
        }
    }
    const mus39::EveryDeal deals = mus39::analyseEveryDeal(reyes, threads, [](int done, int total) {
        std::fprintf(stderr, "\ranalysing every deal: %d of %d first hands", done, total);
        if (done == total) {
            std::fprintf(stderr, "\n");
        }
    });
    if (once) {
        const MatchWinColumns& table = mus39::matchWinColumns(reyes);
        printOnce(table, mus39::appliedOnce(deals, table, threads));
        return 0;
    }
    const MatchWinColumns table = mus39::derivedTable(deals, threads);
    print(table);
    if (check) {
        const bool same = table == mus39::matchWinColumns(reyes);
        std::printf("%s\n", same ? "the derived table is the one in use"
                                 : "the derived table departs from the one in use");
        if (!same) {
            return 1;
        }
    }
    if (sourceFile != nullptr) {
        std::ofstream file(sourceFile, std::ios::trunc);
        file << source(table);
        if (!file) {
            std::cerr << "match_win_table: cannot write " << sourceFile << "\n";
            return 1;
        }
    }
    return 0;
}
