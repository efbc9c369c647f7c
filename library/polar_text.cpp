/*
 * Turns polar file bytes into the one-byte-per-character text the program holds, through
 * listedName, after dropping a byte-order mark; modelNameOf first blanks control characters.
 */
#include "polar_text.h"

#include "catalogue.h"

namespace polar {

std::string polarFileText(std::string_view bytes) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        bytes.remove_prefix(kByteOrderMark.size());
    return listedName(bytes);
}

std::string modelNameOf(std::string_view text) {
    std::string blanked;
    blanked.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const bool utf8Control = byte == 0xC2 && i + 1 < text.size() &&
                                 static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                                 static_cast<unsigned char>(text[i + 1]) <= 0x9F;
        // A C1 control written as UTF-8 (C2 80 to C2 9F) takes two bytes and becomes one blank:
        // "A\xC2\x85B" gives "A B".
        if (utf8Control) ++i;
        blanked.push_back(byte < 0x20 || byte == 0x7F || utf8Control ? ' ' : text[i]);
    }
    return listedName(blanked);
}

}  // namespace polar
