// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "report/text/value_format.h"
#include "report/words/numbers.h"

namespace mus39 {
namespace {

TEST(NumberFormat, GeneralFormatWithFifteenDigits) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.0, "0"},
        {1.0, "1"},
        {0.5, "0.5"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {0.0001, "0.0001"},
        {0.00005, "5E-5"},
        {0.000123, "0.000123"},
        {0.0000123, "1.23E-5"},
        {0.596664290263201, "0.596664290263201"},
        {0.99999999999999989, "1"},  // rounds up to 15 digits
        {0.000099999999999999999, "0.0001"},
        {-0.25, "-0.25"},
        {-0.00005, "-5E-5"},
        {123.5, "123.5"},
        {1e14, "100000000000000"},
        {1e15, "1E15"},
        {1.5e-10, "1.5E-10"},
        {std::numeric_limits<double>::quiet_NaN(), "NAN"},
        {-std::numeric_limits<double>::quiet_NaN(), "-NAN"},
        {std::numeric_limits<double>::infinity(), "INF"},
        {-std::numeric_limits<double>::infinity(), "-INF"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatValue(c.value), c.text);
    }
}

TEST(NumberFormat, RegionalDecimalSeparator) {
    EXPECT_EQ(formatValue(0.5, ','), "0,5");
    EXPECT_EQ(formatValue(1.0 / 3.0, ','), "0,333333333333333");
    EXPECT_EQ(formatValue(0.0000123, ','), "1,23E-5");
    EXPECT_EQ(formatValue(1.0, ','), "1");
}

