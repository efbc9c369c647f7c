// The folder the window works in. Started from the desktop menu (under the
// name "glimra-home", with no argument) it is the folder "Glimra" in the
// user's documents, made on the first start with the example polars in it.
#pragma once

#include <filesystem>
#include <string_view>

namespace polar {

inline constexpr std::string_view kMenuProgramName = "glimra-home";
inline constexpr const char* kMenuFolderName = "Glimra";

// The working folder for a program started as `programPath` (its argv[0]).
// With arguments, or under any other name, it is the current folder ".".
// Otherwise it is `documents`/Glimra: when missing, it is made (`documents`
// too) and every file of `examples` is copied in; when present, nothing in
// it changes. Without a documents folder, without `examples` (before the
// folder exists), or should the folder not be made, the current folder is used.
std::filesystem::path startFolder(std::string_view programPath, bool hasArguments,
                                  const std::filesystem::path& documents,
                                  const std::filesystem::path& examples);

// The user's documents folder; empty when the desktop names none.
std::filesystem::path documentsFolder();

// Where an installed program finds its examples: <prefix>/share/glimra/examples
// beside <prefix>/bin, found from the running executable.
std::filesystem::path installedExamplesFolder();

}  // namespace polar
