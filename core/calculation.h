// The two calculations of the window: from the three points (Berechnung) and
// from the typed coefficients (Berechnung1). Both work on the field texts and
// the shared state and write their files into the given directory.
#pragma once

#include <filesystem>
#include <optional>

#include "polar_state.h"
#include "text_file.h"
#include "window_fields.h"

namespace polar {

inline constexpr const char* kTableFile = "tabtext.dat";
inline constexpr const char* kSpeedSinkListFile = "pol.lst";
inline constexpr const char* kExportLineFile = "ferlo_line.txt";

struct CalcContext {
    std::filesystem::path directory;  // where the files are written
    char decimalSeparator = '.';      // the locale's, for table texts
};

enum class RunEnd {
    Completed,
    NotRun,      // a required field is empty (or all coefficients are 0): nothing changed
    Unsolvable,  // equal speeds, or a zero or non-finite sink or ratio: stopped before results
    FileFailed,  // a file could not be written; the run stopped there
};

struct RunResult {
    RunEnd end = RunEnd::Completed;
    std::optional<FileFailure> failure;  // with FileFailed
};

// Fit through the point fields, show A, B, C, write "tabtext.dat" (shown in
// Text13), "pol.lst" and "ferlo_line.txt" (shown in Text9).
RunResult Berechnung(WindowFields& fields, PolarState& state, const CalcContext& context);

// Tabulate the coefficient fields with the state's load factor over 20
// speeds; write "tabtext.dat" (shown in Text13) and "pol.lst".
RunResult Berechnung1(WindowFields& fields, PolarState& state, const CalcContext& context);

// The load factor sqrt(new / old) for a new wing loading; nothing when either
// loading is not above 0 or the factor is not a positive finite number.
std::optional<double> wingLoadFactor(double oldLoading, double newLoading);

}  // namespace polar
