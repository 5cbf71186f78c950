#pragma once
// The number format of every value on screen: general format with 15 significant digits, fixed
// notation from 0.0001 up to below 10^15, scientific (5E-5) outside that, trailing zeros dropped,
// and the decimal separator of the user's regional settings.

#include <string>

namespace mus39 {

std::string formatValue(double value, char decimalSeparator = '.');

// Fixed notation with a set number of decimals, rounded to nearest: "25.7", "0,5". For the
// percentages and percentage points of the explanations.
std::string formatFixed(double value, int decimals, char decimalSeparator = '.');

}  // namespace mus39
