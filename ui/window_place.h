// Where the window works: the folder named on the command line, the folder
// of a polar file named there (that polar then picked), or the current one.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace polar {

struct WindowPlace {
    std::filesystem::path folder;                    // the window works here
    std::optional<std::filesystem::path> polarFile;  // its name in `folder`, to pick
};

// The place for the window's arguments (none, a folder, or a ".pol" file),
// or why the arguments name none.
std::variant<WindowPlace, std::string> windowPlace(const std::vector<std::string>& arguments);

// True when the toolkit has a display to open: an X or Wayland display named
// in the environment, or a platform chosen that needs none (offscreen).
bool displayAvailable();

}  // namespace polar
