/*
 * Builds the bytes of a new polar file and refuses them unless they survive a round trip. The
 * bytes go through the checked nine-line reader, then the picked-polar checks, then the ".plr"
 * value checks. The first failure becomes a reason phrase.
 */
#include "new_polar_file.h"

#include "core/picked_polar.h"
#include "core/stop_message.h"
#include "plr_file.h"

namespace polar {
namespace {

// A stop's sentence as a phrase inside a longer line: "The sink rate ..."
// becomes "the sink rate ...".
std::string asPhrase(std::string sentence) {
    // Only a leading "The " is lowered; any other sentence is returned as it is.
    if (sentence.compare(0, 4, "The ") == 0) sentence[0] = 't';
    return sentence;
}

}  // namespace

std::variant<std::string, PolarFileRefusal> newPolarFileBytes(const PolarRecord& record) {
    std::string bytes = polarFileBytes(record);
    const auto read = parsePolarFile(bytes, NumberLines::Checked);
    if (const auto* failure = std::get_if<PolarFileFailure>(&read))
        return PolarFileRefusal{"it " + polarFileFailureText(*failure)};
    // The checks run on the record as read back, not on `record`, so they see exactly what a later
    // reader of the file would get.
    const PolarRecord& back = std::get<PolarRecord>(read);
    const auto checked = checkPickedPolar(back);
    if (const auto* stop = std::get_if<NoResult>(&checked))
        return PolarFileRefusal{asPhrase(stopMessage(*stop))};
    const auto values = plrValuesOf(back);
    if (const auto* problem = std::get_if<PlrProblem>(&values))
        return PolarFileRefusal{problem->reason};
    return bytes;
}

std::string refusedPolarFileMessage(const std::string& fileName, const PolarFileRefusal& refusal) {
    return fileName + " was not written, as the program would refuse it: " + refusal.reason;
}

}  // namespace polar
