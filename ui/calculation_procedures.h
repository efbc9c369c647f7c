// The window's two calculations on its fields: Berechnung from the point
// fields, Berechnung1 from the coefficient fields. The numbers come from the
// core calculation; these procedures set the fields and write the files in
// the window's order and stop where the window stops.
#pragma once

#include <filesystem>
#include <optional>

#include "core/calculation.h"
#include "core/text_file.h"
#include "polar_state.h"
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
    bool listWritten = false;            // "pol.lst" now holds this run's polar
};

// Reads the points of Text1(1..3) and Text2(1..3), fits the polar and shows
// A, B, C in Text3(1..3); then writes "tabtext.dat" (shown in Text13),
// "pol.lst" and "ferlo_line.txt" (shown in Text9), in that order. When a
// file cannot be written, Text13 and Text9 are emptied if their files are
// that one or later, so no field shows an earlier polar's result.
RunResult Berechnung(WindowFields& fields, PolarState& state, const CalcContext& context);

// Tabulates the coefficients of Text3(1..3) with the state's load factor
// over 20 speeds; writes "tabtext.dat" (shown in Text13, emptied when it
// cannot be written) and "pol.lst".
RunResult Berechnung1(WindowFields& fields, PolarState& state, const CalcContext& context);

}  // namespace polar
