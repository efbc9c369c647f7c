// The text of a polar file as the program holds it: one byte per character.
#pragma once

#include <string>
#include <string_view>

namespace polar {

// The file's bytes without a UTF-8 byte-order mark at their start; where
// the rest is UTF-8 whose characters all fit Latin-1, those characters as
// Latin-1 bytes (the rule the list uses for file names). Decided once for
// the whole file: any other text keeps its bytes as they are.
std::string polarFileText(std::string_view bytes);

// The model name for the first line of a polar file made from a file name's
// stem or another outside text: the name as the list shows it (listedName),
// with every control character (U+0000..U+001F, U+007F, and U+0080..U+009F
// written in UTF-8) a blank, so that a line break in a name can never move
// the file's lines.
std::string modelNameOf(std::string_view text);

}  // namespace polar
