// The order of the polar list: by name, ignoring case, as people expect a
// listing of names to read.
#pragma once

#include <string_view>

namespace polar {

// The byte of a Latin-1 character in lower case: ASCII and Latin-1 capitals
// fold, every other byte stays. Inline: sorting a large folder folds every
// byte of every name.
constexpr unsigned char foldedCase(unsigned char byte) {
    const bool asciiCapital = byte >= 'A' && byte <= 'Z';
    // À to Þ, apart from the multiplication sign.
    const bool latin1Capital = byte >= 0xC0 && byte <= 0xDE && byte != 0xD7;
    return (asciiCapital || latin1Capital) ? static_cast<unsigned char>(byte + 0x20) : byte;
}

// True when the name `a` is listed before `b`: compared with letters folded
// to lower case, and byte by byte where that finds no difference.
bool listedBefore(std::string_view a, std::string_view b);

}  // namespace polar
