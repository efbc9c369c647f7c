#include "circle_wind.h"

#include <cmath>

#include "units.h"

namespace polar {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The track at fix i (degrees), from the fixes either side of it; nothing at the ends.
std::optional<double> trackAt(const std::vector<TrackFix>& track, std::size_t i) {
    if (i == 0 || i + 1 >= track.size()) return std::nullopt;
    const GroundVector way = wayBetween(track[i - 1], track[i + 1]);
    if (way.east == 0 && way.north == 0) return std::nullopt;
    return std::atan2(way.east, way.north) * 180 / kPi;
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
    CircleWind result;
    double seconds = 0;  // of all circles
    GroundVector drift;  // m, of all circles
    // The circle begun at fix `start`, the track turned since, and its sense.
    std::size_t start = 0;
    double turned = 0;
    bool circling = false;
    for (std::size_t i = 1; i + 1 < track.size(); ++i) {
        const auto before = trackAt(track, i);
        const auto after = trackAt(track, i + 1);
        const double dt = track[i + 1].time - track[i].time;
        const bool usable = before && after && dt > 0 && track[i].usable && track[i + 1].usable;
        const double turn = usable ? turnBetween(*before, *after) : 0;
        if (!usable || std::fabs(turn) / dt < kLeastCircleTurnRate) {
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
