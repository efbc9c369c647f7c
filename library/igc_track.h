// A flight log's fixes as the track the straight glides are found in, with
// the airspeed the user asked for.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/circle_wind.h"
#include "core/straight_glides.h"
#include "igc_file.h"

namespace polar {

// Engine noise from this level up means an engine runs (the extension ENL
// reads 0 to 999; a glider's own noise stays in the low hundreds).
inline constexpr int kEngineNoise = 500;

// What the user asked for with --airspeed.
enum class AirspeedChoice {
    Auto,        // the logged airspeed when there is one (a column that never reads
                 // kLeastAirspeed is none), else LoggedWind when the recorder
                 // logged its wind, else Wind when the log has whole circles,
                 // else the ground speed
    Tas,         // the logged airspeed: TAS, or IAS made true at the pressure altitude
    Ground,      // the ground speed
    Wind,        // the ground speed less the wind of the log's circles
    LoggedWind,  // the ground speed less the wind the recorder logged (K records)
};

// The fixes as a track: the airspeed the logged TAS, or else the logged IAS
// made true (trueAirspeed) at the fix's altitude; a fix with an ENL of
// kEngineNoise or more has its engine running; the wind the recorder logged
// last before the fix (or first, before any) is the fix's wind.
std::vector<TrackFix> trackOf(const IgcLog& log);

struct LogGlides {
    AirspeedSource source = AirspeedSource::Ground;
    // With AirspeedSource::Wind, and beside LoggedWind when the log has circles.
    std::optional<CircleWind> wind;
    // With AirspeedSource::LoggedWind: the mean of the winds the recorder
    // logged, m/s where the air moves to.
    std::optional<WindVelocity> loggerWind;
    std::vector<StraightGlide> glides;
    LeftOutCounts leftOut{};   // the stretches left out, by the first rule failed
    double medianSpacing = 0;  // s between fixes
    // The log has an airspeed column that never reads kLeastAirspeed (a
    // sensor not connected writes zeros): it counts as none.
    bool airspeedNeverFlying = false;
};

// The straight glides of the log with the airspeed of the choice; the
// reason when the log has no logged airspeed for Tas ("has no logged
// airspeed (TAS or IAS)", or "has no logged airspeed: its airspeed column
// never reads 30 km/h or more"), no wind logged for LoggedWind ("has no wind
// logged by its recorder (K records of WDI and WVE)") or no whole circle for
// Wind ("has no whole circle to tell the wind by").
std::variant<LogGlides, std::string> glidesOfLog(const IgcLog& log, AirspeedChoice choice);

}  // namespace polar
