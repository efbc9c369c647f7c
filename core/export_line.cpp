#include "export_line.h"

#include <cmath>

#include "number_text.h"

namespace polar {

std::string exportRatioText(double glideRatio, char decimalSeparator) {
    return commaToDot(formatNumber(glideRatio, "##.#", decimalSeparator));
}

std::string exportSpeedText(double V1) { return trimBlanks(numberText(std::floor(V1))); }

std::string composeExportLine(const ExportTexts& texts, const std::string& ratioText,
                              const std::string& speedText) {
    return texts.model + "," + texts.A + "," + texts.B + "," + texts.C + "," + texts.weight + "," +
           texts.area + "," + ratioText + "@" + speedText;
}

}  // namespace polar
