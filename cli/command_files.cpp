/*
 * Sorts the files a parsed command names into those it reads and those it writes, and refuses a
 * command whose outputs include one of its inputs. Two names are judged to be the same file by
 * isSameFile, not by comparing the names.
 */
#include "command_files.h"

#include "core/file_access.h"

namespace polar {

CommandFiles filesOf(const Command& command) {
    CommandFiles files;
    files.inputs = command.files;
    // With --convert IN OUT, the second file is the one written, so it moves from the inputs to
    // the outputs.
    if (command.mode == Mode::Convert && files.inputs.size() == 2) {
        files.outputs.push_back(files.inputs.back());
        files.inputs.pop_back();
    }
    if (!command.gliderList.empty()) files.inputs.push_back(command.gliderList);
    // A ring printed with --csv makes no file.
    if (!command.picture.empty() && !(command.mode == Mode::SpeedRing && command.csv))
        files.outputs.push_back(command.picture);
    if (command.fitOutput) files.outputs.push_back(command.fitOutput->file);
    if (!command.gliderOutput.empty()) files.outputs.push_back(command.gliderOutput);
    if (!command.compare.against.empty()) files.inputs.push_back(command.compare.against);
    if (!command.compare.tune.empty()) files.inputs.push_back(command.compare.tune);
    if (!command.compare.output.empty()) files.outputs.push_back(command.compare.output);
    return files;
}

std::optional<std::string> outputAmongInputs(const Command& command) {
    const CommandFiles files = filesOf(command);
    // The first clash found is the one named: outputs are tried in the order gathered, and each
    // against the inputs in theirs.
    for (const std::string& output : files.outputs)
        for (const std::string& input : files.inputs)
            if (isSameFile(output, input))
                return "the output '" + output + "' is the input '" + input +
                       "': nothing was written";
    return std::nullopt;
}

}  // namespace polar
