// Names as the program holds them: Latin-1 bytes, one per character, where
// every character fits Latin-1; UTF-8 bytes for a name in any other script.
// The bytes tell which: text that is well-formed UTF-8 and holds a character
// beyond U+00FF is UTF-8, anything else Latin-1.
#pragma once

#include <string>
#include <string_view>

namespace polar {

// True when `text` is well-formed UTF-8 holding at least one character
// beyond U+00FF (overlong forms, surrogates and values above U+10FFFF are
// not well-formed).
bool isWideUtf8(std::string_view text);

// The UTF-8 of a held text: a wide one as it is, a Latin-1 one with each byte
// from 0x80 on made two.
std::string utf8OfHeldText(std::string_view text);

// The UTF-8 of Latin-1 bytes.
std::string utf8OfLatin1(std::string_view latin1);

}  // namespace polar
