/*
 * Turns doubles into text for readers, with the decimal separator of the caller's choice. Fixed
 * decimals are rounded in whole-number arithmetic on the exact binary value, so no floating-point
 * error can tip a tie; values too large or not finite fall back to the shortest form. The points
 * and percent texts build on the fixed form with one decimal, but say "under" or "over" where
 * plain rounding would show a small share as nothing or a near-certain one as complete.
 */
#include "report/numbers.h"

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
constexpr double kLargestFixed = 1e15;  // beyond, the shortest form is clearer
constexpr int kSignificandBits = 53;
// With at most 9 decimals the scaled significand stays below 2^53 x 10^9 < 2^83: a shift of 90
// bits or more leaves less than half a unit, which rounds to 0.
constexpr int kShiftToZero = 90;

// Digits come out lowest first, hence the reversal. The do-while makes 0 give "0" and not an empty
// string.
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
// A positive figure below this would print as 0.0.
constexpr double kOneDecimalHalf = 0.05;

std::string withSeparator(std::string text, char separator) {
    for (char& c : text) {
        if (c == '.') {
            c = separator;
        }
    }
    return text;
}

}  // namespace

// NaN and the infinities are named first because the JSON writer would turn them into null.
std::string formatShortest(double value, char decimalSeparator) {
    if (std::isnan(value)) {
        return "NAN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-INF" : "INF";
    }
    std::string text = nlohmann::json(value).dump();
    if (text.size() > 2 && text.compare(text.size() - 2, 2, ".0") == 0) {
        text.resize(text.size() - 2);  // whole numbers as a reader writes them: "1", not "1.0"
    }
    return withSeparator(std::move(text), decimalSeparator);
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
    // frexp gives a fraction from 0.5 up to 1, or 0 for zero; times 2^53 it is whole, so the cast
    // loses nothing.
    const double fraction = std::frexp(std::fabs(value), &exponent);
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, kSignificandBits));
    exponent -= kSignificandBits;
    const Wide scaled = Wide{significand} * scale;
    Wide rounded = 0;
    if (exponent >= 0) {
        rounded = scaled << exponent;  // below 10^15 x 10^9: fits
    } else if (-exponent < kShiftToZero) {
        // Ties go to the even digit. For 0.125 with 2 decimals, scaled / 2^55 is 12.5: rounded is
        // 12, rest equals half, 12 is even, and the text is "0.12". For 0.375 the 37.5 becomes 38.
        // The shift is at least 1 here, so half is well defined.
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
    // Pads so that one digit is left before the separator: "5" with 2 places becomes "005", then
    // "0.05".
    if (digits.size() <= places) {
        digits.insert(0, places + 1 - digits.size(), '0');
    }
    // A negative value that rounds to zero loses its sign: -0.04 with one decimal is "0.0".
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
