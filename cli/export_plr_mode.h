// --export-plr: a glide computer's polar file (".plr") beside each polar file.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace polar {

// Writes NAME.plr beside each NAME.pol, never over an existing file, and
// prints its path; gives the exit status, 1 when a file failed.
int runExportPlr(const std::vector<std::string>& files, std::ostream& out, std::ostream& err);

}  // namespace polar
