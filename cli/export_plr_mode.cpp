#include "export_plr_mode.h"

#include <filesystem>
#include <variant>

#include "batch_modes.h"
#include "core/file_access.h"
#include "core/stop_message.h"
#include "library/plr_file.h"
#include "library/polar_file.h"

namespace polar {

int runExportPlr(const std::vector<std::string>& files, BatchOutput& output) {
    // A file made but not named on the output is reported as the write error;
    // no further file is made.
    for (auto it = files.begin(); it != files.end() && output.ok(); ++it) {
        const std::string& file = *it;
        const auto read = readPolarFile(file, NumberLines::Checked);
        if (const auto* unread = std::get_if<PolarFileFailure>(&read)) {
            output.fileProblem(file, polarFileFailureText(*unread));
            continue;
        }
        const PolarRecord& record = std::get<PolarRecord>(read);
        const auto values = plrValuesOf(record);
        if (const auto* refused = std::get_if<PlrProblem>(&values)) {
            output.fileProblem(file, refused->reason);
            continue;
        }
        const std::filesystem::path path(file);
        const std::string name = path.stem().string() + ".plr";
        const std::filesystem::path folder =
            path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
        const std::string bytes = plrFileBytes(record.modelText, std::get<PlrValues>(values));
        // Named at once, while an interruption would still remove the file.
        const auto named = [&] {
            output.write((path.parent_path() / name).string() + "\n");
            output.flush();
        };
        if (const auto failure = createNewFile(folder, name, bytes, named))
            output.fileProblem(file, newFileFailureMessage(*failure, folder));
    }
    return output.anyFileFailed() ? kSomeFileFailed : kAllWell;
}

}  // namespace polar
