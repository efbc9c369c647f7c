// The order of the polar list: by name, ignoring case, as people expect a
// listing of names to read.
#pragma once

#include <string_view>

namespace polar {

// The byte of a Latin-1 character in lower case: ASCII and Latin-1 capitals
// fold, every other byte stays.
unsigned char foldedCase(unsigned char byte);

// True when the name `a` is listed before `b`: compared with letters folded
// to lower case, and byte by byte where that finds no difference.
bool listedBefore(std::string_view a, std::string_view b);

}  // namespace polar
