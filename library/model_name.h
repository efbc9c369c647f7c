// A model name as it goes into a line of a file the program writes.
#pragma once

#include <string>
#include <string_view>

namespace polar {

// The name with every control character (a line break, a tab, any byte
// below 0x20 and DEL) turned into a blank, so that it stays one line.
std::string oneLineName(std::string_view name);

// The model name for the first line of a polar file made from a file name's
// stem or another outside text: the name as the list shows it (listedName),
// with every control character (U+0000..U+001F, U+007F, and U+0080..U+009F
// written in UTF-8) a blank, so that a line break in a name can never move
// the file's lines.
std::string modelNameOf(std::string_view text);

}  // namespace polar
