// The straight, steady glides of a flight's track, each giving one measured
// point of the glider's polar: its mean airspeed and its sink corrected for
// the energy that speeding up or slowing down exchanges with height.
#pragma once

#include <optional>
#include <vector>

namespace polar {

// One fix of a flight's track.
struct TrackFix {
    double time = 0;                 // s, never falling from one fix to the next
    double latitude = 0;             // degrees, north positive
    double longitude = 0;            // degrees, east positive
    double altitude = 0;             // m
    std::optional<double> airspeed;  // km/h, true airspeed when one was logged
    bool engineRunning = false;      // the engine noise says an engine runs
    bool usable = true;              // false: the recorder had no 3D fix
};

// Where a glide's airspeed comes from.
enum class AirspeedSource {
    Logged,  // the logged true airspeed (a fix without one ends a glide)
    Ground,  // the ground speed from the positions: the airspeed in still air
    Wind,    // the velocity over the ground less a steady wind's
};

// A way or a velocity over the ground.
struct GroundVector {
    double east = 0;   // m, or m/s
    double north = 0;  // m, or m/s
};

// A steady wind: where the air moves to over the ground, m/s.
using WindVelocity = GroundVector;

// The way from fix `from` to fix `to` (m) on the plane that touches the
// earth between them.
GroundVector wayBetween(const TrackFix& from, const TrackFix& to);

// The cosine of the fix's latitude.
double latitudeCosine(const TrackFix& fix);

// The cosine of the latitude of every fix of the track, in its order: what
// straightGlides and windFromCircles both work from, made once.
std::vector<double> latitudeCosines(const std::vector<TrackFix>& track);

// The same way from the cosines of the fixes' latitudes (latitudeCosine):
// their mean stands for the cosine of the mean latitude, which it misses by
// a share of d²/8 for latitudes d radians apart, 3 parts in 10^9 for fixes a
// kilometre apart from north to south. The ways between near fixes of a
// track then take one cosine per fix, not one each.
GroundVector wayBetween(const TrackFix& from, double fromCosine, const TrackFix& to,
                        double toCosine);

// A glide found: fixes [first, last] of the track.
struct StraightGlide {
    std::size_t first = 0;
    std::size_t last = 0;
    double start = 0;     // s, the time of its first fix
    double duration = 0;  // s
    double speed = 0;     // km/h, its mean airspeed
    // m/s, positive down: −(Δh + (V_end² − V_start²)/(2g)) / Δt, with the
    // heights and speeds at its ends taken from straight lines fitted through
    // all its altitudes and airspeeds, which rounding to whole metres and
    // km/h would otherwise spoil.
    double sink = 0;
};

// What makes a glide straight and steady. The track and the speeds are
// taken over kSmoothing seconds either side of a fix, so the positions'
// resolution (1/1000 of a minute, about 1.9 m) and the altitudes' (1 m)
// leave little noise in them.
inline constexpr double kSmoothing = 3;          // s
inline constexpr double kMostTurnRate = 3;       // degrees a second of track change
inline constexpr double kMostSpeedChange = 0.9;  // km/h a second of airspeed change
// Every fix's airspeed lies within this fraction of the glide's mean.
inline constexpr double kSpeedSpread = 0.04;
// A glide descends: height gained over 2·kSmoothing seconds means tow, lift or a pull-up.
inline constexpr double kMostClimb = 0;  // m/s
// Below this ground speed the glider stands or rolls on the ground.
inline constexpr double kLeastFlyingSpeed = 40;  // km/h
inline constexpr double kShortestGlide = 20;     // s
// A longer gap between fixes ends a glide.
inline constexpr double kLongestGap = 5;  // s

// The glides of the track, in its order: runs of fixes that fly straight
// (turning less than kMostTurnRate), hold their airspeed (changing less than
// kMostSpeedChange, and within kSpeedSpread of the mean of the run before
// them: a fix outside it starts a new run), descend, fly
// faster than kLeastFlyingSpeed over the ground, with no engine running and
// a 3D fix, for at least kShortestGlide seconds.
// With AirspeedSource::Wind, `wind` is taken from every velocity.
std::vector<StraightGlide> straightGlides(const std::vector<TrackFix>& track, AirspeedSource source,
                                          const WindVelocity& wind = {});

// The same with the track's latitudeCosines already made.
std::vector<StraightGlide> straightGlides(const std::vector<TrackFix>& track,
                                          const std::vector<double>& cosines, AirspeedSource source,
                                          const WindVelocity& wind = {});

// The true airspeed (km/h) of an indicated airspeed (km/h) at a pressure
// altitude (m) in the ISA: IAS·√(ρ0/ρ), ρ/ρ0 = (1 − 2.25577E-5·h)^4.25588,
// the troposphere's law, with h held within −1000 to 11000 m.
double trueAirspeed(double indicated, double pressureAltitude);

}  // namespace polar
