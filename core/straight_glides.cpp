#include "straight_glides.h"

#include <algorithm>
#include <cmath>

#include "units.h"

namespace polar {
namespace {

constexpr double kEarthRadius = 6371000;  // m, the mean radius
constexpr double kGravity = 9.80665;      // m/s²
constexpr double kPi = 3.14159265358979323846;

using Vector = GroundVector;

// Ground speeds and ways of a glider are far from where squaring them would
// overflow or underflow, which is all hypot guards against, at four times
// the cost of the root.
double length(const Vector& v) { return std::sqrt(v.east * v.east + v.north * v.north); }

Vector throughTheAir(const Vector& overGround, const WindVelocity& wind) {
    return {overGround.east - wind.east, overGround.north - wind.north};
}

Vector displacement(const TrackFix& j, const TrackFix& k) { return wayBetween(j, k); }

// What the fixes about one fix tell of it.
struct Motion {
    // The fixes within kSmoothing seconds either side of it: [lo, hi].
    std::size_t lo = 0;
    std::size_t hi = 0;
    bool known = false;      // its window holds fixes on both sides
    Vector velocity;         // m/s over the ground
    double groundSpeed = 0;  // km/h, the velocity's length
    double airspeed = 0;     // km/h
};

std::vector<Motion> motionsOf(const std::vector<TrackFix>& track,
                              const std::vector<double>& cosines, AirspeedSource source,
                              const WindVelocity& wind) {
    std::vector<Motion> motions(track.size());
    // The times never fall, so both ends of the window only move on: one
    // pass finds every window.
    std::size_t lo = 0;
    std::size_t hi = 0;
    for (std::size_t i = 0; i < track.size(); ++i) {
        while (track[lo].time < track[i].time - kSmoothing) ++lo;
        hi = std::max(hi, i);
        while (hi + 1 < track.size() && track[hi + 1].time <= track[i].time + kSmoothing) ++hi;
        Motion& motion = motions[i];
        motion.lo = lo;
        motion.hi = hi;
        if (lo == i || hi == i) continue;
        const double seconds = track[hi].time - track[lo].time;
        // Repeated fixes alone tell no motion.
        if (!(seconds > 0)) continue;
        const Vector way = wayBetween(track[lo], cosines[lo], track[hi], cosines[hi]);
        motion.velocity = {way.east / seconds, way.north / seconds};
        motion.groundSpeed = length(motion.velocity) * kKmhPerMs;
        if (source == AirspeedSource::Logged) {
            if (!track[i].airspeed) continue;
            motion.airspeed = *track[i].airspeed;
        } else if (source == AirspeedSource::Wind) {
            motion.airspeed = length(throughTheAir(motion.velocity, wind)) * kKmhPerMs;
        } else {
            motion.airspeed = motion.groundSpeed;
        }
        motion.known = true;
    }
    return motions;
}

// The angle in degrees between two velocities.
double turnBetween(const Vector& u, const Vector& v) {
    const double cross = u.east * v.north - u.north * v.east;
    const double dot = u.east * v.east + u.north * v.north;
    return std::fabs(std::atan2(cross, dot)) * 180 / kPi;
}

// Tells a turn surely within kMostTurnRate by cross and dot product, without
// the arc tangent: below 90 % of the most turn over the window, with room
// for rounding. Keeps the tangent for the next window of the same length
// (nearly all are).
class SurelyStraight {
public:
    bool operator()(const Vector& u, const Vector& v, double seconds) {
        const double most = 0.9 * kMostTurnRate * seconds;  // degrees
        if (!(most < 80)) return false;
        if (seconds != seconds_) {
            seconds_ = seconds;
            tangent_ = std::tan(most * kPi / 180);
        }
        const double cross = u.east * v.north - u.north * v.east;
        const double dot = u.east * v.east + u.north * v.north;
        return dot > 0 && std::fabs(cross) < dot * tangent_;
    }

private:
    double seconds_ = 0;
    double tangent_ = 0;
};

// True when fix i flies straight and steady by its window.
bool steady(const std::vector<TrackFix>& track, const std::vector<Motion>& motions, std::size_t i,
            SurelyStraight& surelyStraight) {
    const TrackFix& fix = track[i];
    if (!fix.usable || fix.engineRunning || !motions[i].known) return false;
    const std::size_t lo = motions[i].lo;
    const std::size_t hi = motions[i].hi;
    for (std::size_t j = lo; j <= hi; ++j)
        if (!track[j].usable || track[j].engineRunning) return false;
    if (!motions[lo].known || !motions[hi].known) return false;
    const double seconds = track[hi].time - track[lo].time;
    if (motions[i].groundSpeed < kLeastFlyingSpeed) return false;
    // The cheap tests first: the turn may take an arc tangent.
    if (std::fabs(motions[hi].airspeed - motions[lo].airspeed) / seconds > kMostSpeedChange)
        return false;
    if ((track[hi].altitude - track[lo].altitude) / seconds > kMostClimb) return false;
    const Vector& from = motions[lo].velocity;
    const Vector& to = motions[hi].velocity;
    return surelyStraight(from, to, seconds) || turnBetween(from, to) / seconds <= kMostTurnRate;
}

// The slope of the least-squares line through (t, y).
double slope(const std::vector<double>& t, const std::vector<double>& y) {
    const auto n = static_cast<double>(t.size());
    double meanT = 0;
    double meanY = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        meanT += t[i] / n;
        meanY += y[i] / n;
    }
    double sty = 0;
    double stt = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        sty += (t[i] - meanT) * (y[i] - meanY);
        stt += (t[i] - meanT) * (t[i] - meanT);
    }
    return sty / stt;
}

