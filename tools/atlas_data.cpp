// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// Writes the page's atlas (atlas/page_data.h) to the file given, and its compact form, which the
// one-file page carries, beside it: the whole atlas computed on every core, then its best
// openings and margins in the page's binary layout.
//   atlas_data build/web-atlas/atlas.bin   (and build/web-atlas/atlas-compact.bin)

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>
#include <utility>

#include "atlas/page_data.h"
#include "atlas/run.h"
#include "report/sheet/sheet_file.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: atlas_data OUTPUT_FILE\n";
        return 2;
    }
    const std::filesystem::path target = argv[1];
    const int jobs = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    const std::vector<mus39::AtlasGroup> groups = mus39::allAtlasGroups();
    const mus39::AtlasRun run = mus39::runAtlas(groups, {.jobs = jobs});
    const std::string data = mus39::atlasPageData(run.cases);

    std::filesystem::create_directories(target.parent_path());
    std::filesystem::path compact =
        target.parent_path() / (target.stem().string() + "-compact.bin");
    for (const auto& [path, bytes] :
         {std::pair{target, data}, std::pair{compact, mus39::compactSheetFile(data)}}) {
        // Written beside the target and renamed, so that a build stopped half-way leaves no file
        // that looks complete.
        std::filesystem::path partial = path;
        partial += ".partial";
        std::ofstream file(partial, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        file.close();
        if (!file || bytes.empty()) {
            std::cerr << "atlas_data: cannot write " << partial << "\n";
            std::filesystem::remove(partial);
            return 1;
        }
        std::filesystem::rename(partial, path);
        std::cout << "atlas_data: " << path.string() << " (" << bytes.size() << " bytes)\n";
    }
    return 0;
}
