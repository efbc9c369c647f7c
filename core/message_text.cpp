/*
 * Makes message text printable by walking it one character at a time. In UTF-8 mode, utf8Character
 * gives the length and code point of each well-formed character, and any byte that starts none is
 * escaped alone with appendEscaped. A backslash is doubled, a control code point has each of its
 * bytes escaped, and everything else is copied unchanged. In Latin-1 mode every byte is its own
 * character, so bytes 0x80..0x9F are escaped as C1 controls.
 */
#include "message_text.h"

namespace polar {
namespace {

// Writes the high nibble first in lowercase, so byte 0x1B gives "\x1b".
void appendEscaped(std::string& out, unsigned char byte) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 0xF];
}

// Takes a code point, not a byte, and covers C0, DEL and C1.
bool isControl(unsigned code) { return code < 0x20 || (code >= 0x7F && code <= 0x9F); }

// The length of the well-formed UTF-8 character at the start of `text`
// (RFC 3629: no overlong forms, no surrogates, nothing above U+10FFFF), with
// its code point; 0 when the first byte starts none.
std::size_t utf8Character(std::string_view text, unsigned& code) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned first = byte(0);
    std::size_t length = 0;
    unsigned low = 0x80;  // the allowed range of the second byte
    unsigned high = 0xBF;
    if (first < 0x80) {
        code = first;
        return 1;
    }
    // 0xC0, 0xC1, 0xF5 and above, and continuation bytes 0x80..0xBF all fall through to 0 as first
    // bytes.
    if (first >= 0xC2 && first <= 0xDF) {
        length = 2;
        code = first & 0x1F;
    } else if (first >= 0xE0 && first <= 0xEF) {
        length = 3;
        code = first & 0x0F;
        if (first == 0xE0) low = 0xA0;   // overlong
        if (first == 0xED) high = 0x9F;  // surrogates
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4;
        code = first & 0x07;
        if (first == 0xF0) low = 0x90;   // overlong
        if (first == 0xF4) high = 0x8F;  // above U+10FFFF
    } else {
        return 0;
    }
    // A character cut off at the end of the text gives 0, so each of its bytes is escaped
    // separately.
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned next = byte(i);
        // Only the second byte has the narrowed range. For example, E0 80 80 fails because 0x80 is
        // below 0xA0.
        if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) return 0;
        code = (code << 6) | (next & 0x3F);
    }
    return length;
}

}  // namespace

std::string printableText(std::string_view text, TextBytes bytes) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const auto first = static_cast<unsigned char>(text.front());
        unsigned code = first;
        std::size_t length = 1;
        if (bytes == TextBytes::Utf8) {
            length = utf8Character(text, code);
            // Skipping a single byte means one bad byte never swallows the well-formed characters
            // after it.
            if (length == 0) {
                appendEscaped(out, first);
                text.remove_prefix(1);
                continue;
            }
        }
        if (code == '\\') {
            out += "\\\\";
        } else if (isControl(code)) {
            // A C1 control is two bytes in UTF-8, so U+009B gives "\xc2\x9b".
            for (std::size_t i = 0; i < length; ++i)
                appendEscaped(out, static_cast<unsigned char>(text[i]));
        } else {
            out.append(text.substr(0, length));
        }
        text.remove_prefix(length);
    }
    return out;
}

}  // namespace polar
