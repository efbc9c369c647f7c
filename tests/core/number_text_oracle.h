// The number texts written and read the straightforward way, with heap
// strings: the reference that numberText, formatNumber and parseNumber must
// match byte for byte.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace polar::oracle {

std::string numberText(double value);
std::string formatNumber(double value, std::string_view pattern, char decimalSeparator);
std::optional<double> parseNumber(std::string_view text);

}  // namespace polar::oracle
