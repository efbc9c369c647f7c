// The straight, steady glides of a flight's track, each giving one measured
// point of the glider's polar: its mean airspeed and its sink corrected for
// the energy that speeding up or slowing down exchanges with height.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

namespace polar {

// A way or a velocity over the ground.
struct GroundVector {
    double east = 0;   // m, or m/s
    double north = 0;  // m, or m/s
};

// One fix of a flight's track.
struct TrackFix {
    double time = 0;                 // s, never falling from one fix to the next
    double latitude = 0;             // degrees, north positive
    double longitude = 0;            // degrees, east positive
    double altitude = 0;             // m
    std::optional<double> airspeed;  // km/h, true airspeed when one was logged
    bool engineRunning = false;      // the engine noise says an engine runs
    bool usable = true;              // false: the recorder had no 3D fix
    // m/s, where the air moves to over the ground, as the recorder logged
    // the wind about the fix's time; nothing when it logged none.
    std::optional<GroundVector> wind;
};

// Where a glide's airspeed comes from.
enum class AirspeedSource {
    Logged,      // the logged true airspeed (a fix without one ends a glide)
    Ground,      // the ground speed from the positions: the airspeed in still air
    Wind,        // the velocity over the ground less a steady wind's
    LoggedWind,  // the velocity over the ground less the wind the recorder logged
                 // (TrackFix::wind; a fix without one ends a glide)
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

// What makes a glide straight and steady. Every rule is in seconds, so it
// holds at any spacing of the fixes: recorders write one every second to
// every few seconds, and some every second while circling but every 5 s on
// straight legs. The track and the speeds about a fix are taken over the
// fixes within kSmoothing seconds either side of it, and at least its
// nearest fix on each side (unless a gap lies between): the positions'
// resolution (1/1000 of a minute, about 1.9 m) and the altitudes' (1 m)
// then leave little noise in them.
inline constexpr double kSmoothing = 3;          // s
inline constexpr double kMostTurnRate = 3;       // degrees a second of track change
inline constexpr double kMostSpeedChange = 0.9;  // km/h a second of airspeed change
// Every fix's airspeed lies within this fraction of the glide's mean.
inline constexpr double kSpeedSpread = 0.04;
// A glide descends: height gained over a fix's window means tow, lift or a pull-up.
inline constexpr double kMostClimb = 0;  // m/s
// Below this ground speed the glider stands or rolls on the ground.
inline constexpr double kLeastFlyingSpeed = 40;  // km/h
// A logged airspeed below this is no airspeed: a sensor not connected
// writes zeros, one on the ground reads near nothing.
inline constexpr double kLeastAirspeed = 30;  // km/h
inline constexpr double kShortestGlide = 20;  // s
// A gap between fixes ends a glide only when it is longer than both
// kGapSpacings times the log's median spacing and kLeastGap: a recorder
// writing every 5 s on straight legs leaves 5 s between fixes of one glide.
inline constexpr double kGapSpacings = 3;
inline constexpr double kLeastGap = 12;  // s

// The median of the times between successive fixes that differ in time
// (s); 0 for a track of fewer than two distinct times.
double medianSpacing(const std::vector<TrackFix>& track);

// The longest gap between fixes within a glide of a track of this median
// spacing (s): max(kGapSpacings · median, kLeastGap).
double longestGap(double medianSpacing);

// The rules a fix must pass to be part of a glide, in the order they are
// tried: a stretch of fixes left out is counted under the first of them
// that any of its fixes failed.
enum class GlideRule {
    Gap,            // a gap in time beyond longestGap, or no 3D fix
    Engine,         // an engine runs within the fix's window
    Climbing,       // the height rises over the window
    TooSlow,        // below kLeastFlyingSpeed over the ground, or no airspeed logged
    Turning,        // the track turns faster than kMostTurnRate
    SpeedChanging,  // the airspeed changes faster than kMostSpeedChange or leaves the spread
    TooShort,       // steady, but for less than kShortestGlide
};
inline constexpr std::size_t kGlideRules = 7;

// Of every rule, how many stretches of the track it left out.
using LeftOutCounts = std::array<std::size_t, kGlideRules>;

// What the search of a track found.
struct GlideSearch {
    std::vector<StraightGlide> glides;
    // Each maximal run of fixes outside every glide, counted under the
    // first rule (in GlideRule's order) that any of its fixes failed; a
    // steady run too short for a glide counts apart, as too short. The
    // fixes too near the track's first or last fix to be judged fail no
    // rule: a log's ends are no gap.
    LeftOutCounts leftOut{};
    double medianSpacing = 0;  // s
};

// The glides of the track, in its order: runs of fixes that fly straight
// (turning less than kMostTurnRate), hold their airspeed (changing less than
// kMostSpeedChange, and within kSpeedSpread of the mean of the run before
// them: a fix outside it starts a new run), descend, fly
// faster than kLeastFlyingSpeed over the ground (and, with a logged
// airspeed, at least kLeastAirspeed through the air), with no engine
// running, a 3D fix and no gap longer than longestGap, for at least
// kShortestGlide seconds.
// With AirspeedSource::Wind, `wind` is taken from every velocity.
GlideSearch findGlides(const std::vector<TrackFix>& track, const std::vector<double>& cosines,
                       AirspeedSource source, const WindVelocity& wind = {});

// The glides alone (findGlides).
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
