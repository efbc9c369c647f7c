// The one-line polar record offered for a glide computer's polar list:
// model,A,B,C,weight,area,glide ratio at V1@V1.
#pragma once

#include <string>

namespace polar {

struct ExportTexts {
    std::string model;    // copied unchanged, commas included
    std::string A, B, C;  // the shown coefficient texts
    std::string weight;
    std::string area;
};

// The glide ratio by "##.#" with "." whatever the locale, e.g. '40.3', '38.', '.5'.
std::string exportRatioText(double glideRatio, char decimalSeparator);

// The whole speed, trimmed: 89.7 gives '89', -5.5 gives '-6'.
std::string exportSpeedText(double V1);

// The texts joined by commas, then the ratio and "@" and the speed. A CR or
// LF in any text becomes a blank: the record must stay one line.
std::string composeExportLine(const ExportTexts& texts, const std::string& ratioText,
                              const std::string& speedText);

}  // namespace polar
