#include "text_cells.h"

#include <algorithm>
#include <iterator>

#include "core/figure_text.h"
#include "core/number_text.h"

namespace polar {

std::string fixed(double value, int decimals) {
    // The pattern the window's fields use, so that a figure reads the same
    // in a table, a CSV file and the window: a half judged on the value's
    // 15 significant digits goes away from zero.
    return decimalText(value, decimals, '.');
}

std::string withSeparator(std::string text, char decimalSeparator) {
    std::replace(text.begin(), text.end(), '.', decimalSeparator);
    return text;
}

PolarFigureCells polarFigureCells(const PolarFigures& figures, char decimalSeparator,
                                  const std::string& missing) {
    const char sep = decimalSeparator;
    const auto speed = [sep](double kmh) {
        return speedTextOfKmh(kmh, kMetricUnits, sep, Detail::Polar);
    };
    PolarFigureCells cells{missing, missing, missing, missing};
    if (const auto& best = figures.bestGlide) {
        cells.glide = glideRatioText(best->value, sep, Detail::Polar);
        cells.glideSpeed = speed(best->speed);
    }
    if (const auto& least = figures.minSink) {
        cells.sink = verticalSpeedText(least->value, kMetricUnits, sep, Detail::Polar);
        cells.sinkSpeed = speed(least->speed);
    }
    return cells;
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

namespace {

struct Range {
    char32_t first;
    char32_t last;
};

// Marks that join the character before them, and signs of no width.
constexpr Range kNoWidth[] = {
    {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD}, {0x0610, 0x061A}, {0x064B, 0x065F},
    {0x0E31, 0x0E31}, {0x0E34, 0x0E3A}, {0x0E47, 0x0E4E}, {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF},
    {0x200B, 0x200F}, {0x202A, 0x202E}, {0x2060, 0x2064}, {0x20D0, 0x20FF}, {0x302A, 0x302D},
    {0x3099, 0x309A}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F}, {0xFEFF, 0xFEFF},
};

// East Asian wide and full-width characters, which a terminal gives two
// columns.
constexpr Range kDoubleWidth[] = {
    {0x1100, 0x115F},   {0x2E80, 0x303E},   {0x3041, 0x33FF},   {0x3400, 0x4DBF},
    {0x4E00, 0x9FFF},   {0xA000, 0xA4CF},   {0xA960, 0xA97F},   {0xAC00, 0xD7A3},
    {0xF900, 0xFAFF},   {0xFE10, 0xFE19},   {0xFE30, 0xFE6F},   {0xFF00, 0xFF60},
    {0xFFE0, 0xFFE6},   {0x1F300, 0x1F64F}, {0x1F900, 0x1F9FF}, {0x20000, 0x2FFFD},
    {0x30000, 0x3FFFD},
};

template <std::size_t N>
bool within(char32_t c, const Range (&ranges)[N]) {
    return std::any_of(std::begin(ranges), std::end(ranges),
                       [c](const Range& r) { return c >= r.first && c <= r.last; });
}

}  // namespace

std::size_t displayWidth(const std::string& text) {
    std::size_t width = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        std::size_t taken = 1;
        while (taken < length && i + taken < text.size() &&
               (static_cast<unsigned char>(text[i + taken]) & 0xC0) == 0x80) {
            c = (c << 6) | (static_cast<unsigned char>(text[i + taken]) & 0x3F);
            ++taken;
        }
        // A broken sequence counts a column for each byte taken.
        if (taken < length) {
            width += taken;
        } else if (!within(c, kNoWidth)) {
            width += within(c, kDoubleWidth) ? 2u : 1u;
        }
        i += taken;
    }
    return width;
}

}  // namespace polar
