// --export-abc: each polar's coefficients as LX and SeeYou polar pages take
// them, and with --csv also in the glider list's form.
#pragma once

#include "batch_output.h"
#include "command_line.h"

namespace polar {

// Prints "NAME: a, b, c" per polar file (two decimals, sink in m/s, speed in
// units of 100 km/h), or with --csv one row each under the header
// name,a,b,c,list_coefficients; gives the exit status, 1 when a file failed.
int runExportAbc(const Command& command, BatchOutput& output);

}  // namespace polar
