// The command line's modes that need no window: each reads only the files it
// is given, prints results on `out` and one line per problem on `err`, and
// goes on with the next file.
#pragma once

#include <ostream>
#include <string>

#include "command_line.h"
#include "library/polar_file.h"

namespace polar {

inline constexpr int kAllWell = 0;
inline constexpr int kSomeFileFailed = 1;
inline constexpr int kUsageError = 2;

// Runs `command` (any mode but the window) and gives the exit status.
// Table texts use `decimalSeparator`, as the window's table does.
int runBatch(const Command& command, std::ostream& out, std::ostream& err, char decimalSeparator);

// Why a polar file could not be read, as it follows the file's name:
// "is incomplete: 9 lines expected".
std::string polarFileProblemText(PolarFileProblem problem);

}  // namespace polar
