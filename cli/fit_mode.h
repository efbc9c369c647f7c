// --fit: the least-squares polar of each points file, printed; with
// --output also written as a new polar file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "batch_output.h"
#include "command_line.h"
#include "core/file_access.h"
#include "library/polar_file.h"

namespace polar {

// What a polar file written from a fit gets besides the points, checked
// before any file is read.
struct PolarFileTexts {
    std::filesystem::path folder;
    std::string fileName;
    std::string name;    // Latin-1 where it fits, one line
    std::string weight;  // shortestNumberText
    std::string area;    // shortestNumberText
};

// The texts of --output, --name, --weight and --area, or what is wrong with them.
std::variant<PolarFileTexts, std::string> polarFileTexts(const FitOutput& output);

// The texts of the polar file `command` asks for with --output, into
// `texts` (left empty when it asks for none); false, after saying why,
// when they cannot make a polar file.
bool askedPolarFile(const Command& command, BatchOutput& output,
                    std::optional<PolarFileTexts>& texts);

// Writes `record` as a new polar file named and placed as `output` says,
// never over another file; `named` is called once it is there. Why not,
// when it was not written.
std::optional<std::string> writeNewPolarFile(const PolarRecord& record,
                                             const PolarFileTexts& output,
                                             const NewFileMade& named = {});

// Runs a Mode::Fit command and gives the exit status: 2 for a weight, area,
// name or output file that cannot be written, 1 when a file gave no fit or
// no polar file, 0 otherwise. Warnings (every sink negative, a minimum sink
// outside the measured speeds) are messages too but fail nothing.
int runFit(const Command& command, BatchOutput& output, char decimalSeparator);

}  // namespace polar
