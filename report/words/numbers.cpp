// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include "report/words/numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

namespace mus39 {
namespace {

#ifndef __SIZEOF_INT128__
#error "the fixed-decimal writer needs a 128-bit unsigned integer (GCC and Clang provide one)"
#endif
// Turns doubles into report text along two routes: the shortest digits that read back to the same
// value, and a fixed number of decimals rounded exactly in 128-bit integers. The shortest route
// takes its digits from the JSON writer, holds them with a decimal point position and lays them
// out again; the fixed route falls back to it for non-finite or very large values. The percentage
// and point functions scale a fraction by 100 and pick a route, and withUnit then sets the figure
// into a language-dependent pattern. No state is kept between calls.
__extension__ typedef unsigned __int128 Wide;  // NOLINT(modernize-use-using)

constexpr int kMaxDecimals = 9;
constexpr int kMaxSignificant = 17;  // enough for any double
// JavaScript writes a number in plain notation from 10^-6 up to below 10^21.
constexpr int kJavaScriptFixedUpTo = 21;
// Compared with the point of the 0.digits form, which is one above the usual exponent: 10^-6 has
// point -5 and stays plain, 10^-7 has point -6 and does not.
constexpr int kJavaScriptFixedFrom = -6;
constexpr double kLargestFixed = 1e15;  // beyond, the shortest form is clearer
constexpr int kSignificandBits = 53;
// With at most 9 decimals the scaled significand stays below 2^53 x 10^9 < 2^83: a shift of 90
// bits or more leaves less than half a unit, which rounds to 0.
constexpr int kShiftToZero = 90;

std::string digitsOf(Wide n) {
    std::string reversed;
    // The body runs once even for 0, so the result is "0" and not an empty string.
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

namespace {

// The shortest digits that read back to |value| (not 0, finite), from the JSON writer
// ("9.5e-08"): |value| = 0.digits x 10^point, with no leading or trailing zero digit.
struct ShortestDigits {
    std::string digits;
    int point = 0;
};
ShortestDigits shortestDigits(double value) {
    // The sign is dropped here, so callers add it themselves.
    const std::string json = nlohmann::json(std::fabs(value)).dump();
    ShortestDigits out;
    bool seenPoint = false;
    std::size_t i = 0;
    for (; i < json.size() && json[i] != 'e' && json[i] != 'E'; ++i) {
        if (json[i] == '.') {
            seenPoint = true;
        } else {
            out.digits += json[i];
            // Counts the digits before the decimal point, leading zeros included; these are taken
            // off again below. For "0.05" the digits are "005" and point is 1, then two zeros go,
            // leaving "5" and -1.
            out.point += seenPoint ? 0 : 1;
        }
    }
    if (i < json.size()) {
        out.point += std::stoi(json.substr(i + 1));
    }
    const std::size_t lead = out.digits.find_first_not_of('0');
    out.point -= static_cast<int>(lead);
    out.digits.erase(0, lead);
    while (out.digits.size() > 1 && out.digits.back() == '0') {
        out.digits.pop_back();
    }
    return out;
}

// 0.digits x 10^point in plain notation.
std::string plain(const std::string& digits, int point, char decimalSeparator) {
    const int k = static_cast<int>(digits.size());
    // Three layouts: "15" with point 4 gives 1500, with point 1 gives 1.5, and with point -1 gives
    // 0.015.
    if (point >= k) {
        return digits + std::string(static_cast<std::size_t>(point - k), '0');
    }
    if (point > 0) {
        return digits.substr(0, static_cast<std::size_t>(point)) + decimalSeparator +
               digits.substr(static_cast<std::size_t>(point));
    }
    return std::string("0") + decimalSeparator +
           std::string(static_cast<std::size_t>(-point), '0') + digits;
}

// Digits laid out again as JavaScript writes a number, so that the page and the command agree:
// plain from 10^-6 up to below 10^21, else one digit, the rest and the exponent.
std::string laidOut(const ShortestDigits& d, bool negative, char decimalSeparator) {
    const std::string& digits = d.digits;
    const int k = static_cast<int>(digits.size());
    const int n = d.point;
    std::string out = negative ? "-" : "";
    if (kJavaScriptFixedFrom < n && n <= kJavaScriptFixedUpTo) {
        out += plain(digits, n, decimalSeparator);
    } else {
        out += digits.substr(0, 1);
        if (k > 1) {
            out += decimalSeparator + digits.substr(1);
        }
        out += (n - 1 < 0 ? "e-" : "e+") + std::to_string(std::abs(n - 1));
    }
    return out;
}

// Every decimal digit of |value| (finite, not 0), which a double has a finite number of:
// |value| = m x 2^e = m x 5^-e / 10^-e when e < 0. The whole number is kept in base-10^9 limbs,
// least significant first.
ShortestDigits exactDigits(double value) {
    constexpr std::uint64_t kLimb = 1'000'000'000;
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(value), &exponent);
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, kSignificandBits));
    exponent -= kSignificandBits;
    std::vector<std::uint64_t> limbs{significand % kLimb, significand / kLimb};
    const auto multiply = [&](std::uint64_t factor) {  // factor below 2^31
        std::uint64_t carry = 0;
        for (std::uint64_t& limb : limbs) {
            const std::uint64_t x = limb * factor + carry;
            limb = x % kLimb;
            carry = x / kLimb;
        }
        while (carry != 0) {
            limbs.push_back(carry % kLimb);
            carry /= kLimb;
        }
    };
    // By 2^e or 5^-e, a few factors at a time: 2^30 and 5^13 are both below 2^31.
    const bool whole = exponent >= 0;
    for (int left = std::abs(exponent); left > 0;) {
        const int step = std::min(left, whole ? 30 : 13);
        std::uint64_t factor = 1;
        for (int i = 0; i < step; ++i) {
            factor *= whole ? 2 : 5;
        }
        multiply(factor);
        left -= step;
    }
    std::string digits;
    for (auto limb = limbs.rbegin(); limb != limbs.rend(); ++limb) {
        const std::string part = std::to_string(*limb);
        digits += digits.empty() ? part : std::string(9 - part.size(), '0') + part;
    }
    ShortestDigits out;
    const std::size_t lead = digits.find_first_not_of('0');
    out.digits = digits.substr(lead);
    out.point = static_cast<int>(out.digits.size()) - (whole ? 0 : -exponent);
    return out;
}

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
    return laidOut(shortestDigits(value), value < 0, decimalSeparator);
}

