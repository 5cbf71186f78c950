#pragma once
// What the browser page asks of the solver. Every call takes the request as its share address
// and answers in JSON text, written by the same code as `mus39 analyze --format json`, so the
// page shows exactly the command's figures. No call throws: a refused request answers
// {"error": {"kind", "message" (Spanish), "player", "card", "value"}}.
// web/bindings.cpp binds these to JavaScript; natively the tests and tools call them.

#include <string>

namespace mus39::web {

// The request as written (for the form) and its canonical address.
std::string readAddress(const std::string& address);

// The analysis at the address's score with its tallies and, when asked, its explanation.
std::string analyze(const std::string& address, bool withExplanation);

// What the page shows first: the analysis with its tallies and the explanation's rankings,
// margins and likelihoods, but not the holdings that beat each bet (beatenBy below), which take
// a walk over every deal.
std::string overview(const std::string& address);

// {"beatenBy": ...}: the holdings that beat each bet, as in analyze's explanation.
std::string beatenBy(const std::string& address);

// A round of the trainer from its seed (0 to 4294967295, in decimal): the four hands dealt with
// their suits, our position and the rivals' score, the rivals' situations, the analysis of our
// cards with its explanation, and for each stage the round reaches every option with its value,
// cost in points, verdict and the stage it leads to. Refuses any other seed in Spanish.
std::string trainer(const std::string& seed);

// The forty scores of the address's cards and position: {"scores": [40 analyses with their
// tallies], "bestRanges": [...]}.
std::string sweep(const std::string& address);

// The command line's chart in Spanish with the address's score marked; empty when refused.
std::string chart(const std::string& address);

}  // namespace mus39::web
