// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The requests one view links to from another, so that the page follows links and builds none.

#include "solver/request.h"

namespace mus39 {

// The analysis of both hands links to the own-hand analysis of player 1's cards in seat 1, at the
// same score and position, with the rivals' signs it keeps to, under the same rules.
Request ownHandOf(const Request& bothHands);

}  // namespace mus39
