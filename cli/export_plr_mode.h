// --export-plr: a glide computer's polar file (".plr") beside each polar file.
#pragma once

#include <string>
#include <vector>

#include "batch_output.h"

namespace polar {

// Writes NAME.plr beside each NAME.pol, never over an existing file, and
// prints its path; gives the exit status, 1 when a file failed.
int runExportPlr(const std::vector<std::string>& files, BatchOutput& output);

}  // namespace polar
