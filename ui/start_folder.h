// The folder the window works in. Started from the desktop menu (under the
// name "glimra-home", with no argument) it is the folder "Glimra" in the
// user's documents, made on the first start with the example polars in it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace polar {

inline constexpr std::string_view kMenuProgramName = "glimra-home";
inline constexpr const char* kMenuFolderName = "Glimra";

struct StartFolder {
    std::filesystem::path folder;  // where the window works; empty: nowhere it may
    std::string message;  // UTF-8: why it is not the folder meant, and where instead; or empty
};

// The working folder for a program started without arguments as
// `programPath` (its argv[0]). Under any name but the menu's it is the current
// folder "." and nothing is said.
//
// Under the menu's name it is `documents`/Glimra. When nothing is there it is
// made (`documents` too) and every regular file of `examples` is copied in,
// each written whole, synced and checked; the folder gets its name only once
// all are in, so a failure leaves nothing behind and the next start tries
// again. What is there already is used as it is, when it is a folder the user
// may write in; nothing in it changes, and nothing the program did not make
// is ever removed or replaced.
//
// When that folder cannot be used (no `documents`, something else under its
// name, a folder that cannot be written, no `examples` for a first start, a
// failed first start), the message says why, and the folder is the first of
// `fallbacks` that is an absolute folder the user may write in, other than
// "/"; the message names it too. With none, the folder is empty.
StartFolder startFolder(std::string_view programPath, const std::filesystem::path& documents,
                        const std::filesystem::path& examples,
                        const std::vector<std::filesystem::path>& fallbacks);

// Said when no folder is left to work in.
inline constexpr const char* kNoFolderLeft =
    "It has no other folder to work in: it never works in '/' nor in a folder it cannot write "
    "to.";

// Why the user may not write in `folder`, in the system's words ("Permission
// denied", "Read-only file system"); nothing when the user may.
std::optional<std::string> whyNotWritable(const std::filesystem::path& folder);

// The folder "Glimra" in `documents`, when it is a folder the user may write
// in; made with the examples when nothing is there yet, as described for
// startFolder. Otherwise why it cannot be used, a phrase ("'...' is not a
// folder").
std::variant<std::filesystem::path, std::string> ownFolder(const std::filesystem::path& documents,
                                                           const std::filesystem::path& examples);

// The first of `fallbacks` that is an absolute folder the user may write in,
// other than "/"; empty when none is.
std::filesystem::path usableFallback(const std::vector<std::filesystem::path>& fallbacks);

// The user's home folder: $HOME when it names an absolute folder other than
// "/"; empty when it does not.
std::filesystem::path homeFolder();

// The user's documents folder as the desktop names it: XDG_DOCUMENTS_DIR from
// the user's "user-dirs.dirs" (in $XDG_CONFIG_HOME, else ~/.config), else
// from the environment, when it is absolute ("$HOME/..." counts); else
// ~/Documents. Empty without a home folder.
std::filesystem::path documentsFolder();

// Where an installed program finds its examples: <prefix>/share/glimra/examples
// beside <prefix>/bin, found from the running executable.
std::filesystem::path installedExamplesFolder();

}  // namespace polar
