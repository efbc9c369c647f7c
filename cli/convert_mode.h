// --convert IN OUT: a polar file of any format written in the format that
// OUT's name ends in.
#pragma once

#include "batch_output.h"
#include "command_line.h"

namespace polar {

// Reads the polar IN (.pol, .plr or .xcp, told by its content) and writes it
// to the new file OUT (.pol, .plr or .xcp by its name), never over an
// existing file; prints OUT. Gives the exit status, 1 when it failed.
int runConvert(const Command& command, BatchOutput& output);

}  // namespace polar
