// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The native side of the browser module's bit-for-bit test: for each request on standard input
// (one a line: a call's name, a space, its argument), prints what the page's session answers, on
// one line, computed by this machine's native build in a session of its own, fresh for every
// line. The module under Node, one session for all the lines, must print the same text, byte for
// byte; equal JSON text means equal doubles, since each is written in its shortest round-trip
// form.
//
//   CALL ADDRESS, or CALL-LANGUAGE ADDRESS for a call that words its answer (es or en): the
//   session reads the address (in Spanish), then answers the call, one of: answer, analyze,
//   explain (analyze with the holdings), beaten (the holdings), sweep, chart, read (the reading
//   itself, in the language); and messages-LANGUAGE, signs-LANGUAGE with no argument.
//
//   web_reference < requests.txt > expected.jsonl

#include <iostream>
#include <string>

#include "web/page_api.h"
#include "web/page_session.h"

namespace {

std::string answer(const std::string& name, const std::string& argument) {
    using namespace mus39::web;
    const std::size_t dash = name.rfind('-');
    const bool worded =
        dash != std::string::npos && (name.substr(dash) == "-es" || name.substr(dash) == "-en");
    const std::string call = worded ? name.substr(0, dash) : name;
    const std::string language = worded ? name.substr(dash + 1) : "es";
    if (call == "messages") {
        return messages(language);
    }
    if (call == "signs") {
        return signs(language);
    }
    PageSession session;
    if (call == "read") {
        return session.read(argument, language);
    }
    session.read(argument, "es");
    if (call == "answer") {
        return session.answer(language);
    }
    if (call == "analyze" || call == "explain") {
        return session.analyze(call == "explain");
    }
    if (call == "beaten") {
        return session.holdings(language);
    }
    if (call == "sweep") {
        return session.sweep();
    }
    if (call == "chart") {
        return session.chart(language);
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
