// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The trainer's own words, from the catalogue.

#include <string_view>

#include "report/words/catalogue.h"
#include "solver/trainer/trainer.h"

namespace mus39 {

// "buena", "dudosa", "mala", "muy mala".
std::string_view verdictName(Verdict verdict, Language language);

}  // namespace mus39