TEST(NumberFormat, FixedDecimals) {
    const struct {
        double value;
        int decimals;
        char separator;
        const char* text;
    } cases[] = {
        {25.7312, 1, '.', "25.7"},
        {25.75, 1, ',', "25,8"},  // exactly halfway: to even
        {25.65, 1, '.', "25.6"},  // 25.649999999999998578...: below halfway
        {0.25, 1, '.', "0.2"},    // exactly halfway: to even
        {0.35, 1, '.', "0.3"},    // 0.34999999999999997780...
        {0.0, 1, ',', "0,0"},
        {-0.01, 1, '.', "0.0"},  // no "-0.0"
        {-2.5, 1, '.', "-2.5"},
        {100.0, 1, '.', "100.0"},
        {21.449, 1, ',', "21,4"},
        {3.0, 0, ',', "3"},
        {2.5, 0, '.', "2"},
        {0.0005, 3, '.', "0.001"},  // 0.00050000000000000001...
        {1e-300, 2, '.', "0.00"},
        {123456789.125, 2, '.', "123456789.12"},
        {0.1, 9, '.', "0.100000000"},
        {999.96, 1, '.', "1000.0"},
        {1e15, 1, '.', "1000000000000000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatFixed(c.value, c.decimals, c.separator), c.text) << c.value;
    }
}

// The writer in integers against the C library's correctly rounded one, over many values and
// every decimal count the faces use: the same digits.
TEST(NumberFormat, FixedAgreesWithPrintf) {
    std::uint64_t state = 39;
    const auto next = [&] {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return state;
    };
    for (int i = 0; i < 20000; ++i) {
        const double unit = static_cast<double>(next() >> 11) / 9007199254740992.0;
        const double value = i % 2 == 0 ? unit : 100.0 * unit;
        const double quantised = std::round(value * 1000.0) / 1000.0 + (i % 3 == 0 ? 5e-4 : 0.0);
        for (const double v : {value, quantised}) {
            for (int decimals = 0; decimals <= 4; ++decimals) {
                char expected[64];
                std::snprintf(expected, sizeof expected, "%.*f", decimals, v);
                ASSERT_EQ(formatFixed(v, decimals), expected) << v << " " << decimals;
            }
        }
    }
}

TEST(NumberFormat, ShortestRoundTrip) {
    EXPECT_EQ(formatShortest(0.980301982531126), "0.980301982531126");
    EXPECT_EQ(formatShortest(1.0), "1");
    EXPECT_EQ(formatShortest(0.0), "0");
    EXPECT_EQ(formatShortest(0.5, ','), "0,5");
    EXPECT_EQ(formatShortest(0.1 + 0.2), "0.30000000000000004");
    // Laid out as JavaScript writes numbers: plain from 10^-6 up to below 10^21.
    EXPECT_EQ(formatShortest(9.507239763079586e-8), "9.507239763079586e-8");
    EXPECT_EQ(formatShortest(0.000001), "0.000001");
    EXPECT_EQ(formatShortest(1.5e-7, ','), "1,5e-7");
    EXPECT_EQ(formatShortest(123456.0), "123456");
    EXPECT_EQ(formatShortest(1e21), "1e+21");
    EXPECT_EQ(formatShortest(-0.25), "-0.25");
}

// Significant digits rounded from the double's exact value, ties to even, trailing zeros dropped.
TEST(NumberFormat, SignificantDigits) {
    const struct {
        double value;
        int digits;
        const char* text;
    } cases[] = {
        {0.125, 2, "0.12"},  // an exact tie, to the even digit
        {0.375, 2, "0.38"},  // an exact tie, to the even digit
        {0.1, 1, "0.1"},     // 0.1000000000000000055...: no tie
        {2.5, 1, "2"},       // tie to even
        {3.5, 1, "4"},       // tie to even
        {2.675, 3, "2.67"},  // 2.67499999999999982236431605997495353221893310546875
        {0.0103992819786071777, 3, "0.0104"},
        {-2.658367156982421875e-5, 3, "-0.0000266"},
        {-5.9604644775390625e-8, 3, "-5.96e-8"},  // 2^-24: below 10^-6, as formatShortest lays out
        {0.99999, 3, "1"},                        // rounds up to the next power of ten
        {999.96, 4, "1000"},
        {1e22, 3, "1e+22"},
        {123456789.0, 4, "123500000"},
        {0.0, 5, "0"},
        {1.0, 9, "1"},
        {0.5, 9, "0.5"},
        {std::ldexp(1.0, -1074), 3, "4.94e-324"},  // the least double, digits and all
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatSignificant(c.value, c.digits), c.text) << c.value << " " << c.digits;
    }
    EXPECT_EQ(formatSignificant(0.0104, 3, ','), "0,0104");
    EXPECT_EQ(formatSignificant(std::numeric_limits<double>::quiet_NaN(), 3), "NAN");
}

// A number's text as its sign, significant digits and decimal point (0.digits x 10^point),
// however it is laid out: "0.0104" and "1.04e-02" read the same.
struct Digits {
    bool negative = false;
    std::string digits;
    int point = 0;
    friend bool operator==(const Digits&, const Digits&) = default;
};
Digits digitsOf(std::string text) {
    Digits d;
    d.negative = !text.empty() && text.front() == '-';
    if (d.negative) {
        text.erase(0, 1);
    }
    const std::size_t e = text.find('e');
    const int exponent = e == std::string::npos ? 0 : std::stoi(text.substr(e + 1));
    std::string mantissa = text.substr(0, e);
    const std::size_t dot = mantissa.find('.');
    d.point = static_cast<int>(dot == std::string::npos ? mantissa.size() : dot) + exponent;
    if (dot != std::string::npos) {
        mantissa.erase(dot, 1);
    }
    while (mantissa.size() > 1 && mantissa.front() == '0') {
        mantissa.erase(0, 1);
        --d.point;
    }
    while (mantissa.size() > 1 && mantissa.back() == '0') {
        mantissa.pop_back();
    }
    d.digits = mantissa;
    return d;
}

