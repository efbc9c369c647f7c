/*
 * Converts held text to UTF-8. isWideUtf8 decodes the bytes, stopping at the first malformed
 * sequence and recording whether any character passes U+00FF. utf8OfHeldText passes such text
 * through unchanged and sends all other text to utf8OfLatin1 as Latin-1.
 */
#include "held_text.h"

#include <algorithm>
#include <cstdint>

namespace polar {

bool isWideUtf8(std::string_view text) {
    bool wide = false;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        std::uint32_t value = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            value = lead & 0x1Fu;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            value = lead & 0x0Fu;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            value = lead & 0x07u;
        } else {
            return false;  // a stray continuation byte, C0, C1 or F5 to FF
        }
        // A sequence cut short by the end of the text makes the whole text Latin-1.
        if (text.size() - i < length) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            value = (value << 6) | (next & 0x3Fu);
        }
        // This rejects overlong forms: E0 80 80 decodes to 0, below 0x800, so it returns false.
        const std::uint32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
        if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return false;
        // Scanning goes on after a wide character, so a later malformed sequence still returns
        // false.
        wide = wide || value > 0xFF;
        i += length;
    }
    return wide;
}

std::string utf8OfLatin1(std::string_view latin1) {
    std::string utf8;
    utf8.reserve(latin1.size() + static_cast<std::size_t>(std::count_if(
                                     latin1.begin(), latin1.end(), [](char c) { return c < 0; })));
    for (const char c : latin1) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            utf8 += c;
        } else {
            // Example: Latin-1 0xE9 becomes 0xC3, then 0xA9 on the next line.
            utf8 += static_cast<char>(0xC0 | (byte >> 6));
            utf8 += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return utf8;
}

std::string utf8OfHeldText(std::string_view text) {
    return isWideUtf8(text) ? std::string(text) : utf8OfLatin1(text);
}

}  // namespace polar
