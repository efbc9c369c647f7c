// Cells of the tables the command line prints: numbers with a fixed number
// of decimals, a polar's figures, CSV fields, and the width of a UTF-8 cell.
#pragma once

#include <cstddef>
#include <string>

#include "core/figure_text.h"
#include "core/polar_figures.h"

namespace polar {

// The value with `decimals` decimals and "." as the point, whatever the
// locale, rounded as every figure the program shows (formatNumber): never
// cut however large it is, exact to 15 significant digits; a value that
// rounds to zero carries no "-" ("0.0000", never "-0.0000").
std::string fixed(double value, int decimals);

// A plain number text ("." as the point, as coefficientText writes one)
// with `decimalSeparator` in place of the point.
std::string withSeparator(std::string text, char decimalSeparator);

// A CSV field by RFC 4180: quoted, with its quotes doubled, where it holds a
// comma, a quote or a line break.
std::string csvField(const std::string& text);

// The columns a UTF-8 text takes on a terminal, for lining up columns: two
// for an East Asian wide character, none for a combining mark.
std::size_t displayWidth(const std::string& text);

}  // namespace polar
