#include "text_cells.h"

#include <algorithm>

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

std::size_t displayWidth(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

}  // namespace polar
