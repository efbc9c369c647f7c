#include "export_plr_mode.h"

#include <filesystem>
#include <variant>

#include "batch_modes.h"
#include "core/file_access.h"
#include "library/plr_file.h"
#include "library/polar_file.h"

namespace polar {

int runExportPlr(const std::vector<std::string>& files, std::ostream& out, std::ostream& err) {
    bool failed = false;
    auto problem = [&](const std::string& file, const std::string& reason) {
        err << "glimra: " << file << ": " << reason << "\n";
        failed = true;
    };
    for (const std::string& file : files) {
        const auto read = readPolarFile(file);
        if (const auto* unread = std::get_if<PolarFileProblem>(&read)) {
            problem(file, polarFileProblemText(*unread));
            continue;
        }
        const PolarRecord& record = std::get<PolarRecord>(read);
        const auto values = plrValuesOf(record);
        if (const auto* refused = std::get_if<PlrProblem>(&values)) {
            problem(file, refused->reason);
            continue;
        }
        const std::filesystem::path path(file);
        const std::string name = path.stem().string() + ".plr";
        const std::filesystem::path folder =
            path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
        const std::string bytes = plrFileBytes(record.modelText, std::get<PlrValues>(values));
        if (const auto failure = createNewFile(folder, name, bytes)) {
            problem(file, failure->fileName + " " + failure->reason);
            continue;
        }
        out << (path.parent_path() / name).string() << "\n" << std::flush;
    }
    return failed ? kSomeFileFailed : kAllWell;
}

}  // namespace polar
