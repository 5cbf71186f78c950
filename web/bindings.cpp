// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The browser page's window onto the solver (web/page_api.h), bound with embind.

#include <emscripten/bind.h>

#include "web/page_api.h"

EMSCRIPTEN_BINDINGS(mus39) {
    emscripten::function("readAddress", &mus39::web::readAddress);
    emscripten::function("analyze", &mus39::web::analyze);
    emscripten::function("overview", &mus39::web::overview);
    emscripten::function("beatenBy", &mus39::web::beatenBy);
    emscripten::function("sweep", &mus39::web::sweep);
    emscripten::function("chart", &mus39::web::chart);
    emscripten::function("trainer", &mus39::web::trainer);
    emscripten::function("messages", &mus39::web::messages);
    emscripten::function("points", &mus39::web::points);
    emscripten::function("readScore", &mus39::web::readScore);
    emscripten::function("trainerSeed", &mus39::web::trainerSeed);
    emscripten::function("trainerRecord", &mus39::web::trainerRecord);
    emscripten::function("readOwnHandAddress", &mus39::web::readOwnHandAddress);
    emscripten::function("ownHand", &mus39::web::ownHand);
    emscripten::function("ownHandSweep", &mus39::web::ownHandSweep);
    emscripten::function("ownHandChart", &mus39::web::ownHandChart);
    emscripten::function("partnerSigns", &mus39::web::partnerSigns);
    emscripten::function("atlasLegend", &mus39::web::atlasLegend);
    emscripten::function("trainerTable", &mus39::web::trainerTable);
#ifdef MUS39_FAULT_BINDING
    // Only in the module the tests run under Node: drives a fault through the boundary.
    emscripten::function("fault", &mus39::web::fault);
#endif
}
