// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The page's atlas (atlas/page_data.h) of a deck and a match: the whole atlas computed on every
// core, its best openings and margins in the page's binary layout written to OUTPUT, and its
// compact form, which the one-file page carries, to COMPACT when given.
//   atlas_data [--reyes 8|4] [--to 40|35|30] OUTPUT [COMPACT]
// With --from FILE it computes nothing: it checks that FILE is a data file (a shipped one) and
// writes it and its compact form the same way. With --check FILE it writes nothing: it computes
// the atlas and says whether FILE holds it byte for byte (status 0) or not (status 1).
//   atlas_data --from data/atlas/atlas-4reyes.bin OUTPUT [COMPACT]
//   atlas_data --reyes 4 --check data/atlas/atlas-4reyes.bin

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

#include "atlas/page_data.h"
#include "atlas/run.h"
#include "report/sheet/sheet_file.h"
#include "report/words/refusals.h"
#include "solver/request_text.h"

namespace {

constexpr const char* kUsage =
    "usage: atlas_data [--reyes 8|4] [--to 40|35|30] OUTPUT [COMPACT]\n"
    "       atlas_data --from FILE OUTPUT [COMPACT]\n"
    "       atlas_data [--reyes 8|4] [--to 40|35|30] --check FILE\n";

struct Arguments {
    std::string reyes;
    std::string to;
    std::string from;
    std::string check;
    std::vector<std::filesystem::path> outputs;  // the file, then its compact form
};

std::optional<Arguments> argumentsOf(int argc, char** argv) {
    Arguments a;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        std::string* value = arg == "--reyes"   ? &a.reyes
                             : arg == "--to"    ? &a.to
                             : arg == "--from"  ? &a.from
                             : arg == "--check" ? &a.check
                                                : nullptr;
        if (value != nullptr) {
            if (++i == argc) {
                return std::nullopt;
            }
            *value = argv[i];
        } else if (arg.rfind("--", 0) == 0) {
            return std::nullopt;
        } else {
            a.outputs.emplace_back(arg);
        }
    }
    const bool checking = !a.check.empty();
    if ((checking && (!a.outputs.empty() || !a.from.empty())) ||
        (!checking && (a.outputs.empty() || a.outputs.size() > 2)) ||
        (!a.from.empty() && (!a.reyes.empty() || !a.to.empty()))) {
        return std::nullopt;
    }
    return a;
}

std::optional<std::string> readBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (!file.good() && !file.eof()) {
        return std::nullopt;
    }
    return bytes;
}

// Written beside the target and renamed, so that a build stopped half-way leaves no file that
// looks complete.
bool writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path());
    }
    std::filesystem::path partial = path;
    partial += ".partial";
    std::ofstream file(partial, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file || bytes.empty()) {
        std::cerr << "atlas_data: cannot write " << partial << "\n";
        std::filesystem::remove(partial);
        return false;
    }
    std::filesystem::rename(partial, path);
    std::cout << "atlas_data: " << path.string() << " (" << bytes.size() << " bytes)\n";
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Arguments> arguments = argumentsOf(argc, argv);
    if (!arguments) {
        std::cerr << kUsage;
        return 2;
    }
    const Arguments& a = *arguments;

    std::string data;
    if (!a.from.empty()) {
        const std::optional<std::string> bytes = readBytes(a.from);
        if (!bytes || !mus39::readSheetFile(*bytes) || mus39::compactSheetFile(*bytes).empty()) {
            std::cerr << "atlas_data: " << a.from << " is no whole data file of the page's atlas\n";
            return 1;
        }
        data = *bytes;
    } else {
        const auto read = mus39::readRules(a.reyes, a.to);
        if (const auto* refusal = std::get_if<mus39::Refusal>(&read)) {
            std::cerr << "atlas_data: "
                      << mus39::describe(*refusal, mus39::Language::kEnglish,
                                         mus39::Source::kCommand, mus39::Question::kSheet)
                      << "\n";
            return 2;
        }
        const mus39::Rules rules = std::get<mus39::Rules>(read);
        const int jobs = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
        const std::vector<mus39::AtlasGroup> groups = mus39::allAtlasGroups(rules);
        const mus39::AtlasRun run = mus39::runAtlas(groups, {.jobs = jobs});
        data = mus39::atlasPageData(run.cases, rules);
    }

    if (!a.check.empty()) {
        const std::optional<std::string> shipped = readBytes(a.check);
        if (shipped && *shipped == data) {
            std::cout << "atlas_data: " << a.check << " holds the atlas computed now\n";
            return 0;
        }
        std::cerr << "atlas_data: " << a.check
                  << " is not the atlas computed now: make it again (make atlas-data)\n";
        return 1;
    }
    if (!writeBytes(a.outputs[0], data)) {
        return 1;
    }
    if (a.outputs.size() == 2 && !writeBytes(a.outputs[1], mus39::compactSheetFile(data))) {
        return 1;
    }
    return 0;
}
