/*
 * Makes model names safe for a file's line, a comma-separated field or a file name by replacing
 * control characters with blanks, commas with semicolons, or slashes with dashes.
 */
#include "model_name.h"

#include <algorithm>

#include "catalogue.h"

namespace polar {

std::string oneLineName(std::string_view name) {
    std::string line(name);
    // Only single bytes are replaced, so a C1 control written as two UTF-8 bytes stays;
    // blankedControls is the one that blanks those.
    std::replace_if(
        line.begin(), line.end(),
        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == '\x7F'; }, ' ');
    return line;
}

std::string recordFieldName(std::string_view name) {
    std::string field(name);
    std::replace(field.begin(), field.end(), ',', ';');
    return field;
}

std::string blankedControls(std::string_view text) {
    std::string blanked;
    blanked.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // A C1 control written in UTF-8 is two bytes; it becomes one blank.
        const bool utf8Control = byte == 0xC2 && i + 1 < text.size() &&
                                 static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                                 static_cast<unsigned char>(text[i + 1]) <= 0x9F;
        // The continuation byte is skipped, so "A\xC2\x85B" becomes "A B".
        if (utf8Control) ++i;
        blanked.push_back(utf8Control || byte < 0x20 || byte == 0x7F ? ' ' : text[i]);
    }
    return blanked;
}

std::optional<std::string> polarFileNameFor(std::string_view name) {
    std::string stem = blankedControls(name);
    std::replace(stem.begin(), stem.end(), '/', '-');
    // Empty text also returns nothing: find_first_not_of gives npos there, so front() is never
    // reached. For "a/b" the result is "a-b.pol".
    if (stem.find_first_not_of(' ') == std::string::npos || stem.front() == '.')
        return std::nullopt;
    return stem + ".pol";
}

std::string modelNameOf(std::string_view text) { return listedName(blankedControls(text)); }

}  // namespace polar