// glibc's printf rounds from the exact value too: its "%.*e" gives the same digits at every
// precision, for values of every size.
TEST(NumberFormat, SignificantAgreesWithPrintf) {
    std::uint64_t state = 39;
    for (int i = 0; i < 20'000; ++i) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        const double v =
            (i % 2 == 0 ? 1 : -1) * std::ldexp(static_cast<double>(state >> 11), -53 - 40 + i % 80);
        const int digits = 1 + i % 17;
        char expected[64];
        std::snprintf(expected, sizeof expected, "%.*e", digits - 1, v);
        ASSERT_EQ(digitsOf(formatSignificant(v, digits)), digitsOf(expected))
            << v << " " << digits << ": " << formatSignificant(v, digits) << " " << expected;
    }
}

// Nine significant digits tell every float from the next: each reads back to itself, and they
// are the digits "%.9g" writes for the match-win table's entries.
TEST(NumberFormat, FloatsInNineDigits) {
    EXPECT_EQ(formatFloat(0.991120696f), "0.991120696");
    EXPECT_EQ(formatFloat(0.98871845f), "0.98871845");
    EXPECT_EQ(formatFloat(0.5f), "0.5");
    EXPECT_EQ(formatFloat(1.0f), "1");
    EXPECT_EQ(formatFloat(0.723267376f, ','), "0,723267376");
    std::uint32_t bits = 0x3f000000U;  // 0.5f, then steps through [0.5, 1) and below
    for (int i = 0; i < 50'000; ++i) {
        bits = i % 2 == 0 ? bits + 37 : bits * 1664525U + 1013904223U;
        float f = 0.0f;
        std::memcpy(&f, &bits, sizeof f);
        if (!std::isfinite(f)) {
            continue;
        }
        ASSERT_EQ(std::strtof(formatFloat(f).c_str(), nullptr), f) << bits;
        if (std::fabs(f) >= 1e-4f && std::fabs(f) < 1e9f) {
            char expected[32];
            std::snprintf(expected, sizeof expected, "%.9g", static_cast<double>(f));
            ASSERT_EQ(formatFloat(f), expected) << bits;
        }
    }
}

// Shares and margins as the faces write them: the one-decimal rule never shows a share that is
// neither 0 nor 1 as one of them.
TEST(NumberFormat, PercentagesAndPoints) {
    const NumberStyle es{Language::kSpanish, ','};
    const NumberStyle en{Language::kEnglish, '.'};
    const struct {
        double share;
        NumberStyle style;
        const char* text;
    } shares[] = {
        {0.9803, es, "98,0 %"},        {0.9803, en, "98.0%"},          {0.0, es, "0,0 %"},
        {1.0, es, "100,0 %"},          {0.0004, es, "menos de 0,1 %"}, {0.0004, en, "under 0.1%"},
        {0.9996, es, "más de 99,9 %"}, {0.9996, en, "over 99.9%"},     {0.0005, es, "0,1 %"},
        {0.99949, es, "99,9 %"},
    };
    for (const auto& c : shares) {
        EXPECT_EQ(percentText(c.share, c.style), c.text) << c.share;
    }
    EXPECT_EQ(pointsText(0.257312, es), "25,7 p. p.");
    EXPECT_EQ(pointsText(0.0002, en), "under 0.1 pp");
    EXPECT_EQ(pointsText(0.0, en), "0.0 pp");
}

// Where text flows (the page), no figure breaks from its unit: from a figure's first digit to the
// end of the text there is no space a line may break at, whatever the value, language or names.
TEST(NumberFormat, FiguresKeepTheirUnitsOnThePage) {
    const auto breakable = [](const std::string& text) {
        const std::size_t digit = text.find_first_of("0123456789");
        return digit == std::string::npos ||
               text.find_first_of(" \t\n", digit) != std::string::npos;
    };
    const double values[] = {
        0.0,    0.0004, 0.0005, 0.05,    0.257312, 0.5,       0.7228303460227821,
        0.9803, 0.9996, 1.0,    -0.0002, -0.25,    9.5072e-8, 1.0 / 3.0};
    for (const Language language : {Language::kSpanish, Language::kEnglish,
                                    Language::kSpanishGrandeChica, Language::kEnglishGrandeChica}) {
        const NumberStyle page = styleOf(language);
        ASSERT_TRUE(page.keepTogether);
        for (const double v : values) {
            for (const std::string& text :
                 {percentText(v, page), pointsText(v, page), exactPercentText(v, page),
                  withUnit(Msg::kPagePointsLong, pointsFigure(v, page), page)}) {
                EXPECT_FALSE(breakable(text)) << text;
            }
        }
    }
    // A terminal's text keeps its plain spaces.
    EXPECT_EQ(pointsText(0.257312, {Language::kSpanish, ','}), "25,7 p. p.");
    EXPECT_EQ(percentText(0.9803, styleOf(Language::kSpanish)), "98,0\u00a0%");
}

