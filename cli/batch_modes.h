// The command line's modes that need no window: each reads only the files it
// is given, prints results and one line per problem through a BatchOutput,
// and goes on with the next file, until its results can no longer be written.
#pragma once

#include "batch_output.h"
#include "command_line.h"

namespace polar {

inline constexpr int kAllWell = 0;
inline constexpr int kSomeFileFailed = 1;
inline constexpr int kUsageError = 2;

// Runs `command` (any mode but the window), ends `output` and gives the exit
// status: kSomeFileFailed also when the results could not all be written.
// Table texts use `decimalSeparator`, as the window's table does.
int runBatch(const Command& command, BatchOutput& output, char decimalSeparator);

}  // namespace polar
