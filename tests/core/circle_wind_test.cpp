#include "core/circle_wind.h"

#include <cmath>

#include <gtest/gtest.h>

namespace polar {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRadius = 6371000;  // m, as the track's ways take the earth

// A glider circling from the first fix to the last at 90 km/h through the
// air, turning `rate` degrees a second to the right, a fix every `step`
// seconds, drifting with the wind; positions unrounded near 52° N 10° E.
std::vector<TrackFix> circling(double rate, double step, int fixes, const WindVelocity& wind) {
    std::vector<TrackFix> track;
    double east = 0;
    double north = 0;
    for (int i = 0; i < fixes; ++i) {
        TrackFix fix;
        fix.time = 36000 + step * i;
        fix.latitude = 52 + north / kRadius * 180 / kPi;
        fix.longitude = 10 + east / (kRadius * std::cos(fix.latitude * kPi / 180)) * 180 / kPi;
        track.push_back(fix);
        // The mean heading over the step, so the air's way is a chord of the circle.
        const double heading = (rate * step * i + rate * step / 2) * kPi / 180;
        east += (25 * std::sin(heading) + wind.east) * step;
        north += (25 * std::cos(heading) + wind.north) * step;
    }
    return track;
}

TEST(CircleWind, CountsTheWholeCirclesOfTurnsAtTheCirclingRateOnly) {
    // The turns counted are those between the tracks of fixes 1 to n - 2
    // (each from its neighbours): n - 3 steps of rate·step degrees. A circle
    // closes with the step that brings it to 360°, the rest of that step
    // left behind: at 6.5° a circle takes 56 steps, at 13° 28, at 12° 30
    // (or 31, should rounding leave it short of 360°), at 140° three.
    struct Case {
        const char* what;
        double rate;  // degrees a second
        double step;  // s
        int fixes;
        std::size_t circles;
    };
    const Case cases[] = {
        {"just below the circling rate", 5.5, 1, 240, 0},
        {"just above it: 237 steps", 6.5, 1, 240, 4},
        {"a fix every 2 s: 117 steps", 6.5, 2, 120, 4},
        {"a fix every 2 s below the rate", 5.5, 2, 120, 0},
        {"a tight turn: 237 steps", 12, 1, 240, 7},
        {"a fix every 20 s, 140° a step: 27 steps", 7, 20, 30, 9},
    };
    for (const Case& c : cases) {
        const auto wind = windFromCircles(circling(c.rate, c.step, c.fixes, {}));
        EXPECT_EQ(wind ? wind->circles : 0u, c.circles) << c.what;
    }
}

TEST(CircleWind, TakesTheDriftOfTheCircles) {
    const WindVelocity wind{3, -2};  // from the north-west, 13 km/h
    const auto found = windFromCircles(circling(12, 1, 240, wind));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->circles, 7u);
    EXPECT_NEAR(found->wind.east, 3, 0.05);
    EXPECT_NEAR(found->wind.north, -2, 0.05);
    EXPECT_NEAR(found->from(), 303.7, 1);
}

}  // namespace
}  // namespace polar
