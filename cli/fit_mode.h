// --fit: the least-squares polar of each points file, printed; with
// --output also written as a new polar file.
#pragma once

#include "batch_output.h"
#include "command_line.h"

namespace polar {

// Runs a Mode::Fit command and gives the exit status: 2 for a weight, area,
// name or output file that cannot be written, 1 when a file gave no fit or
// no polar file, 0 otherwise. Warnings (every sink negative, a minimum sink
// outside the measured speeds) are messages too but fail nothing.
int runFit(const Command& command, BatchOutput& output, char decimalSeparator);

}  // namespace polar
