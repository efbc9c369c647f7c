// Creating a file that must not exist yet, whole or not at all.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "text_file.h"

namespace polar {

// Writes the bytes to a new file `name` in `directory`. The file appears
// complete or not at all, and an existing file of that name (or one made
// meanwhile) is never replaced: that gives the failure "exists already".
std::optional<FileFailure> createNewFile(const std::filesystem::path& directory,
                                         const std::string& name, std::string_view bytes);

}  // namespace polar
