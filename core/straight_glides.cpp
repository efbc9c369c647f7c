#include "straight_glides.h"

#include <algorithm>
#include <cmath>
#include <optional>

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
    // The fixes of its window: [lo, hi] (see kSmoothing).
    std::size_t lo = 0;
    std::size_t hi = 0;
    bool positioned = false;  // its window holds fixes on both sides, apart in time
    bool known = false;       // positioned, with an airspeed
    Vector velocity;          // m/s over the ground
    double groundSpeed = 0;   // km/h, the velocity's length
    double airspeed = 0;      // km/h
};

std::vector<Motion> motionsOf(const std::vector<TrackFix>& track,
                              const std::vector<double>& cosines, AirspeedSource source,
                              const WindVelocity& wind, double gap) {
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
        // Fixes farther apart than kSmoothing: the nearest on each side.
        motion.lo = lo == i && i > 0 && track[i].time - track[i - 1].time <= gap ? i - 1 : lo;
        motion.hi = hi == i && i + 1 < track.size() && track[i + 1].time - track[i].time <= gap
                        ? i + 1
                        : hi;
        if (motion.lo == i || motion.hi == i) continue;
        const double seconds = track[motion.hi].time - track[motion.lo].time;
        // Repeated fixes alone tell no motion.
        if (!(seconds > 0)) continue;
        const Vector way =
            wayBetween(track[motion.lo], cosines[motion.lo], track[motion.hi], cosines[motion.hi]);
        motion.velocity = {way.east / seconds, way.north / seconds};
        motion.groundSpeed = length(motion.velocity) * kKmhPerMs;
        motion.positioned = true;
        if (source == AirspeedSource::Logged) {
            if (!track[i].airspeed || !(*track[i].airspeed >= kLeastAirspeed)) continue;
            motion.airspeed = *track[i].airspeed;
        } else if (source == AirspeedSource::Wind) {
            motion.airspeed = length(throughTheAir(motion.velocity, wind)) * kKmhPerMs;
        } else if (source == AirspeedSource::LoggedWind) {
            if (!track[i].wind) continue;
            motion.airspeed = length(throughTheAir(motion.velocity, *track[i].wind)) * kKmhPerMs;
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

// What a fix that fails no rule but lies too near the track's first or last
// fix to be judged is marked with: below every rule in their order, so it
// counts under none.
constexpr auto kAtEdge = static_cast<unsigned char>(kGlideRules + 1);

// The first rule fix i fails by its window, in GlideRule's order, or
// kAtEdge; nothing when it flies straight and steady.
std::optional<unsigned char> ruleFailed(const std::vector<TrackFix>& track,
                                        const std::vector<Motion>& motions, std::size_t i,
                                        SurelyStraight& surelyStraight) {
    const auto failed = [](GlideRule rule) {
        return std::optional<unsigned char>(static_cast<unsigned char>(rule));
    };
    const std::size_t last = track.size() - 1;
    const Motion& motion = motions[i];
    if (!track[i].usable) return failed(GlideRule::Gap);
    if (!motion.positioned) return i == 0 || i == last ? kAtEdge : failed(GlideRule::Gap);
    const std::size_t lo = motion.lo;
    const std::size_t hi = motion.hi;
    for (std::size_t j = lo; j <= hi; ++j)
        if (!track[j].usable) return failed(GlideRule::Gap);
    if (!motions[lo].positioned || !motions[hi].positioned)
        return lo == 0 || hi == last ? kAtEdge : failed(GlideRule::Gap);
    bool airspeeds = true;  // every fix of the window has its airspeed
    for (std::size_t j = lo; j <= hi; ++j) {
        if (track[j].engineRunning) return failed(GlideRule::Engine);
        airspeeds = airspeeds && motions[j].known;
    }
    const double seconds = track[hi].time - track[lo].time;
    if ((track[hi].altitude - track[lo].altitude) / seconds > kMostClimb)
        return failed(GlideRule::Climbing);
    if (motion.groundSpeed < kLeastFlyingSpeed || !airspeeds) return failed(GlideRule::TooSlow);
    const Vector& from = motions[lo].velocity;
    const Vector& to = motions[hi].velocity;
    if (!surelyStraight(from, to, seconds) && turnBetween(from, to) / seconds > kMostTurnRate)
        return failed(GlideRule::Turning);
    if (std::fabs(motions[hi].airspeed - motions[lo].airspeed) / seconds > kMostSpeedChange)
        return failed(GlideRule::SpeedChanging);
    return std::nullopt;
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
    // The recorder's wind over the glide: the mean of its fixes'.
    WindVelocity logged;
    if (source == AirspeedSource::LoggedWind) {
        const auto fixes = static_cast<double>(last - first + 1);
        for (std::size_t i = first; i <= last; ++i) {
            logged.east += track[i].wind->east / fixes;
            logged.north += track[i].wind->north / fixes;
        }
    }
    const double meanSpeed =
        source == AirspeedSource::Ground       ? length(velocity)
        : source == AirspeedSource::Wind       ? length(throughTheAir(velocity, wind))
        : source == AirspeedSource::LoggedWind ? length(throughTheAir(velocity, logged))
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

double medianSpacing(const std::vector<TrackFix>& track) {
    std::vector<double> spacings;
    spacings.reserve(track.size());
    for (std::size_t i = 1; i < track.size(); ++i)
        if (track[i].time > track[i - 1].time)
            spacings.push_back(track[i].time - track[i - 1].time);
    if (spacings.empty()) return 0;
    const auto middle = spacings.begin() + static_cast<std::ptrdiff_t>(spacings.size() / 2);
    std::nth_element(spacings.begin(), middle, spacings.end());
    return *middle;
}

double longestGap(double medianSpacing) {
    return std::max(kGapSpacings * medianSpacing, kLeastGap);
}

std::vector<StraightGlide> straightGlides(const std::vector<TrackFix>& track, AirspeedSource source,
                                          const WindVelocity& wind) {
    return findGlides(track, latitudeCosines(track), source, wind).glides;
}

std::vector<StraightGlide> straightGlides(const std::vector<TrackFix>& track,
                                          const std::vector<double>& cosines, AirspeedSource source,
                                          const WindVelocity& wind) {
    return findGlides(track, cosines, source, wind).glides;
}

GlideSearch findGlides(const std::vector<TrackFix>& track, const std::vector<double>& cosines,
                       AirspeedSource source, const WindVelocity& wind) {
    GlideSearch search;
    search.medianSpacing = medianSpacing(track);
    const double gap = longestGap(search.medianSpacing);
    const std::vector<Motion> motions = motionsOf(track, cosines, source, wind, gap);
    SurelyStraight surelyStraight;
    // Of every fix, the first rule it failed; kInGlide for one in a glide.
    constexpr auto kInGlide = static_cast<unsigned char>(kGlideRules);
    std::vector<unsigned char> failed(track.size(), kInGlide);
    const auto mark = [&](std::size_t from, std::size_t count, GlideRule rule) {
        std::fill_n(failed.begin() + static_cast<std::ptrdiff_t>(from), count,
                    static_cast<unsigned char>(rule));
    };
    std::size_t first = 0;
    std::size_t count = 0;  // fixes in the run from `first`
    double sumSpeeds = 0;   // km/h, of the run
    // Ends the run; one too short for a glide is left out by `why`.
    auto close = [&](GlideRule why) {
        if (count > 1 && track[first + count - 1].time - track[first].time >= kShortestGlide)
            search.glides.push_back(
                glideOf(track, motions, first, first + count - 1, source, wind));
        else if (count > 0)
            mark(first, count, why);
        count = 0;
        sumSpeeds = 0;
    };
    for (std::size_t i = 0; i < track.size(); ++i) {
        if (const auto rule = ruleFailed(track, motions, i, surelyStraight)) {
            close(GlideRule::TooShort);
            failed[i] = *rule;
            continue;
        }
        if (count > 0) {
            const double mean = sumSpeeds / static_cast<double>(count);
            if (track[i].time - track[i - 1].time > gap)
                close(GlideRule::Gap);
            else if (std::fabs(motions[i].airspeed - mean) > kSpeedSpread * mean)
                close(GlideRule::SpeedChanging);
        }
        if (count == 0) first = i;
        ++count;
        sumSpeeds += motions[i].airspeed;
    }
    close(GlideRule::TooShort);
    // Each stretch outside the glides under the first rule any of its fixes
    // failed. A steady run too short is a stretch of its own: its fixes
    // failed no other rule, so beside a turn it would never be told.
    constexpr auto kTooShort = static_cast<unsigned char>(GlideRule::TooShort);
    for (std::size_t i = 0; i < failed.size();) {
        if (failed[i] == kInGlide) {
            ++i;
            continue;
        }
        const bool tooShort = failed[i] == kTooShort;
        unsigned char rule = failed[i];
        for (; i < failed.size() && failed[i] != kInGlide && (failed[i] == kTooShort) == tooShort;
             ++i)
            rule = std::min(rule, failed[i]);
        // The fixes at the track's ends alone fail nothing.
        if (rule < kGlideRules) ++search.leftOut[rule];
    }
    return search;
}

double trueAirspeed(double indicated, double pressureAltitude) {
    const double h = std::clamp(pressureAltitude, -1000.0, 11000.0);
    const double densityRatio = std::pow(1 - 2.25577e-5 * h, 4.25588);
    return indicated / std::sqrt(densityRatio);
}

}  // namespace polar
