// The reader of flight logs: any bytes give a log or a reason; a log holds
// at least one fix, with times that never fall and finite figures in range.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "library/igc_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto parsed = polar::parseIgcFile(bytes);
    if (const auto* problem = std::get_if<polar::IgcProblem>(&parsed)) {
        if (problem->reason.empty()) std::abort();
        return 0;
    }
    const polar::IgcLog& log = std::get<polar::IgcLog>(parsed);
    if (log.fixes.empty()) std::abort();
    double previous = log.fixes.front().time;
    for (const polar::IgcFix& fix : log.fixes) {
        if (!(fix.time >= previous) || !std::isfinite(fix.altitude)) std::abort();
        if (!(std::fabs(fix.latitude) <= 90) || !(std::fabs(fix.longitude) <= 180)) std::abort();
        if (fix.trueAirspeed && !(*fix.trueAirspeed >= 0)) std::abort();
        if (fix.engineNoise && (*fix.engineNoise < 0 || *fix.engineNoise > 999)) std::abort();
        previous = fix.time;
    }
    return 0;
}
