// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The tree's layers keep their direction: cards -> solver -> report -> the faces (the command, the
// window, the page's module, the atlas), and within solver/ and report/ each room sees only the
// rooms below it, as their CMake libraries link. A file that includes one from a room it may not
// see, or two units (a header and its source) that include each other, fail here, named by file
// and line.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Each room with the rooms its files may include, besides its own. The order of the list is the
// order of the layers.
const std::vector<std::pair<std::string, std::set<std::string>>>& rooms() {
    static const std::vector<std::pair<std::string, std::set<std::string>>> all = [] {
        std::vector<std::pair<std::string, std::set<std::string>>> r;
        const auto add = [&](const std::string& room, const std::set<std::string>& sees) {
            r.emplace_back(room, sees);
        };
        add("cards", {});
        add("solver", {"cards"});
        add("solver/own_hand", {"cards", "solver"});
        add("solver/engine", {"cards", "solver", "solver/own_hand"});
        add("solver/trainer", {"cards", "solver", "solver/own_hand", "solver/engine"});
        const std::set<std::string> solver{"cards", "solver", "solver/own_hand", "solver/engine",
                                           "solver/trainer"};
        const auto with = [&](std::set<std::string> s, std::initializer_list<const char*> more) {
            for (const char* m : more) {
                s.insert(m);
            }
            return s;
        };
        add("report/answer", solver);
        add("report/words", with(solver, {"report/answer"}));
        add("report/json", with(solver, {"report/answer", "report/words"}));
        add("report/sheet", with(solver, {"report/answer", "report/words"}));
        add("report/svg", with(solver, {"report/answer", "report/words", "report/sheet"}));
        add("report/text", with(solver, {"report/answer", "report/words"}));
        add("report/page",
            with(solver, {"report/answer", "report/words", "report/json", "report/sheet"}));
        add("report/trainer", with(solver, {"report/answer", "report/words", "report/json",
                                            "report/sheet", "report/page"}));
        const std::set<std::string> report =
            with(solver, {"report/answer", "report/words", "report/json", "report/sheet",
                          "report/svg", "report/text", "report/page", "report/trainer"});
        add("atlas", report);
        add("cli", with(report, {"atlas"}));  // the command computes the atlas
        add("ui", report);
        add("web", report);
        return r;
    }();
    return all;
}

// The room of a path: the longest room name it starts with; empty outside every room.
std::string roomOf(const std::string& path) {
    std::string best;
    for (const auto& [room, sees] : rooms()) {
        if (path.rfind(room + "/", 0) == 0 && room.size() > best.size()) {
            best = room;
        }
    }
    return best;
}

const std::set<std::string>* seenFrom(const std::string& room) {
    for (const auto& [name, sees] : rooms()) {
        if (name == room) {
            return &sees;
        }
    }
    return nullptr;
}

std::string unitOf(const std::string& path) {
    return path.substr(0, path.rfind('.'));
}

}  // namespace

// The faults of a tree given as its files' paths (relative to the tree) and texts.
std::vector<std::string> layerFaults(const std::map<std::string, std::string>& files) {
    std::vector<std::string> faults;
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::map<std::string, std::map<std::string, std::string>>
        unitIncludes;  // unit -> unit -> where
    for (const auto& [path, text] : files) {
        const std::string room = roomOf(path);
        if (room.empty()) {
            continue;
        }
        std::istringstream lines(text);
        std::string line;
        int number = 0;
        while (std::getline(lines, line)) {
            ++number;
            std::smatch m;
            if (!std::regex_search(line, m, include)) {
                continue;
            }
            const std::string target = m[1];
            const std::string where = path + ":" + std::to_string(number);
            const std::string targetRoom = roomOf(target);
            if (!targetRoom.empty() && targetRoom != room &&
                seenFrom(room)->count(targetRoom) == 0) {
                faults.push_back(where + ": includes " + target + ", from " + targetRoom +
                                 ", which " + room + " may not see");
            }
            if (unitOf(target) != unitOf(path)) {
                unitIncludes[unitOf(path)].emplace(unitOf(target), where);
            }
        }
    }
    for (const auto& [unit, targets] : unitIncludes) {
        for (const auto& [target, where] : targets) {
            const auto back = unitIncludes.find(target);
            if (unit < target && back != unitIncludes.end() && back->second.count(unit) != 0) {
                faults.push_back(where + ": " + unit + " and " + target +
                                 " include each other (also " + back->second.at(unit) + ")");
            }
        }
    }
    return faults;
}

namespace {

TEST(Layers, EveryIncludePointsDown) {
    namespace fs = std::filesystem;
    const fs::path root = MUS39_SOURCE_DIR;
    std::map<std::string, std::string> files;
    for (const auto& [room, sees] : rooms()) {
        for (const auto& entry : fs::directory_iterator(root / room)) {
            const fs::path& p = entry.path();
            if (entry.is_regular_file() && (p.extension() == ".h" || p.extension() == ".cpp")) {
                std::ifstream in(p);
                std::ostringstream text;
                text << in.rdbuf();
                files[fs::relative(p, root).generic_string()] = text.str();
            }
        }
    }
    ASSERT_GT(files.size(), 100u);  // the tree was found
    // Every folder of a layer with sources in it is a room of the list: a new one is checked too.
    for (const char* layer : {"cards", "solver", "report", "cli", "ui", "web", "atlas"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / layer)) {
            const fs::path& p = entry.path();
            if (entry.is_regular_file() && (p.extension() == ".h" || p.extension() == ".cpp")) {
                const std::string folder = fs::relative(p.parent_path(), root).generic_string();
                EXPECT_NE(seenFrom(folder), nullptr) << folder << " is in no room of the layers";
            }
        }
    }
    const std::vector<std::string> faults = layerFaults(files);
    for (const std::string& fault : faults) {
        ADD_FAILURE() << fault;
    }
}

// The check itself, on a small tree with one fault of each kind.
TEST(Layers, FindsAnUpwardIncludeAndAPairIncludingEachOther) {
    const std::map<std::string, std::string> tree{
        {"cards/card.h", "#pragma once\n"},
        {"solver/analysis.h", "#pragma once\n#include \"cards/card.h\"\n"},
        {"solver/decision.cpp",
         "// x\n#include \"solver/analysis.h\"\n#include \"report/words/wording.h\"\n"},
        {"report/words/wording.h", "#pragma once\n#include \"report/json/json.h\"\n"},
        {"report/json/json.h", "#pragma once\n"},
        {"report/text/text.h", "#pragma once\n"},
        {"report/text/text.cpp",
         "#include \"report/text/text.h\"\n#include \"report/text/parts.h\"\n"},
        {"report/text/parts.cpp",
         "#include \"report/text/parts.h\"\n#include \"report/text/text.h\"\n"},
        {"report/text/parts.h", "#pragma once\n"},
        {"cli/cli.cpp", "#include \"atlas/atlas.h\"\n#include \"report/text/text.h\"\n"},
    };
    const std::vector<std::string> faults = layerFaults(tree);
    EXPECT_EQ(faults,
              (std::vector<std::string>{
                  "report/words/wording.h:2: includes report/json/json.h, from report/json, which "
                  "report/words may not see",
                  "solver/decision.cpp:3: includes report/words/wording.h, from report/words, "
                  "which solver may not see",
                  "report/text/parts.cpp:2: report/text/parts and report/text/text include each "
                  "other (also report/text/text.cpp:2)"}));
}

}  // namespace
