// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// What the browser page asks of the module that holds no request: its words, its language, the
// signs' choices, the trainer's settings and seeds, and how many analyses the module has run. The
// current request and its answers are the page's session (web/page_session.h); the trainer's
// record is its log (web/trainer_log.h). Every call answers JSON text and none throws
// (web/guarded.h). web/bindings.cpp binds all of them to JavaScript; natively the tests and tools
// call them.

#include <cstdint>
#include <string>

namespace mus39::web {

// Every message of the catalogue in the language, by key.
std::string messages(const std::string& language);

// The page's language, {"language": "es" or "en"}: the one the address forces (?lang=), else the
// reader's own choice kept by the browser, else the browser's first language (Spanish for es*,
// English for en*, Spanish for any other); an empty text for one not given.
std::string pageLanguage(const std::string& forced, const std::string& chosen,
                         const std::string& browser);

// Every sign a player may catch, with its meaning, for the form's choices: {"signs": [{"sign",
// "kind", "count", "meaning", "words"}], "states": {"unknown", "yes", "no"}}.
std::string signs(const std::string& language);

// The values a card slot offers under the deck ("8" or "4", as an address writes it), each with
// the catalogue's key of its name: {"cards": [{"value": 1, "msg": "pageCard1"}, ...]}; a deck of
// no rules is refused by name.
std::string cardChoices(const std::string& reyes, const std::string& language);

// The address under the rules (reyes and to as an address writes them, empty for the standard
// game's): {"address"} (report/page/address.h addressUnderRules), or the refusal of the rules.
std::string withRules(const std::string& address, const std::string& reyes, const std::string& to,
                      const std::string& language);

// The trainer's settings under the rules (reyes and to as an address writes them, empty for the
// standard game's): {"scoreMax": 37, "sizes": [5, 10, 20], "size": 10}, scoreMax the rivals'
// highest score a round is dealt at, as the players count it.
std::string trainerSettings(const std::string& reyes, const std::string& to);

// The seed of the trainer's next round under its settings and rules: the first from `from` whose
// round has the rivals' score within scoreFrom..scoreTo (as the players count it, up to the
// rules' scoreMax) and our position ("mano", "postre" or "" for either):
// {"seed": 123}, or an error naming the settings.
std::string trainerSeed(std::uint32_t from, int scoreFrom, int scoreTo, const std::string& position,
                        const std::string& reyes, const std::string& to,
                        const std::string& language);

// How many score-independent analyses the module has run (solver/engine/engine.h): what a test
// counts to see that a request is analysed once.
double analysesRun();

// Answers as a fault inside the module would: the boundary's own test, run under Node.
std::string fault(const std::string& what);

}  // namespace mus39::web
