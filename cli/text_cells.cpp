#include "text_cells.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace polar {

namespace {

// "-0.00" is no number anyone writes: a value that rounds to zero shows none.
std::string withoutMinusZero(char* text, char* end) {
    if (text != end && *text == '-' &&
        std::all_of(text + 1, end, [](char c) { return c == '0' || c == '.'; }))
        ++text;
    return std::string(text, end);
}

}  // namespace

std::string fixed(double value, int decimals) {
    // The whole number however large (the largest double has 309 digits),
    // made in place and then copied once; to_chars follows no locale.
    constexpr int kMostDecimals = 64;
    if (decimals <= kMostDecimals) {
        char text[2 + std::numeric_limits<double>::max_exponent10 + 1 + kMostDecimals];
        const auto result =
            std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
        return withoutMinusZero(text, result.ptr);
    }
    std::string text(
        2 + std::numeric_limits<double>::max_exponent10 + 1 + static_cast<std::size_t>(decimals),
        '\0');
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value,
                                      std::chars_format::fixed, decimals);
    return withoutMinusZero(text.data(), result.ptr);
}

std::string csvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::size_t displayWidth(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

}  // namespace polar
