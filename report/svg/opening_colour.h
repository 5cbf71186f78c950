// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The colour each opening is drawn in, the same in the chart and the printed sheet.
#pragma once

#include "solver/choices.h"

namespace mus39 {

constexpr const char* colourOf(Opening o) {
    switch (o) {
        case Opening::kMayor:
            return "#b0008c";
        case Opening::kEsperar:
            return "#c98a00";
        case Opening::kPequena:
            return "#1f5fd1";
    }
    return "#000000";
}

}  // namespace mus39