std::string formatSignificant(double value, int digits, char decimalSeparator) {
    if (!std::isfinite(value)) {
        return formatShortest(value, decimalSeparator);
    }
    if (value == 0.0) {
        return "0";
    }
    const auto n = static_cast<std::size_t>(std::clamp(digits, 1, kMaxSignificant));
    ShortestDigits d = exactDigits(value);
    if (d.digits.size() > n) {
        const char next = d.digits[n];
        const bool beyondHalf = d.digits.find_first_not_of('0', n + 1) != std::string::npos;
        const bool odd = (d.digits[n - 1] - '0') % 2 != 0;
        d.digits.resize(n);
        if (next > '5' || (next == '5' && (beyondHalf || odd))) {
            std::size_t i = n;
            while (i > 0 && d.digits[i - 1] == '9') {
                d.digits[--i] = '0';
            }
            if (i == 0) {
                d.digits.insert(d.digits.begin(), '1');  // 0.999.. up to 1.000..
                ++d.point;
            } else {
                ++d.digits[i - 1];
            }
        }
    }
    while (d.digits.size() > 1 && d.digits.back() == '0') {
        d.digits.pop_back();
    }
    return laidOut(d, value < 0, decimalSeparator);
}

std::string formatFloat(float value, char decimalSeparator) {
    return formatSignificant(static_cast<double>(value), kFloatDigits, decimalSeparator);
}

