// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The native side of the browser module's bit-for-bit test: for each request on standard input
// (one a line: a call's name, a space, its argument), prints what the page API answers, on one
// line, computed by this machine's native build. The module under Node must print the same text,
// byte for byte; equal JSON text means equal doubles, since each is written in its shortest
// round-trip form.
//
//   sweep ADDRESS | explain ADDRESS | overview-es ADDRESS | overview-en ADDRESS |
//   trainer-es SEED | trainer-en SEED | messages-es | messages-en |
//   own-hand-es ADDRESS | own-hand-en ADDRESS | own-hand-sweep ADDRESS | own-hand-chart-es ADDRESS
//   | read-own-hand-en ADDRESS | partner-signs-es | partner-signs-en | table-es SEED | table-en
//   SEED
//
//   web_reference < requests.txt > expected.jsonl

#include <iostream>
#include <string>

#include "web/page_api.h"

namespace {

std::string answer(const std::string& call, const std::string& argument) {
    using namespace mus39::web;
    if (call == "sweep") {
        return sweep(argument);
    }
    if (call == "explain") {
        return analyze(argument, true);
    }
    if (call == "overview-es" || call == "overview-en") {
        return overview(argument, call.substr(9));
    }
    if (call == "trainer-es" || call == "trainer-en") {
        return trainer(argument, call.substr(8));
    }
    if (call == "messages-es" || call == "messages-en") {
        return messages(call.substr(9));
    }
    if (call == "own-hand-es" || call == "own-hand-en") {
        return ownHand(argument, call.substr(9));
    }
    if (call == "own-hand-sweep") {
        return ownHandSweep(argument);
    }
    if (call == "own-hand-chart-es") {
        return ownHandChart(argument, "es");
    }
    if (call == "read-own-hand-en") {
        return readOwnHandAddress(argument, "en");
    }
    if (call == "partner-signs-es" || call == "partner-signs-en") {
        return partnerSigns(call.substr(14));
    }
    if (call == "table-es" || call == "table-en") {
        return trainerTable(argument, call.substr(6));
    }
    return "unknown call " + call;
}

}  // namespace

int main() {
    std::ios::sync_with_stdio(false);
    std::string line;
    while (std::getline(std::cin, line)) {
        const std::size_t space = line.find(' ');
        std::cout << answer(line.substr(0, space),
                            space == std::string::npos ? "" : line.substr(space + 1))
                  << '\n';
    }
    return std::cout ? 0 : 1;
}
