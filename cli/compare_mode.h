// --compare: a polar (a polar file, a points file or flight logs) held
// against a reference at one mass, with --tune the drag scalars of a
// simulator's model worked out and with --output written into a new .cfg.
#pragma once

#include "batch_output.h"
#include "command_line.h"

namespace polar {

// Runs a Mode::Compare command and gives the exit status: 2 for a --weight
// that is no mass, 1 when a side gives no polar, the .cfg cannot be read or
// the new one written, 0 otherwise.
int runCompare(const Command& command, BatchOutput& output, char decimalSeparator);

}  // namespace polar
