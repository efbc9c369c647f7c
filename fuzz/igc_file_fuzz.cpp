// The reader of flight logs and the road behind it: any bytes give a log or
// a reason; a log holds at least one fix, with times that never fall and
// finite figures in range; its glides are finite, and give a polar or a reason.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "core/glide_polar.h"
#include "library/igc_file.h"
#include "library/igc_track.h"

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

    // The glides of every airspeed choice are finite and long enough, and
    // their polar is a polar or a reason.
    for (const auto choice :
         {polar::AirspeedChoice::Auto, polar::AirspeedChoice::Tas, polar::AirspeedChoice::Ground,
          polar::AirspeedChoice::Wind, polar::AirspeedChoice::LoggedWind}) {
        const auto found = polar::glidesOfLog(log, choice);
        if (const auto* reason = std::get_if<std::string>(&found)) {
            if (reason->empty()) std::abort();
            continue;
        }
        const auto& glides = std::get<polar::LogGlides>(found).glides;
        for (const polar::StraightGlide& glide : glides)
            if (!(glide.duration >= polar::kShortestGlide) || !std::isfinite(glide.speed) ||
                !std::isfinite(glide.sink) || glide.first >= glide.last ||
                glide.last >= log.fixes.size())
                std::abort();
        const auto fitted = polar::glidePolar(glides);
        if (const auto* refusal = std::get_if<polar::GlidePolarRefusal>(&fitted)) {
            if (refusal->reason.empty()) std::abort();
            continue;
        }
        const auto& fit = std::get<polar::GlidePolar>(fitted).fit;
        if (!std::isfinite(fit.bestGlide.value) || !std::isfinite(fit.minSink.error)) std::abort();
    }
    return 0;
}
