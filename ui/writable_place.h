// Where the window works when the folder meant for it cannot be written: an
// installed example opened from the file manager, a polar on a read-only
// stick or in a shared folder of someone else's. The window writes its
// result files where it works, so there it would show nothing; instead it
// works in the user's own folder "Glimra" (start_folder.h) with a copy of the
// polar opened, and says so once.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "window_place.h"

namespace polar {

struct WorkPlace {
    std::filesystem::path folder;                    // empty: no folder to work in
    std::optional<std::filesystem::path> polarFile;  // its name in `folder`, to pick
    std::string message;  // UTF-8: where it works and why; empty when as meant
};

// `where` as it is when the user may write in its folder. Otherwise the
// documents' "Glimra" folder (ownFolder: made with the examples when it is
// not there), else the first usable of `fallbacks`, each with a copy of the
// polar to pick (copyPolarInto), and a message naming the folder it could
// not write, why, and where it works. With no folder at all, the folder is
// empty and the message says why.
WorkPlace writablePlace(const WindowPlace& where, const std::filesystem::path& documents,
                        const std::filesystem::path& examples,
                        const std::vector<std::filesystem::path>& fallbacks);

// Copies the polar file `source` into `folder`, never over another file: a
// file there with the same bytes is taken as the copy; a different one keeps
// its name, and the copy is called "NAME (2).pol", "NAME (3).pol", ... after
// the first name that is free or holds the same bytes. Gives the name in
// `folder`, or why the copy cannot be made.
struct CopyFailure {
    std::string reason;         // the system's words, or the program's
    bool sourceUnread = false;  // the polar itself could not be read
};
std::variant<std::filesystem::path, CopyFailure> copyPolarInto(const std::filesystem::path& source,
                                                               const std::filesystem::path& folder);

// True when `folder`/`name` holds exactly `bytes`.
bool holdsPolarBytes(const std::filesystem::path& folder, const std::string& name,
                     const std::string& bytes);

// The same for the polar file bytes `bytes` under the name `name`.
std::variant<std::filesystem::path, CopyFailure> placePolarBytes(
    const std::string& name, const std::string& bytes, const std::filesystem::path& folder);

}  // namespace polar
