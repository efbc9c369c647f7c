// The command line's modes on the glider list: --gliders lists or checks
// its entries, --glider writes one entry's polar file.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "batch_output.h"
#include "command_line.h"

namespace polar {

// --gliders [TEXT] [--csv] [--check]: the entries that TEXT stands in (all
// without it), listed with their figures or, with --check, those that look
// wrong with the reasons. Gives the exit status.
int runGliders(const Command& command, BatchOutput& output);

// --glider NAME --output FILE.pol: the polar file of the entry whose model is
// NAME, never over an existing file. Gives the exit status.
int runGliderPolar(const Command& command, BatchOutput& output);

}  // namespace polar
