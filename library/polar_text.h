// The text of a polar file as the program holds it: one byte per character.
#pragma once

#include <string>
#include <string_view>

namespace polar {

// The file's bytes without a UTF-8 byte-order mark at their start; where
// the rest is UTF-8 whose characters all fit Latin-1, those characters as
// Latin-1 bytes (the rule the list uses for file names). Decided once for
// the whole file: any other text keeps its bytes as they are, so a name in
// another script stays UTF-8, and is shown as such wherever a name is shown
// (core/held_text.h: well-formed UTF-8 beyond Latin-1 is UTF-8).
std::string polarFileText(std::string_view bytes);

}  // namespace polar
