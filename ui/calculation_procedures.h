// The window's two calculations on its fields: Berechnung shows a result
// from the three points, Berechnung1 one from the coefficients. The numbers,
// file bytes and stops come from the core calculation; these procedures only
// set the fields and write the files in the window's order, and stop where
// the window stops.
#pragma once

#include <filesystem>
#include <optional>

#include "core/calculation.h"
#include "core/picked_polar.h"
#include "core/text_file.h"
#include "window_fields.h"

namespace polar {

struct CalcContext {
    std::filesystem::path directory;  // where the files are written
    char decimalSeparator = '.';      // the locale's, for table texts
};

enum class RunEnd {
    Completed,
    NotRun,      // a required field is empty (or all coefficients are 0): nothing changed
    Unsolvable,  // equal speeds, or a zero or non-finite sink or ratio: no field or file changed
    FileFailed,  // a file could not be written; the run stopped there
};

struct RunResult {
    RunEnd end = RunEnd::Completed;
    std::optional<FileFailure> failure;  // with FileFailed
    std::optional<NoResult> stop;        // with Unsolvable: why, for the user
    // The polar that "pol.lst" now holds, before any load factor; nothing
    // when this run did not write the list.
    std::optional<PolarCoefficients> listedPolar;
};

// The nine texts of the polar in the fields: model, points, weight, area.
PolarTexts polarTextsOf(const WindowFields& fields);

// Fills the model, point, weight and area fields with the nine texts of a
// picked polar as read, and both wing-loading fields with its own wing
// loading, which the caller has found a number (pickPolar did not stop).
void showPickedPolar(WindowFields& fields, const PolarTexts& polar);

// Shows a calculation from the points of the fields (calculateFromPoints or
// pickPolar): the point fields and Text12 get their commas replaced, Text3(1..3)
// the shown coefficients; then "tabtext.dat" (shown in Text13), "pol.lst" and
// "ferlo_line.txt" (shown in Text9) are written, in that order. When a file
// cannot be written, Text13 and Text9 are emptied if their files are that one
// or later, so no field shows an earlier polar's result. A stop changes nothing.
RunResult Berechnung(WindowFields& fields, const FitOutcome& outcome, const CalcContext& context);

// Shows a calculation from the coefficient fields (calculateFromCoefficients):
// Text3(1..3) get their commas replaced; "tabtext.dat" is written (shown in
// Text13, emptied when it cannot be written), the commas of Text2(1..3) are
// replaced, and "pol.lst" is written. A stop changes nothing.
RunResult Berechnung1(WindowFields& fields, const EntryOutcome& outcome,
                      const CalcContext& context);

}  // namespace polar
