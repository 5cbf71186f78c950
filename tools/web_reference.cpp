// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The native side of the browser module's bit-for-bit test: for each request on standard input
// (one a line: a call's name, a space, its argument), prints what the page API answers, on one
// line, computed by this machine's native build. The module under Node must print the same text,
// byte for byte; equal JSON text means equal doubles, since each is written in its shortest
// round-trip form.
//
//   CALL ADDRESS, or CALL-LANGUAGE ADDRESS for a call that words its answer (es or en), with
//   CALL one of: answer, analyze, explain (analyze with the holdings), beaten, sweep, chart, read;
//   and messages-LANGUAGE, signs-LANGUAGE with no argument.
//
//   web_reference < requests.txt > expected.jsonl

#include <iostream>
#include <string>

#include "web/page_api.h"

namespace {

std::string answer(const std::string& name, const std::string& argument) {
    using namespace mus39::web;
    const std::size_t dash = name.rfind('-');
    const bool worded =
        dash != std::string::npos && (name.substr(dash) == "-es" || name.substr(dash) == "-en");
    const std::string call = worded ? name.substr(0, dash) : name;
    const std::string language = worded ? name.substr(dash + 1) : "es";
    if (call == "answer") {
        return mus39::web::answer(argument, language);
    }
    if (call == "analyze" || call == "explain") {
        return analyze(argument, call == "explain");
    }
    if (call == "beaten") {
        return beatenBy(argument, language);
    }
    if (call == "sweep") {
        return sweep(argument);
    }
    if (call == "chart") {
        return chart(argument, language);
    }
    if (call == "read") {
        return readAddress(argument, language);
    }
    if (call == "messages") {
        return messages(language);
    }
    if (call == "signs") {
        return signs(language);
    }
    return "unknown call " + name;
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
