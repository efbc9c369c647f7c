#include "igc_track.h"

#include <algorithm>

namespace polar {
namespace {

bool airspeedLogged(const IgcLog& log) {
    return std::any_of(log.fixes.begin(), log.fixes.end(), [](const IgcFix& fix) {
        return fix.trueAirspeed.has_value() || fix.indicatedAirspeed.has_value();
    });
}

}  // namespace

std::optional<AirspeedSource> airspeedSourceOf(const IgcLog& log, AirspeedChoice choice) {
    switch (choice) {
        case AirspeedChoice::Auto:
            return airspeedLogged(log) ? AirspeedSource::Logged : AirspeedSource::Ground;
        case AirspeedChoice::Tas:
            if (!airspeedLogged(log)) return std::nullopt;
            return AirspeedSource::Logged;
        case AirspeedChoice::Ground: return AirspeedSource::Ground;
    }
    return std::nullopt;
}

std::vector<TrackFix> trackOf(const IgcLog& log) {
    std::vector<TrackFix> track;
    track.reserve(log.fixes.size());
    for (const IgcFix& fix : log.fixes) {
        TrackFix point;
        point.time = fix.time;
        point.latitude = fix.latitude;
        point.longitude = fix.longitude;
        point.altitude = fix.altitude;
        if (fix.trueAirspeed)
            point.airspeed = fix.trueAirspeed;
        else if (fix.indicatedAirspeed)
            point.airspeed = trueAirspeed(*fix.indicatedAirspeed, fix.altitude);
        point.engineRunning = fix.engineNoise && *fix.engineNoise >= kEngineNoise;
        point.usable = fix.threeDimensional;
        track.push_back(point);
    }
    return track;
}

std::optional<LogGlides> glidesOfLog(const IgcLog& log, AirspeedChoice choice) {
    const auto source = airspeedSourceOf(log, choice);
    if (!source) return std::nullopt;
    return LogGlides{*source, straightGlides(trackOf(log), *source)};
}

}  // namespace polar
