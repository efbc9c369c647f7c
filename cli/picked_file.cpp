#include "picked_file.h"

#include "core/picked_polar.h"
#include "core/stop_message.h"
#include "flight_options.h"

namespace polar {

std::variant<PickedFile, std::string> pickedFile(const std::string& file, ReadBuffer& buffer,
                                                 char decimalSeparator) {
    auto read = readAnyPolar(file, buffer);
    if (auto* unread = std::get_if<std::string>(&read)) return std::move(*unread);
    ReadPolar& polar = std::get<ReadPolar>(read);
    const FitOutcome picked = pickPolar(polar.record, decimalSeparator);
    if (const auto* stop = std::get_if<NoResult>(&picked)) return stopMessage(*stop);
    const FitResult& fit = std::get<FitResult>(picked);
    const double weight = polarWeight(polar.record);
    return PickedFile{std::move(polar.record), polar.limits,
                      FlownPolar{fit.polar, weight, fit.speeds}};
}

}  // namespace polar
