/*
 * Turns the window's arguments into a folder to work in and an optional polar file to pick there,
 * or a message saying why that is not possible, and checks the environment for a display the
 * toolkit can open. Only the first argument is looked at.
 */
#include "window_place.h"

#include <cstdlib>
#include <string_view>

#include "library/catalogue.h"
#include "library/polar_file.h"

namespace polar {
namespace {

// A variable set to the empty string counts as unset.
bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

}  // namespace

std::variant<WindowPlace, std::string> windowPlace(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return WindowPlace{".", std::nullopt};
    const std::filesystem::path path(arguments.front());
    std::error_code error;
    // This form does not throw. A status that cannot be read counts as not existing, so it is
    // reported as missing.
    const auto status = std::filesystem::status(path, error);
    if (std::filesystem::is_directory(status)) return WindowPlace{path, std::nullopt};
    if (!std::filesystem::exists(status)) return "'" + arguments.front() + "' does not exist";
    const std::string name = path.filename().string();
    if (!isPolarFileName(name)) return "'" + arguments.front() + "' is not a folder or a .pol file";
    // The list holds regular files only: anything else could never be picked.
    if (!std::filesystem::is_regular_file(status))
        return "'" + arguments.front() + "' " +
               polarFileFailureText({PolarFileProblem::NotRegular, {}});
    // A bare "a.pol" has no parent and works in "."; "dir/a.pol" gives folder "dir" and picks
    // "a.pol".
    return WindowPlace{path.has_parent_path() ? path.parent_path() : ".", path.filename()};
}

bool displayAvailable() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const std::string_view chosen = platform == nullptr ? "" : platform;
    // An rfind at position 0 is a prefix test, so "wayland-egl" counts as Wayland.
    if (chosen.rfind("xcb", 0) == 0) return isSet("DISPLAY");
    if (chosen.rfind("wayland", 0) == 0) return isSet("WAYLAND_DISPLAY");
    // Any other platform (offscreen, vnc, ...) brings its own.
    if (!chosen.empty()) return true;
    // With no platform chosen, either display will do.
    return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
}

}  // namespace polar