StraightGlide glideOf(const std::vector<TrackFix>& track, const std::vector<Motion>& motions,
                      std::size_t first, std::size_t last, AirspeedSource source,
                      const WindVelocity& wind) {
    StraightGlide glide;
    glide.first = first;
    glide.last = last;
    glide.start = track[first].time;
    glide.duration = track[last].time - track[first].time;
    std::vector<double> times;
    std::vector<double> heights;
    std::vector<double> speeds;  // m/s
    double sumSpeeds = 0;
    for (std::size_t i = first; i <= last; ++i) {
        // Times from the glide's start keep the sums' digits.
        times.push_back(track[i].time - glide.start);
        heights.push_back(track[i].altitude);
        speeds.push_back(motions[i].airspeed / kKmhPerMs);
        sumSpeeds += motions[i].airspeed / kKmhPerMs;
    }
    // Over the ground the straight way from end to end gives the mean velocity
    // to the positions' resolution over the whole glide.
    const Vector way = displacement(track[first], track[last]);
    const Vector velocity{way.east / glide.duration, way.north / glide.duration};
    const double meanSpeed = source == AirspeedSource::Ground ? length(velocity)
                             : source == AirspeedSource::Wind
                                 ? length(throughTheAir(velocity, wind))
                                 : sumSpeeds / static_cast<double>(speeds.size());
    glide.speed = meanSpeed * kKmhPerMs;
    // The fitted line of the speeds passes through their mean at the glide's mean time.
    double meanTime = 0;
    for (const double t : times) meanTime += t / static_cast<double>(times.size());
    const double speedSlope = slope(times, speeds);
    const double startSpeed = meanSpeed - speedSlope * meanTime;
    const double endSpeed = meanSpeed + speedSlope * (glide.duration - meanTime);
    const double heightChange = slope(times, heights) * glide.duration;
    glide.sink =
        -(heightChange + (endSpeed * endSpeed - startSpeed * startSpeed) / (2 * kGravity)) /
        glide.duration;
    return glide;
}

}  // namespace

GroundVector wayBetween(const TrackFix& from, const TrackFix& to) {
    const double radians = kPi / 180;
    const double meanLatitude = (from.latitude + to.latitude) / 2 * radians;
    return {(to.longitude - from.longitude) * radians * kEarthRadius * std::cos(meanLatitude),
            (to.latitude - from.latitude) * radians * kEarthRadius};
}

double latitudeCosine(const TrackFix& fix) { return std::cos(fix.latitude * (kPi / 180)); }

std::vector<double> latitudeCosines(const std::vector<TrackFix>& track) {
    std::vector<double> cosines(track.size());
    std::transform(track.begin(), track.end(), cosines.begin(), latitudeCosine);
    return cosines;
}

GroundVector wayBetween(const TrackFix& from, double fromCosine, const TrackFix& to,
                        double toCosine) {
    const double radians = kPi / 180;
    return {
        (to.longitude - from.longitude) * radians * kEarthRadius * ((fromCosine + toCosine) / 2),
        (to.latitude - from.latitude) * radians * kEarthRadius};
}

std::vector<StraightGlide> straightGlides(const std::vector<TrackFix>& track, AirspeedSource source,
                                          const WindVelocity& wind) {
    return straightGlides(track, latitudeCosines(track), source, wind);
}

std::vector<StraightGlide> straightGlides(const std::vector<TrackFix>& track,
                                          const std::vector<double>& cosines, AirspeedSource source,
                                          const WindVelocity& wind) {
    const std::vector<Motion> motions = motionsOf(track, cosines, source, wind);
    SurelyStraight surelyStraight;
    std::vector<StraightGlide> glides;
    std::size_t first = 0;
    std::size_t count = 0;  // fixes in the run from `first`
    double sumSpeeds = 0;   // km/h, of the run
    auto close = [&]() {
        if (count > 1 && track[first + count - 1].time - track[first].time >= kShortestGlide)
            glides.push_back(glideOf(track, motions, first, first + count - 1, source, wind));
        count = 0;
        sumSpeeds = 0;
    };
    for (std::size_t i = 0; i < track.size(); ++i) {
        if (!steady(track, motions, i, surelyStraight)) {
            close();
            continue;
        }
        if (count > 0) {
            const double mean = sumSpeeds / static_cast<double>(count);
            const bool gap = track[i].time - track[i - 1].time > kLongestGap;
            if (gap || std::fabs(motions[i].airspeed - mean) > kSpeedSpread * mean) close();
        }
        if (count == 0) first = i;
        ++count;
        sumSpeeds += motions[i].airspeed;
    }
    close();
    return glides;
}

double trueAirspeed(double indicated, double pressureAltitude) {
    const double h = std::clamp(pressureAltitude, -1000.0, 11000.0);
    const double densityRatio = std::pow(1 - 2.25577e-5 * h, 4.25588);
    return indicated / std::sqrt(densityRatio);
}

}  // namespace polar