// Every digit of the double as a percentage: the shortest digits that read back to the value, the
// point two places on.
TEST(NumberFormat, ExactPercentages) {
    const NumberStyle es{Language::kSpanish, ','};
    const NumberStyle en{Language::kEnglish, '.'};
    EXPECT_EQ(exactPercentText(0.7228303460227821, es), "72,28303460227821 %");
    EXPECT_EQ(exactPercentText(0.980301982531126, en), "98.0301982531126%");
    EXPECT_EQ(exactPercentText(1.0, es), "100 %");
    EXPECT_EQ(exactPercentText(0.0, en), "0%");
    EXPECT_EQ(exactPercentText(0.5, en), "50%");
    EXPECT_EQ(exactPercentText(0.001, en), "0.1%");
    EXPECT_EQ(exactPercentText(9.507239763079586e-8, en), "0.000009507239763079586%");
    EXPECT_EQ(exactPercentText(0.1 + 0.2, en), "30.000000000000004%");
    // The same digits as the shortest form, whatever the value.
    const auto digits = [](std::string text) {
        std::string out;
        for (const char c : text) {
            if (c >= '0' && c <= '9' && !(out.empty() && c == '0')) {
                out += c;
            }
        }
        return out;
    };
    std::uint64_t state = 39;
    for (int i = 0; i < 2000; ++i) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        const double v = static_cast<double>(state >> 11) / 9007199254740992.0;
        if (formatShortest(v).find('e') == std::string::npos) {
            ASSERT_EQ(digits(exactPercentText(v, en)), digits(formatShortest(v))) << v;
        }
    }
}

// Both rules at their bounds, on each side: one decimal shows a share below 0.0005 as 0.0 and
// one from 0.9995 up as 100.0, so those that are neither 0 nor 1 say so; the double at each bound
// and its neighbours, and the extremes.
TEST(NumberFormat, OneDecimalRulesAtTheirBounds) {
    const NumberStyle es{Language::kSpanish, ','};
    const NumberStyle en{Language::kEnglish, '.'};
    const auto below = [](double x) { return std::nextafter(x, 0.0); };
    const auto above = [](double x) { return std::nextafter(x, 2.0); };
    const double tiniest = std::numeric_limits<double>::denorm_min();
    const struct {
        double share;
        const char* percent;  // in Spanish
        const char* points;   // the same share as a margin, in English percentage points
    } cases[] = {
        {0.0, "0,0 %", "0.0 pp"},
        {tiniest, "menos de 0,1 %", "under 0.1 pp"},
        {below(0.0005), "menos de 0,1 %", "under 0.1 pp"},
        {0.0005, "0,1 %", "0.1 pp"},
        {above(0.0005), "0,1 %", "0.1 pp"},
        {below(0.9995), "99,9 %", "99.9 pp"},
        {0.9995, "más de 99,9 %", "100.0 pp"},
        {above(0.9995), "más de 99,9 %", "100.0 pp"},
        {below(1.0), "más de 99,9 %", "100.0 pp"},
        {1.0, "100,0 %", "100.0 pp"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(percentText(c.share, es), c.percent) << std::hexfloat << c.share;
        EXPECT_EQ(pointsText(c.share, en), c.points) << std::hexfloat << c.share;
    }
}

}  // namespace
}  // namespace mus39
