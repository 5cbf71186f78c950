// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// Every number a face shows, written in one place. The fixed-decimal writer works in integers
// from the double's exact value, so the command, the window and the browser's module (whose C++
// library cannot print a double) write the same digits.

#include <string>

#include "report/words/catalogue.h"

namespace mus39 {

// Fixed notation, `decimals` digits after the separator (0 to 9), correctly rounded from the
// exact value, ties to even, as printf's "%.*f" rounds: "25.7", "0,5". No "-0.0". NaN reads
// "NAN"; infinities and values of 10^15 or more are written as formatShortest writes them.
std::string formatFixed(double value, int decimals, char decimalSeparator = '.');

// The shortest text that reads back to the same double: "0.980301982531126", "1", "1e-05".
std::string formatShortest(double value, char decimalSeparator = '.');

// `digits` significant digits (1 to 17), correctly rounded from the double's exact value, ties to
// even, trailing zeros dropped, laid out as formatShortest lays out its digits: "0.0104",
// "-2.66e-5". NaN and infinities as formatShortest writes them.
std::string formatSignificant(double value, int digits, char decimalSeparator = '.');
// A single-precision value in nine significant digits, the fewest that tell every float from the
// next: "0.991120696". The text reads back to the same float.
inline constexpr int kFloatDigits = 9;
std::string formatFloat(float value, char decimalSeparator = '.');

// How a face writes shares and margins: the language's words, and the separator of the user's
// settings (the command's locale) or of the language (the page). keepTogether: every space of a
// unit, and the one before it, is a no-break space, so that a figure never breaks from its unit
// ("72,3 %", "9,9 p. p.") where text flows, as on the page; a terminal's text keeps plain spaces.
struct NumberStyle {
    Language language = Language::kEnglish;
    char decimalSeparator = '.';
    bool keepTogether = false;
};
// The page's style: the language's separator, every figure kept with its unit.
inline NumberStyle styleOf(Language language) {
    return {language, decimalSeparator(language), true};
}

// A figure with its unit (Msg::kPercent, Msg::kPoints, or a message "{0} unit" like it), the
// unit's spaces no-break ones under keepTogether.
std::string withUnit(Msg unit, std::string_view figure, const NumberStyle& style);

// A share as a percentage with one decimal: "98,0 %", "98.0%". A share that one decimal would
// show as 0 or 100 but is neither says so ("menos de 0,1 %", "más de 99,9 %"), so that no bet
// reads as sure and no holding as impossible when it is not.
std::string percentText(double share, const NumberStyle& style);
// A share as a percentage with every digit of the double: its shortest decimal digits with the
// point moved two places, "72,28303460227821 %", so that it reads back to the same value.
std::string exactPercentText(double share, const NumberStyle& style);
// A margin in percentage points with one decimal: "25,7 puntos"; "menos de 0,1 puntos" for a
// margin one decimal would show as 0.
std::string pointsText(double margin, const NumberStyle& style);
// The figure of pointsText alone, without its unit: "25,7", "menos de 0,1".
std::string pointsFigure(double margin, const NumberStyle& style);

}  // namespace mus39
