#include "circle_wind.h"

#include <cmath>

#include "units.h"

namespace polar {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The way from the fix before fix i to the one after it, from the cosines
// of their latitudes; nothing at the ends or where the two coincide.
std::optional<GroundVector> wayAround(const std::vector<TrackFix>& track,
                                      const std::vector<double>& cosines, std::size_t i) {
    if (i == 0 || i + 1 >= track.size()) return std::nullopt;
    const GroundVector way = wayBetween(track[i - 1], cosines[i - 1], track[i + 1], cosines[i + 1]);
    if (way.east == 0 && way.north == 0) return std::nullopt;
    return way;
}

// The track of a way, degrees.
double trackOf(const GroundVector& way) { return std::atan2(way.east, way.north) * 180 / kPi; }

// Whether the angle between two ways is surely less than the one whose
// tangent is `tangent` (an angle below 90°). Cross and dot product cost
// far less than the arc tangents of the tracks.
bool surelyWithin(const GroundVector& from, const GroundVector& to, double tangent) {
    const double cross = from.east * to.north - from.north * to.east;
    const double dot = from.east * to.east + from.north * to.north;
    return dot > 0 && std::fabs(cross) < dot * tangent;
}

// The change from one track to the next, within ±180°.
double turnBetween(double from, double to) {
    double turn = std::fmod(to - from, 360.0);
    if (turn > 180) turn -= 360;
    if (turn < -180) turn += 360;
    return turn;
}

}  // namespace

double CircleWind::speed() const { return std::hypot(wind.east, wind.north) * kKmhPerMs; }

double CircleWind::from() const {
    const double to = std::atan2(wind.east, wind.north) * 180 / kPi;
    return std::fmod(to + 180 + 360, 360.0);
}

std::optional<CircleWind> windFromCircles(const std::vector<TrackFix>& track) {
    return windFromCircles(track, latitudeCosines(track));
}

std::optional<CircleWind> windFromCircles(const std::vector<TrackFix>& track,
                                          const std::vector<double>& cosines) {
    CircleWind result;
    double seconds = 0;  // of all circles
    GroundVector drift;  // m, of all circles
    // The circle begun at fix `start`, the track turned since, and its sense.
    std::size_t start = 0;
    double turned = 0;
    bool circling = false;
    // Each fix's way serves as the one after and then as the one before,
    // and so does its track once worked out.
    std::optional<GroundVector> after = wayAround(track, cosines, 1);
    std::size_t trackedFix = 0;  // none yet: fix 0 has no way around it
    double tracked = 0;
    auto trackAt = [&](const GroundVector& way, std::size_t fix) {
        if (trackedFix != fix) {
            trackedFix = fix;
            tracked = trackOf(way);
        }
        return tracked;
    };
    // A turn well below circling, with room for rounding, needs no tracks:
    // the tangent of 90 % of the least circling turn over the last step.
    double tangentStep = 0;
    double tangent = 0;
    for (std::size_t i = 1; i + 1 < track.size(); ++i) {
        const std::optional<GroundVector> before = after;
        after = wayAround(track, cosines, i + 1);
        const double dt = track[i + 1].time - track[i].time;
        const bool usable = before && after && dt > 0 && track[i].usable && track[i + 1].usable;
        const double surelyStraight = 0.9 * kLeastCircleTurnRate * dt;  // degrees
        if (usable && surelyStraight < 80 && dt != tangentStep) {
            tangentStep = dt;
            tangent = std::tan(surelyStraight * kPi / 180);
        }
        if (!usable || (surelyStraight < 80 && surelyWithin(*before, *after, tangent))) {
            circling = false;
            continue;
        }
        const double from = trackAt(*before, i);
        const double turn = turnBetween(from, trackAt(*after, i + 1));
        if (std::fabs(turn) / dt < kLeastCircleTurnRate) {
            circling = false;
            continue;
        }
        // A turn the other way starts a new circle.
        if (!circling || (turn > 0) != (turned > 0)) {
            circling = true;
            start = i;
            turned = 0;
        }
        const double was = std::fabs(turned);
        turned += turn;
        if (std::fabs(turned) < 360) continue;
        // The circle closes between fix i and fix i + 1.
        const double part = (360 - was) / std::fabs(turn);
        const TrackFix& a = track[i];
        const TrackFix& b = track[i + 1];
        const GroundVector toA = wayBetween(track[start], a);
        const GroundVector step = wayBetween(a, b);
        const double end = a.time + part * dt;
        drift.east += toA.east + part * step.east;
        drift.north += toA.north + part * step.north;
        seconds += end - track[start].time;
        ++result.circles;
        // The next circle starts at the next fix, the turn past 360° left behind.
        circling = false;
        turned = 0;
    }
    if (result.circles == 0 || !(seconds > 0)) return std::nullopt;
    result.wind = {drift.east / seconds, drift.north / seconds};
    return result;
}

}  // namespace polar
