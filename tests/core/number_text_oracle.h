// The number texts written the straightforward way, with heap strings: the
// reference that numberText and formatNumber must match byte for byte.
#pragma once

#include <string>
#include <string_view>

namespace polar::oracle {

std::string numberText(double value);
std::string formatNumber(double value, std::string_view pattern, char decimalSeparator);

}  // namespace polar::oracle
