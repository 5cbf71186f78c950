// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "solver/request.h"

namespace mus39 {

OurCards ourCards(const Request& request) {
    return OurCards(request.player1, request.player2, request.position);
}

}  // namespace mus39
