// A polar with everything the polar files of the program and of glide
// computers say about it, read from any of their formats by its content and
// written in the format a file name asks for.
//
//   .pol  the program's nine lines (polar_file.h)
//   .plr  glide computers' comment lines and one line of numbers (plr_file.h)
//   .xcp  a plane profile of Key="value" lines (xcp_file.h)
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "plr_file.h"
#include "polar_file.h"

namespace polar {

struct PolarDocument {
    std::string name;  // the model's name
    // The numbers as texts of one number each: mass (kg), maximum water
    // ballast (litres; empty when unknown), three speeds (km/h) with their
    // sinks (m/s, negative), wing area (m²) and maximum speed (m/s; empty
    // when unknown).
    PlrPolar polar;
    std::string dryMass;   // kg; empty when unknown
    std::string handicap;  // empty when unknown
};

enum class PolarFormat { Pol, Plr, Xcp };

// The format a file name ends in (".pol", ".plr", ".xcp", any case), or none.
std::optional<PolarFormat> polarFormatOfName(std::string_view fileName);

// The format that bytes are written in: a plane profile when a line starts
// with "PolarInformation=" or the first line that is not blank is
// Key="... (a key of ASCII letters and digits); glide computers' when that
// line starts with "*" or holds seven commas or more; else the program's.
PolarFormat polarFormatOfBytes(std::string_view bytes);

// The polar that bytes of any format give, or why none: the reason follows
// the file's name. `fileStem` names a ".plr" polar whose comments do not.
// Bytes that are the program's nine lines, their numbers where they belong,
// are the program's whatever the name looks like (a model named "* Racer",
// or one that reads as a line of a ".plr" file's numbers), as readAnyPolar
// reads them.
std::variant<PolarDocument, std::string> polarDocumentOf(std::string_view bytes,
                                                         std::string_view fileStem);

// The polar file at `path`, whatever its format, read up to kPolarFileLimit
// bytes, or why none.
std::variant<PolarDocument, std::string> readPolarDocument(const std::filesystem::path& path);

// The nine lines of the program's polar file of a document.
PolarRecord polarRecordOf(const PolarDocument& document);

// What a polar file knows of the glider's limits; nothing where it says
// nothing.
struct PolarLimits {
    // Litres. A maximum of 0 counts as unknown: files written without
    // knowing it (the program's own .plr files among them) say 0.
    std::optional<double> maxBallast;
    std::optional<double> maxSpeed;  // m/s, the never-exceed speed
    std::optional<double> maxMass;   // kg: the dry mass plus the maximum ballast
};

PolarLimits polarLimitsOf(const PolarDocument& document);

// What flying a polar with `ballast` litres of water (none: no option) at an
// all-up mass of `mass` kg goes beyond: "warning: 150 l of water ballast is
// above the maximum of 100 l", "warning: 650 kg is above the maximum mass of
// 600 kg (dry mass and maximum ballast)".
std::vector<std::string> limitWarnings(const PolarLimits& limits, std::optional<double> ballast,
                                       double mass);

// A polar as the command line reads it.
struct ReadPolar {
    PolarRecord record;
    PolarLimits limits;
};

// The polar file at `path` as the command line reads it: a polar file as
// readPolarFile reads it (NumberLines::Checked; it knows no limits), and one
// that it finds no polar file, read whole, as a ".plr" file or a plane
// profile when its content is one. Or why there is none.
std::variant<ReadPolar, std::string> readAnyPolar(const std::filesystem::path& path,
                                                  ReadBuffer& buffer);

// The bytes of a document in `format`, each line ending in CR LF: a ".pol"
// file; a ".plr" file with "* " and the name (control characters blanks,
// commas semicolons) and the line of numbers, a ballast of 0 when it is
// unknown and the maximum speed where it is known; a plane profile with each
// key whose value is known. The numbers are written as the document holds
// them, sinks with their "-" in ".plr" and profiles, without in ".pol".
std::string polarDocumentBytes(const PolarDocument& document, PolarFormat format);

}  // namespace polar
