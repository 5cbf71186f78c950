// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The refusal of a request's cards or score, in words every face shares.

#include <string>

#include "cards/request.h"
#include "report/words/catalogue.h"

namespace mus39 {

// One sentence naming what is wrong with a request and what is accepted.
std::string describe(const RequestError& error, Language language);

}  // namespace mus39
