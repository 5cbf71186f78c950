// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// Writes the page's atlas (atlas/page_data.h) to the file given: the whole atlas computed on
// every core, then its best openings and margins in the page's binary layout.
//   atlas_data build/web-atlas/atlas.bin

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>

#include "atlas/page_data.h"
#include "atlas/run.h"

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

    // Written beside the target and renamed, so that a build stopped half-way leaves no file
    // that looks complete.
    std::filesystem::path partial = target;
    partial += ".partial";
    std::filesystem::create_directories(target.parent_path());
    std::ofstream file(partial, std::ios::binary | std::ios::trunc);
    file.write(data.data(), static_cast<std::streamsize>(data.size()));
    file.close();
    if (!file) {
        std::cerr << "atlas_data: cannot write " << partial << "\n";
        std::filesystem::remove(partial);
        return 1;
    }
    std::filesystem::rename(partial, target);
    std::cout << "atlas_data: " << target.string() << " (" << data.size() << " bytes)\n";
    return 0;
}
