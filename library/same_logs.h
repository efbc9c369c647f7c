// Which of the flight logs named are one log named again: the same file
// (device and inode, whatever the name, links included) or the same bytes
// (a copy). A log counted twice would count its glides twice and narrow
// the bands as if it were more evidence.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace polar {

// Of each file in `files`, the index of the earlier file it repeats, or
// nothing for the first of its kind (and for one that cannot be read: its
// reader says why). Sizes are compared first and only files of a size
// shared are read and hashed, so the cost stays linear in the logs.
std::vector<std::optional<std::size_t>> repeatedLogs(const std::vector<std::string>& files);

}  // namespace polar
