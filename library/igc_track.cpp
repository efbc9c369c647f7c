/*
 * Turns an IgcLog into the track that straight glides are found in, then picks the airspeed source
 * the user's choice and the log allow and runs findGlides on it. trackOf gives each fix its
 * airspeed, engine state, usability and recorder wind, and glidesOfLog checks the choice against
 * the log before choosing a source.
 */
#include "igc_track.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "core/units.h"

namespace polar {
namespace {

// True when any fix carries a TAS or IAS reading, even one that never reaches flying speed.
bool airspeedColumn(const IgcLog& log) {
    return std::any_of(log.fixes.begin(), log.fixes.end(), [](const IgcFix& fix) {
        return fix.trueAirspeed.has_value() || fix.indicatedAirspeed.has_value();
    });
}

// Whether a fix of the track reads a flying airspeed.
bool airspeedFlying(const std::vector<TrackFix>& track) {
    return std::any_of(track.begin(), track.end(), [](const TrackFix& fix) {
        return fix.airspeed && *fix.airspeed >= kLeastAirspeed;
    });
}

// Where the air moves to, m/s, of a wind from `from` degrees at `speed` km/h.
WindVelocity windVelocity(const IgcWind& wind) {
    constexpr double kPi = 3.14159265358979323846;
    // The wind is named by where it comes from, so 180° is added to get where the air goes. For a
    // wind from 270° at 36 km/h, `to` is 450°, so east is 36/kKmhPerMs and north is about 0.
    const double to = (wind.from + 180) * kPi / 180;
    return {wind.speed / kKmhPerMs * std::sin(to), wind.speed / kKmhPerMs * std::cos(to)};
}

}  // namespace

std::vector<TrackFix> trackOf(const IgcLog& log) {
    std::vector<TrackFix> track;
    track.reserve(log.fixes.size());
    // One forward pass is enough because the fixes' times rise; the iterator never moves back.
    auto wind = log.winds.begin();  // the next not yet the fixes' wind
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
        // A fix without an ENL reading counts as engine off.
        point.engineRunning = fix.engineNoise && *fix.engineNoise >= kEngineNoise;
        point.usable = fix.threeDimensional;
        while (wind != log.winds.end() && wind->time <= fix.time) ++wind;
        // The iterator stops at the first wind later than the fix, so prev gives the last wind at
        // or before it. A fix before every wind takes the first wind.
        if (wind != log.winds.begin())
            point.wind = windVelocity(*std::prev(wind));
        else if (!log.winds.empty())
            point.wind = windVelocity(log.winds.front());
        track.push_back(point);
    }
    return track;
}

std::variant<LogGlides, std::string> glidesOfLog(const IgcLog& log, AirspeedChoice choice) {
    const std::vector<TrackFix> track = trackOf(log);
    const std::vector<double> cosines = latitudeCosines(track);
    LogGlides found;
    const bool logged = airspeedFlying(track);
    // Set only when a TAS or IAS column exists but none of its values reaches flying speed. This
    // tells a disconnected sensor apart from no sensor.
    found.airspeedNeverFlying = !logged && airspeedColumn(log);
    // This check comes before the next one so that a zero-reading column gets its own message.
    if (choice == AirspeedChoice::Tas && found.airspeedNeverFlying)
        return std::string(
            "has no logged airspeed: its airspeed column never reads 30 km/h or more");
    if (choice == AirspeedChoice::Tas && !logged)
        return std::string("has no logged airspeed (TAS or IAS)");
    if (choice == AirspeedChoice::LoggedWind && log.winds.empty())
        return std::string("has no wind logged by its recorder (K records of WDI and WVE)");
    // With Auto the sources are tried in turn: logged airspeed, recorder wind, then circles. When
    // none fits, source keeps its Ground default.
    if (choice == AirspeedChoice::Tas || (choice == AirspeedChoice::Auto && logged)) {
        found.source = AirspeedSource::Logged;
    } else if (choice == AirspeedChoice::LoggedWind ||
               (choice == AirspeedChoice::Auto && !log.winds.empty())) {
        found.source = AirspeedSource::LoggedWind;
        WindVelocity mean;
        // count is never zero here, because both routes into this branch require logged winds.
        // Averaging the vectors lets opposite winds cancel out.
        const auto count = static_cast<double>(log.winds.size());
        for (const IgcWind& wind : log.winds) {
            const WindVelocity velocity = windVelocity(wind);
            mean.east += velocity.east / count;
            mean.north += velocity.north / count;
        }
        found.loggerWind = mean;
        // The circles' wind, told beside the recorder's.
        found.wind = windFromCircles(track, cosines);
    } else if (choice == AirspeedChoice::Wind || choice == AirspeedChoice::Auto) {
        found.wind = windFromCircles(track, cosines);
        if (found.wind)
            found.source = AirspeedSource::Wind;
        else if (choice == AirspeedChoice::Wind)
            return std::string("has no whole circle to tell the wind by");
    }
    // wind is read only when source is Wind, and that is set only when windFromCircles found one.
    GlideSearch search =
        findGlides(track, cosines, found.source,
                   found.source == AirspeedSource::Wind ? found.wind->wind : WindVelocity{});
    found.glides = std::move(search.glides);
    found.leftOut = search.leftOut;
    found.medianSpacing = search.medianSpacing;
    return found;
}

}  // namespace polar
