// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "report/words/numbers.h"

#include <cmath>
#include <cstdint>

#include <nlohmann/json.hpp>

namespace mus39 {
namespace {

#ifndef __SIZEOF_INT128__
#error "the fixed-decimal writer needs a 128-bit unsigned integer (GCC and Clang provide one)"
#endif
__extension__ typedef unsigned __int128 Wide;  // NOLINT(modernize-use-using)

constexpr int kMaxDecimals = 9;
// JavaScript writes a number in plain notation from 10^-6 up to below 10^21.
constexpr int kJavaScriptFixedUpTo = 21;
constexpr int kJavaScriptFixedFrom = -6;
constexpr double kLargestFixed = 1e15;  // beyond, the shortest form is clearer
constexpr int kSignificandBits = 53;
// With at most 9 decimals the scaled significand stays below 2^53 x 10^9 < 2^83: a shift of 90
// bits or more leaves less than half a unit, which rounds to 0.
constexpr int kShiftToZero = 90;

std::string digitsOf(Wide n) {
    std::string reversed;
    do {
        reversed += static_cast<char>('0' + static_cast<int>(n % 10));
        n /= 10;
    } while (n != 0);
    return {reversed.rbegin(), reversed.rend()};
}

// "1/10 of a percentage point": the smallest step one decimal shows.
constexpr double kOneDecimalStep = 0.1;
constexpr double kOneDecimalHalf = 0.05;

}  // namespace

std::string formatShortest(double value, char decimalSeparator) {
    if (std::isnan(value)) {
        return "NAN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-INF" : "INF";
    }
    if (value == 0.0) {
        return "0";
    }
    // The shortest digits that read back to the value, from the JSON writer ("9.5e-08"), laid
    // out again as JavaScript writes a number, so that the page and the command agree.
    const std::string json = nlohmann::json(std::fabs(value)).dump();
    std::string digits;
    int point = 0;  // value = 0.digits x 10^point
    bool seenPoint = false;
    std::size_t i = 0;
    for (; i < json.size() && json[i] != 'e' && json[i] != 'E'; ++i) {
        if (json[i] == '.') {
            seenPoint = true;
        } else {
            digits += json[i];
            point += seenPoint ? 0 : 1;
        }
    }
    if (i < json.size()) {
        point += std::stoi(json.substr(i + 1));
    }
    const std::size_t lead = digits.find_first_not_of('0');
    point -= static_cast<int>(lead);
    digits.erase(0, lead);
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }

    const int k = static_cast<int>(digits.size());
    const int n = point;
    std::string out = value < 0 ? "-" : "";
    if (k <= n && n <= kJavaScriptFixedUpTo) {
        out += digits + std::string(static_cast<std::size_t>(n - k), '0');
    } else if (0 < n && n <= kJavaScriptFixedUpTo) {
        out += digits.substr(0, static_cast<std::size_t>(n)) + decimalSeparator +
               digits.substr(static_cast<std::size_t>(n));
    } else if (kJavaScriptFixedFrom < n && n <= 0) {
        out += std::string("0") + decimalSeparator +
               std::string(static_cast<std::size_t>(-n), '0') + digits;
    } else {
        out += digits.substr(0, 1);
        if (k > 1) {
            out += decimalSeparator + digits.substr(1);
        }
        out += (n - 1 < 0 ? "e-" : "e+") + std::to_string(std::abs(n - 1));
    }
    return out;
}

std::string formatFixed(double value, int decimals, char decimalSeparator) {
    if (!std::isfinite(value) || std::fabs(value) >= kLargestFixed) {
        return formatShortest(value, decimalSeparator);
    }
    decimals = decimals < 0 ? 0 : (decimals > kMaxDecimals ? kMaxDecimals : decimals);
    Wide scale = 1;
    for (int i = 0; i < decimals; ++i) {
        scale *= 10;
    }
    // |value| = significand x 2^exponent exactly, the significand a whole number below 2^53.
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(value), &exponent);
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, kSignificandBits));
    exponent -= kSignificandBits;
    const Wide scaled = Wide{significand} * scale;
    Wide rounded = 0;
    if (exponent >= 0) {
        rounded = scaled << exponent;  // below 10^15 x 10^9: fits
    } else if (-exponent < kShiftToZero) {
        const int shift = -exponent;
        rounded = scaled >> shift;
        const Wide rest = scaled - (rounded << shift);
        const Wide half = Wide{1} << (shift - 1);
        if (rest > half || (rest == half && (rounded & 1) != 0)) {
            ++rounded;
        }
    }
    std::string digits = digitsOf(rounded);
    const auto places = static_cast<std::size_t>(decimals);
    if (digits.size() <= places) {
        digits.insert(0, places + 1 - digits.size(), '0');
    }
    std::string out = (value < 0 && rounded != 0) ? "-" : "";
    out += digits.substr(0, digits.size() - places);
    if (places > 0) {
        out += decimalSeparator;
        out += digits.substr(digits.size() - places);
    }
    return out;
}

std::string pointsFigure(double margin, const NumberStyle& style) {
    const double points = 100.0 * margin;
    if (points > 0.0 && points < kOneDecimalHalf) {
        return say(style.language, Msg::kUnder,
                   {formatFixed(kOneDecimalStep, 1, style.decimalSeparator)});
    }
    return formatFixed(points, 1, style.decimalSeparator);
}

std::string pointsText(double margin, const NumberStyle& style) {
    return say(style.language, Msg::kPoints, {pointsFigure(margin, style)});
}

std::string percentText(double share, const NumberStyle& style) {
    const double percent = 100.0 * share;
    std::string figure;
    if (percent > 0.0 && percent < kOneDecimalHalf) {
        figure = say(style.language, Msg::kUnder,
                     {formatFixed(kOneDecimalStep, 1, style.decimalSeparator)});
    } else if (share < 1.0 && percent >= 100.0 - kOneDecimalHalf) {
        figure = say(style.language, Msg::kOver,
                     {formatFixed(100.0 - kOneDecimalStep, 1, style.decimalSeparator)});
    } else {
        figure = formatFixed(percent, 1, style.decimalSeparator);
    }
    return say(style.language, Msg::kPercent, {figure});
}

}  // namespace mus39
