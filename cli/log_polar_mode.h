// --log-polar: the polar of the straight glides found in flight logs, all
// the logs' glides in one fit; printed, and with --output also written as
// a new polar file.
#pragma once

#include "batch_output.h"
#include "command_line.h"

namespace polar {

// Runs a Mode::LogPolar command and gives the exit status: 2 for a weight,
// area, name or output file that cannot be written, 1 when a log could not
// be read or the glides gave no polar or no polar file, 0 otherwise. A log's
// malformed fixes and a minimum sink outside the glides' speeds are noted
// but fail nothing.
int runLogPolar(const Command& command, BatchOutput& output, char decimalSeparator);

}  // namespace polar
