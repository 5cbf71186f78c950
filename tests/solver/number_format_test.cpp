/*
 * Pins the exact text of two number formatters: formatValue, which keeps up to fifteen significant
 * digits and takes an optional decimal separator, and formatFixed, which keeps a given number of
 * decimals.
 */
#include <gtest/gtest.h>

#include <limits>

#include "solver/number_format.h"

namespace mus39 {
namespace {

// Plain notation runs from 0.0001 up to fifteen whole digits; beyond either end comes an exponent
// without padding or plus sign, so 1e14 is written out and 1e15 is 1E15. A NaN's minus has to come
// from its sign bit, as NaN compares false with zero.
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
        {25.7312, 1, '.', "25.7"}, {25.75, 1, ',', "25,8"},  {0.0, 1, ',', "0,0"},
        {-0.01, 1, '.', "0.0"},    {100.0, 1, '.', "100.0"}, {21.449, 1, ',', "21,4"},
        {3.0, 0, ',', "3"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatFixed(c.value, c.decimals, c.separator), c.text) << c.value;
    }
}

}  // namespace
}  // namespace mus39