std::string exactPercentText(double share, const NumberStyle& style) {
    // Non-finite and zero shares must leave before shortestDigits, which needs a nonzero digit to
    // find. A non-finite one comes back without the percent pattern.
    if (!std::isfinite(share)) {
        return formatShortest(share, style.decimalSeparator);
    }
    if (share == 0.0) {
        return withUnit(Msg::kPercent, "0", style);
    }
    const ShortestDigits d = shortestDigits(share);
    // Moving the point by two multiplies by 100 without a floating-point product, so no rounding
    // error shows: 0.07 has digits "7" and point -1, which becomes 1 and prints as 7.
    std::string figure = plain(d.digits, d.point + 2, style.decimalSeparator);
    if (share < 0) {
        figure.insert(figure.begin(), '-');
    }
    return withUnit(Msg::kPercent, figure, style);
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
    // The fraction is 0 or lies in [0.5, 1), so scaling it by 2^53 gives a whole number and the
    // cast loses nothing.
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
        // Ties go to the even neighbour, judged on the exact binary value: with two decimals 0.125
        // gives 0.12 and 0.375 gives 0.38.
        if (rest > half || (rest == half && (rounded & 1) != 0)) {
            ++rounded;
        }
    }
    std::string digits = digitsOf(rounded);
    const auto places = static_cast<std::size_t>(decimals);
    if (digits.size() <= places) {
        // Pads so that one digit is left before the separator: 4 with three places becomes "0004",
        // printed as 0.004.
        digits.insert(0, places + 1 - digits.size(), '0');
    }
    // A negative value that rounds to zero loses its sign: -0.04 with one decimal is 0.0, not
    // -0.0.
    std::string out = (value < 0 && rounded != 0) ? "-" : "";
    out += digits.substr(0, digits.size() - places);
    if (places > 0) {
        out += decimalSeparator;
        out += digits.substr(digits.size() - places);
    }
    return out;
}

std::string withUnit(Msg unit, std::string_view figure, const NumberStyle& style) {
    const std::string_view pattern = text(style.language, unit);
    if (!style.keepTogether) {
        return fill(pattern, {figure});
    }
    std::string glued;
    for (const char c : pattern) {
        // Spaces become non-breaking before the figure is filled in, so only the pattern's own
        // spaces change.
        glued += c == ' ' ? std::string_view("\u00a0") : std::string_view(&c, 1);
    }
    return fill(glued, {figure});
}

std::string pointsFigure(double margin, const NumberStyle& style) {
    const double points = 100.0 * margin;
    // A small positive margin would otherwise print as 0.0 and look like none at all. Zero and
    // negative margins take the normal path.
    if (points > 0.0 && points < kOneDecimalHalf) {
        return say(style.language, Msg::kUnder,
                   {formatFixed(kOneDecimalStep, 1, style.decimalSeparator)});
    }
    return formatFixed(points, 1, style.decimalSeparator);
}

std::string pointsText(double margin, const NumberStyle& style) {
    return withUnit(Msg::kPoints, pointsFigure(margin, style), style);
}

std::string percentText(double share, const NumberStyle& style) {
    const double percent = 100.0 * share;
    std::string figure;
    if (percent > 0.0 && percent < kOneDecimalHalf) {
        // The same guard as in pointsFigure: a share of 0.0004 is 0.04 percent and is shown as
        // under 0.1.
        figure = say(style.language, Msg::kUnder,
                     {formatFixed(kOneDecimalStep, 1, style.decimalSeparator)});
    } else if (share < 1.0 && percent >= 100.0 - kOneDecimalHalf) {
        figure = say(style.language, Msg::kOver,
                     {formatFixed(100.0 - kOneDecimalStep, 1, style.decimalSeparator)});
    } else {
        figure = formatFixed(percent, 1, style.decimalSeparator);
    }
    return withUnit(Msg::kPercent, figure, style);
}

}  // namespace mus39
