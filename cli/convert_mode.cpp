#include "convert_mode.h"

#include <filesystem>
#include <variant>

#include "batch_modes.h"
#include "core/file_access.h"
#include "core/stop_message.h"
#include "library/polar_document.h"

namespace polar {

int runConvert(const Command& command, BatchOutput& output) {
    const std::string& in = command.files[0];
    const std::string& out = command.files[1];
    const auto read = readPolarDocument(in);
    if (const auto* unread = std::get_if<std::string>(&read))
        return failedWith(output, in, *unread);
    const std::filesystem::path path(out);
    const std::string name = path.filename().string();
    // The command line has checked the name's ending.
    const PolarFormat format = polarFormatOfName(name).value_or(PolarFormat::Pol);
    const std::filesystem::path folder =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    // The file is named on the output as soon as it is made.
    const auto named = [&] {
        output.write(out + "\n");
        output.flush();
    };
    if (const auto failure = createNewFile(
            folder, name, polarDocumentBytes(std::get<PolarDocument>(read), format), named))
        return failedWith(output, in, newFileFailureMessage(*failure, folder));
    return kAllWell;
}

}  // namespace polar
