// The command line's modes that need no window: each reads only the files it
// is given, prints results and one line per problem through a BatchOutput,
// and goes on with the next file, until its results can no longer be written.
#pragma once

#include <string_view>

#include "batch_output.h"
#include "command_line.h"

namespace polar {

inline constexpr int kAllWell = 0;
inline constexpr int kSomeFileFailed = 1;
inline constexpr int kUsageError = 2;

// Tells `output` the problem of `name` (a file, or a model of the glider
// list) and gives the status of a run that had one.
int failedWith(BatchOutput& output, std::string_view name, std::string_view reason);

// Runs `command` (any mode but the window), ends `output` and gives the exit
// status: kSomeFileFailed also when the results could not all be written.
// Table texts use `decimalSeparator`, as the window's table does.
int runBatch(const Command& command, BatchOutput& output, char decimalSeparator);

}  // namespace polar
