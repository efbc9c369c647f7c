// The glider list: a CSV table of real aircraft with, for most of them, a
// sink polar as three coefficients, and their masses, wing area, class and
// yearly handicaps. The program ships the open list of gliders and reads it
// at run time.
//
// The table has a header line naming its columns; those read here are
// "Glider", "Model", "Manufacturer", "Competition Class", "Wingarea" (m²),
// "Empty Weight", "Reference Mass", "MTOW" (kg), "Min Speed" (km/h), "Polar
// Coeffs" and one column per year of handicaps ("2016", "2017", ...); the
// others are passed over. Fields follow RFC 4180: separated by commas,
// quoted with '"' where they hold a comma, a quote (doubled) or a line
// break; lines end in CR LF or LF.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "coefficient_forms.h"

namespace polar {

// One aircraft of the list. Texts are UTF-8 as the list holds them, numbers
// absent where the field is empty or no number.
struct GliderEntry {
    std::string name;   // "Glider": the type, shared by its variants
    std::string model;  // "Model": this variant's own name
    std::string maker;  // "Manufacturer"
    std::string competitionClass;
    std::optional<double> wingArea;       // m²
    std::optional<double> emptyMass;      // kg
    std::optional<double> referenceMass;  // kg, the mass the polar belongs to
    std::optional<double> mtow;           // kg
    std::optional<double> minSpeed;       // km/h
    std::optional<ListCoefficients> polar;
    std::string polarText;           // the "Polar Coeffs" field, trimmed, as written
    std::optional<double> handicap;  // of the latest year that gives one
};

// Why bytes or a file give no glider list.
struct GliderListProblem {
    std::string reason;
};

// The most of a glider list that is read: about forty times the open list.
inline constexpr std::size_t kGliderListLimit = 4 * 1024 * 1024;

// The entries of glider list bytes, in the list's order; a UTF-8 byte-order
// mark is skipped and blank lines are passed over. Refused when the header
// names no "Model" column or a quoted field never ends. A line with fewer
// fields than the header has the missing ones empty.
std::variant<std::vector<GliderEntry>, GliderListProblem> parseGliderList(std::string_view bytes);

// The list in the file at `path`, read up to kGliderListLimit bytes: a longer
// file is refused, as are one that cannot be read and one that is no list.
std::variant<std::vector<GliderEntry>, GliderListProblem> readGliderList(
    const std::filesystem::path& path);

// True when `text` stands in the entry's name, model or maker, with ASCII
// letters' case and blanks (spaces, tabs) ignored; an empty text is in every
// entry.
bool entryMatches(const GliderEntry& entry, std::string_view text);

// The glider list the program ships: share/glimra/gliderlist.csv beside the
// folder of the running program (the installed one under /usr/bin, or the
// build's copy for a program run from its build folder).
std::filesystem::path shippedGliderList();

// The entry whose model is `model`, ASCII letters' case ignored; else the
// entry of the type as recorders and pilots write it: case, blanks,
// hyphens, underscores, dots and brackets ignored ("JS-3-18m", "LS_4",
// "Std" for "Std."), then the first entry of the type's family (its
// "Glider" name: "Discus" for "Discus a"), then a model it is the start of
// ("Std Libel" for "Std. Libelle"); a span at its end ("18m", "(18m)")
// choosing among the entries; without a span, an entry without one of its
// own first; then the first in the list's order. Null when none fits. "JS3 15m" is still not
// "JS3 RES 15m", which it does not start.
const GliderEntry* findModel(const std::vector<GliderEntry>& entries, std::string_view model);

}  // namespace polar
