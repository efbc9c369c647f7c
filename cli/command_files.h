// The files a command reads and the files it writes, as named on its
// command line, and the one rule between them: an output is never one of
// the inputs, whatever names the two are given.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "command_line.h"

namespace polar {

struct CommandFiles {
    std::vector<std::string> inputs;   // polar, points, log and glider list files
    std::vector<std::string> outputs;  // the files the command replaces or makes
};

// The files named on the command line that `command` reads and writes. The
// files that --import and --export-plr name after their inputs are not among
// the outputs: they are only ever made new, never put over a file.
CommandFiles filesOf(const Command& command);

// Why the command must not run when one of its outputs is one of its inputs
// (the same file by device and inode: the same name, another path, a hard
// or symbolic link), naming both; nothing otherwise.
std::optional<std::string> outputAmongInputs(const Command& command);

}  // namespace polar
