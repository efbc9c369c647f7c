// A model name as it goes into a line of a file the program writes.
#pragma once

#include <string>
#include <string_view>

namespace polar {

// The name with every control character (a line break, a tab, any byte
// below 0x20 and DEL) turned into a blank, so that it stays one line.
std::string oneLineName(std::string_view name);

}  // namespace polar
