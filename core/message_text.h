// Texts of messages for people (standard error, message boxes). Names and
// contents of files reach them, and those may hold control characters or a
// terminal's escape sequences: such bytes are shown as "\x" and two hex
// digits, so that they can be read and do nothing.
#pragma once

#include <string>
#include <string_view>

namespace polar {

// How the bytes of a message text stand for characters.
enum class TextBytes {
    Latin1,  // one byte per character (the window's texts)
    Utf8,    // file names and the terminal's text
};

// `text` safe to show: control characters (U+0000..U+001F, U+007F and
// U+0080..U+009F) become "\x1b" and the like, a backslash becomes "\\" so
// that the form cannot be mistaken, and with TextBytes::Utf8 every byte that
// is not part of a well-formed UTF-8 character is shown the same way (a
// Latin-1 "\xe9" in a file name). Everything else stays as it is.
std::string printableText(std::string_view text, TextBytes bytes);

}  // namespace polar
