#include "start_folder.h"

#include <string>
#include <system_error>

#include <QFile>
#include <QStandardPaths>

namespace polar {
namespace {

namespace fs = std::filesystem;

// Fills a new folder beside the final one and then gives it the final name,
// so an interrupted first start leaves no half-filled folder behind.
bool makeMenuFolder(const fs::path& folder, const fs::path& examples) {
    std::error_code error;
    fs::create_directories(folder.parent_path(), error);
    if (error) return false;
    const fs::path building = folder.parent_path() / ("." + folder.filename().string() + ".new");
    fs::remove_all(building, error);
    if (!fs::create_directory(building, error)) return false;
    for (fs::directory_iterator it(examples, error), end; !error && it != end;
         it.increment(error)) {
        std::error_code fileError;
        if (!it->is_regular_file(fileError)) continue;
        fs::copy_file(it->path(), building / it->path().filename(), fileError);
    }
    fs::rename(building, folder, error);
    if (error) fs::remove_all(building, error);
    return fs::is_directory(folder, error);
}

}  // namespace

fs::path startFolder(std::string_view programPath, bool hasArguments, const fs::path& documents,
                     const fs::path& examples) {
    const fs::path current(".");
    if (hasArguments || fs::path(programPath).filename() != kMenuProgramName) return current;
    if (documents.empty()) return current;
    const fs::path folder = documents / kMenuFolderName;
    std::error_code error;
    if (fs::is_directory(folder, error)) return folder;
    if (fs::exists(folder, error)) return current;  // a file of that name: leave it alone
    // Without its examples (a program not installed) the folder would stay empty for good.
    if (!fs::is_directory(examples, error)) return current;
    return makeMenuFolder(folder, examples) ? folder : current;
}

fs::path documentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty()) return {};
    return fs::path(QFile::encodeName(documents).toStdString());
}

fs::path installedExamplesFolder() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error) return {};
    return program.parent_path().parent_path() / "share" / "glimra" / "examples";
}

}  // namespace polar
