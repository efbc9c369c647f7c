// References for the number texts: numberText and formatNumber written the
// straightforward way, with heap strings, and parseNumber by the C
// library's correctly rounded strtod. The program's forms must match them
// byte for byte (to the bit for reading).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace polar::oracle {

std::string numberText(double value);
std::string formatNumber(double value, std::string_view pattern, char decimalSeparator);
std::optional<double> parseNumber(std::string_view text);

}  // namespace polar::oracle
