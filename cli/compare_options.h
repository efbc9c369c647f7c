// The options of --compare: the reference (--against FILE or
// --against-glider NAME), --weight, and --tune with its --output.
#pragma once

#include <optional>
#include <string>

#include "command_line.h"

class QCommandLineParser;

namespace polar {

// Reads them into `command.compare` when its mode is Mode::Compare, and
// checks its files; the usage error when one is wrong, missing, or given
// without --compare.
std::optional<std::string> readCompareOptions(const QCommandLineParser& parser, Command& command);

// True when the file name ends in ".igc", case ignored: a flight log.
bool isFlightLogName(const std::string& file);

}  // namespace polar
