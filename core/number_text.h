// Conversions between numbers and the texts that fields and files hold.
//
// Two families stand side by side: plain number texts (numberValue,
// numberText) always use "." as the decimal point, pattern texts
// (formatNumber) use the decimal separator of the user's locale, which the
// caller passes in. Nothing here consults the C or C++ global locale.
//
// Texts are byte strings, one byte per character (Latin-1).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace polar {

// The number at the start of a text. Blanks, tabs and line feeds are skipped
// wherever they stand; reading stops at the first character that does not
// continue [+-]digits[.digits][(E|e)[+-]digits]. Gives nothing when no digit
// was read. A value beyond the double range reads as the largest finite value
// of its sign, one below the smallest subnormal as 0, so the result is always
// finite.
std::optional<double> parseNumber(std::string_view text);

// parseNumber, with 0 for a text that holds no number.
double numberValue(std::string_view text);

// The text with every "," replaced by ".".
std::string commaToDot(std::string_view text);

// The plain number text: a blank before a value that is not negative, "-"
// before a negative one; 15 significant digits; no trailing zeros, no "0"
// before the point; "." always; exponent form below 1E-04 and from 1E15 on.
std::string numberText(double value);
std::string numberText(std::int16_t value);

// The shortest text that reads back as the same double, for a number a file
// keeps: "." as the point, plain from 1E-04 to below 1E15 as numberText has
// it, otherwise with an exponent: "330" (of 3.3e2), "10.5", "0.0001",
// "1e+15", "1e-320". A value that is not finite gives "inf" or "nan".
std::string shortestNumberText(double value);

// A pattern text read back as a number with the locale's separator, then
// written as a plain number text.
std::string numberTextOfPattern(std::string_view patternText, char decimalSeparator);

// The number that a pattern text shows, read with the locale's separator.
double readPatternText(std::string_view patternText, char decimalSeparator);

// A number by a pattern such as "00.00000000", "0.00", "0.0" or "##.#".
// Digits before the point: "0" is a digit always written, "#" one written
// only when needed. After the point: "0" always, "#" only when not zero.
// A half is judged on the value's decimal form of 15 significant digits and
// goes away from zero; a value that rounds to zero carries no "-".
std::string formatNumber(double value, std::string_view pattern, char decimalSeparator);

// formatNumber with `decimals` decimals always written and one digit before
// the point at least: "0", "0.0", "0.00", ...
std::string decimalText(double value, int decimals, char decimalSeparator);

// A number as a person gives it: up to three decimals, written only as far
// as they are not zero ("2", "2.5", "0.125"), with the separator passed in.
std::string givenNumber(double value, char decimalSeparator);

// floor(x * 10^decimals + 0.5) / 10^decimals: a half always goes upwards.
// A value from 2^52 on, a whole number already, is given back as it is, so
// that the largest doubles do not become infinite.
double roundToDecimals(double value, int decimals);

// The text without the blanks at its start and its end.
std::string trimBlanks(std::string_view text);

}  // namespace polar
