/*
 * Builds the parts of the export record: the ratio with "." whatever the separator, the V1 speed
 * floored to a whole number and trimmed, and the texts joined by commas with any line breaks
 * blanked.
 */
#include "export_line.h"

#include <algorithm>
#include <cmath>

#include "number_text.h"

namespace polar {

std::string exportRatioText(double glideRatio, char decimalSeparator) {
    // commaToDot turns a comma-separator result such as '40,3' into '40.3'.
    return commaToDot(formatNumber(glideRatio, "##.#", decimalSeparator));
}

std::string exportSpeedText(double V1) { return trimBlanks(numberText(std::floor(V1))); }

std::string composeExportLine(const ExportTexts& texts, const std::string& ratioText,
                              const std::string& speedText) {
    std::string line = texts.model + "," + texts.A + "," + texts.B + "," + texts.C + "," +
                       texts.weight + "," + texts.area + "," + ratioText + "@" + speedText;
    std::replace_if(
        line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return line;
}

}  // namespace polar
