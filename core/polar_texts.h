// The nine texts of a polar, in the order a polar file holds them.
#pragma once

#include <string>

namespace polar {

// Kept exactly as read or typed: nothing trimmed, nothing converted.
struct PolarTexts {
    std::string modelText;
    std::string v1Text, v2Text, v3Text;  // km/h
    std::string w1Text, w2Text, w3Text;  // m/s, sink counted positive
    std::string weightText;              // kg
    std::string areaText;                // m²
};

}  // namespace polar
