/*
 * Reads one polar file of any format and picks its polar. The first failure, in reading or in
 * picking, is told through BatchOutput::fileProblem and gives nothing; otherwise the result is the
 * record, its limits and the picked polar at the record's weight.
 */
#include "picked_file.h"

#include "core/picked_polar.h"
#include "core/stop_message.h"
#include "flight_options.h"

namespace polar {

std::optional<PickedFile> pickedFile(const std::string& file, ReadBuffer& buffer,
                                     char decimalSeparator, BatchOutput& output) {
    auto read = readAnyPolar(file, buffer);
    if (const auto* unread = std::get_if<std::string>(&read)) {
        output.fileProblem(file, *unread);
        return std::nullopt;
    }
    ReadPolar& polar = std::get<ReadPolar>(read);
    const FitOutcome picked = pickPolar(polar.record, decimalSeparator);
    if (const auto* stop = std::get_if<NoResult>(&picked)) {
        output.fileProblem(file, stopMessage(*stop));
        return std::nullopt;
    }
    const FitResult& fit = std::get<FitResult>(picked);
    // The weight is read before the record is moved into the result below.
    const double weight = polarWeight(polar.record);
    return PickedFile{std::move(polar.record), polar.limits,
                      FlownPolar{fit.polar, weight, fit.speeds}};
}

}  // namespace polar
