// Polar files of glide computers (".plr"): the polar file made from one, and
// one made from a polar file.
//
// A ".plr" file holds comment lines (first non-blank character "*"), blank
// lines, and one line of comma-separated numbers: mass (kg), maximum water
// ballast (litres), then speed (km/h) and sink rate (m/s, negative) three
// times, then the wing area (m²). Further numbers are ignored; a UTF-8
// byte-order mark at the start is skipped.
#pragma once

#include <array>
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
    // The model name of a file as plrFileBytes writes it: its first line is
    // "* " and the name (no comma in it, not only blanks), and the line of
    // numbers comes right after it. Empty for any other file, whose comments
    // may say anything.
    std::string modelName;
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
// the speeds, the sinks without their "-", the mass and the area, each the
// shortest text that reads back as the value the ".plr" file gave ("3.3e2"
// and "330.0" become "330").
PolarRecord polarRecordOf(const PlrPolar& plr, const std::string& modelName);

// The bytes of a polar file: the nine lines, each followed by CR LF.
std::string polarFileBytes(const PolarRecord& record);

// The nine numbers of a polar as a ".plr" file holds them.
struct PlrValues {
    double mass = 0;                 // kg
    std::array<double, 3> speeds{};  // km/h
    std::array<double, 3> sinks{};   // m/s, positive down
    double area = 0;                 // m²
};

// The numbers of a polar file's record, each read as the window reads a
// point field: the number at the start of the text, with "." or "," as the
// decimal point. Refused (naming the line, e.g. "W2 is not a number above
// 0") unless every number is a positive normal double and the three speeds
// differ, which is what the reader above and glide computers take.
std::variant<PlrValues, PlrProblem> plrValuesOf(const PolarRecord& record);

// The bytes of a ".plr" file, each line ending in CR LF: "* " and the model
// name, with control characters turned into blanks and commas into
// semicolons so that it stays one comment line, then
// "mass,0,V1,-W1,V2,-W2,V3,-W3,area" (no water ballast), every number in
// the shortest form that reads back as the same double.
std::string plrFileBytes(std::string_view modelName, const PlrValues& values);

}  // namespace polar
