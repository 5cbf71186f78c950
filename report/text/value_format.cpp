// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "report/text/value_format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace mus39 {

// Rounds the value once, through std::to_chars in scientific form, then cuts the text into digits
// and an exponent and lays those out again in fixed or scientific notation. Rounding before the
// layout is chosen means a carry has already moved the exponent: 9.9999999999999999 becomes digit
// 1 with exponent 1 and comes out as "10".
std::string formatValue(double value, char decimalSeparator) {
    const std::string sign = std::signbit(value) ? "-" : "";
    if (std::isnan(value)) {
        return sign + "NAN";
    }
    if (std::isinf(value)) {
        return sign + "INF";
    }
    // Returns before the sign is used, so negative zero also reads "0".
    if (value == 0.0) {
        return "0";
    }
    // d.dddddddddddddde±x: the value rounded to 15 significant digits.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific, 14);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t ePos = text.find('e');
    std::string digits{text.substr(0, 1)};
    digits += text.substr(2, ePos - 2);
    const int exponent = std::atoi(std::string(text.substr(ePos + 1)).c_str());
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }

    // 1234.5 gives digits "12345", exponent 3 and e = 4, so four digits go before the separator.
    // 0.0001 gives e = -3: "0.", three zeros, then "1". 0.00005 gives e = -4 and goes on to
    // "5E-5".
    const int e = exponent + 1;  // value = 0.d1d2... x 10^e
    std::string out = sign;
    if (e >= -3 && e <= 15) {
        if (e <= 0) {
            out += '0';
            out += decimalSeparator;
            out.append(static_cast<std::size_t>(-e), '0');
            out += digits;
        } else {
            const auto whole = static_cast<std::size_t>(e);
            if (digits.size() <= whole) {
                out += digits;
                out.append(whole - digits.size(), '0');
            } else {
                out += digits.substr(0, whole);
                out += decimalSeparator;
                out += digits.substr(whole);
            }
        }
        return out;
    }
    out += digits[0];
    if (digits.size() > 1) {
        out += decimalSeparator;
        out += digits.substr(1);
    }
    out += 'E';
    if (exponent < 0) {
        out += '-';
    }
    out += std::to_string(std::abs(exponent));
    return out;
}

}  // namespace mus39
