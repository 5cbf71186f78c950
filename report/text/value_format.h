// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The number format of the window's value boxes and the command's value tables: general format
// with 15 significant digits, fixed notation from 0.0001 up to below 10^15, scientific (5E-5)
// outside that, trailing zeros dropped, and the decimal separator of the user's regional settings.
// Native builds only: it needs std::to_chars for doubles, which the browser module's C++ library
// lacks (the page shows exact values in their shortest form, report/words/numbers.h).

#include <string>

namespace mus39 {

std::string formatValue(double value, char decimalSeparator = '.');

}  // namespace mus39
