// A field that must hold one number and nothing else: a value the program
// writes into a file, or a pair read from one, where the lenient reading of
// the window's fields (a number at the start, the rest ignored) would hide
// a typing error.
#pragma once

#include <optional>
#include <string_view>

namespace polar {

// True for a text that is [+-]digits[.digits][(E|e)[+-]digits], where either
// digit run before the exponent may be empty but not both, whatever its value.
bool isNumberFieldText(std::string_view text);

// The number of a text that is [+-]digits[.digits][(E|e)[+-]digits], where
// either digit run before the exponent may be empty but not both (".6" and
// "6." are numbers). Nothing for any other text, blanks included, and for a
// value beyond the range of a finite double or below its smallest normal
// size but not zero.
std::optional<double> parseNumberField(std::string_view text);

}  // namespace polar
