// Polar files of glide computers (".plr"), and the polar file made from one.
//
// A ".plr" file holds comment lines (first non-blank character "*"), blank
// lines, and one line of comma-separated numbers: mass (kg), maximum water
// ballast (litres), then speed (km/h) and sink rate (m/s, negative) three
// times, then the wing area (m²). Further numbers are ignored; a UTF-8
// byte-order mark at the start is skipped.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "polar_file.h"

namespace polar {

// The texts of a ".plr" polar as they stood in the file, blanks trimmed.
struct PlrPolar {
    std::string massText;
    std::string ballastText;
    std::string speedText[3];
    std::string sinkText[3];  // with their "-"
    std::string areaText;
};

// Why a ".plr" text gives no polar, in the user's words.
struct PlrProblem {
    std::string reason;
};

// The polar of a ".plr" text, or why it is none: a number missing, a field
// that is no number or one beyond the range of a double, a mass, speed or
// wing area not above 0, a sink rate not below 0, or speeds not all different.
std::variant<PlrPolar, PlrProblem> parsePlrFile(std::string_view bytes);

// The nine lines of the polar file made from a ".plr" polar named `modelName`:
// the speeds, the sinks without their "-", the mass and the area, each as
// the text that stood in the ".plr" file.
PolarRecord polarRecordOf(const PlrPolar& plr, const std::string& modelName);

// The bytes of a polar file: the nine lines, each followed by CR LF.
std::string polarFileBytes(const PolarRecord& record);

}  // namespace polar
