#include "core/straight_glides.h"

#include <cmath>

#include <gtest/gtest.h>

namespace polar {
namespace {

constexpr double kGravity = 9.80665;

// A glide north along the meridian at 52° N, one fix a second, speeding up
// evenly by `acceleration` km/h a second from `speed` km/h, sinking 0.77 m/s
// through the air and giving the speed it gains from its height. The
// airspeed is logged.
std::vector<TrackFix> speedingUp(double speed, double acceleration, int seconds) {
    std::vector<TrackFix> track;
    double north = 0;  // m
    for (int t = 0; t <= seconds; ++t) {
        const double v = (speed + acceleration * t) / 3.6;
        const double v0 = speed / 3.6;
        TrackFix fix;
        fix.time = 36000 + t;
        fix.latitude = 52 + north / 6371000 * 180 / 3.14159265358979323846;
        fix.longitude = 10;
        fix.altitude = 2000 - 0.77 * t - (v * v - v0 * v0) / (2 * kGravity);
        fix.airspeed = speed + acceleration * t;
        track.push_back(fix);
        north += v + acceleration / 3.6 / 2;
    }
    return track;
}

TEST(StraightGlides, GivesBackTheHeightTradedForSpeed) {
    // 100 to 106 km/h over 60 s: the height turned into speed would read as
    // 28.6 m/s · 0.0278 m/s² / g = 0.081 m/s more sink.
    const auto glides = straightGlides(speedingUp(100, 0.1, 60), AirspeedSource::Logged);
    ASSERT_EQ(glides.size(), 1u);
    EXPECT_NEAR(glides[0].sink, 0.77, 0.001);
    // The fixes whose windows reach past the track's ends are left out, as many at each end.
    EXPECT_NEAR(glides[0].speed, 103, 1e-9);
    EXPECT_GE(glides[0].duration, 50);
    EXPECT_EQ(glides[0].start, 36000 + (60 - glides[0].duration) / 2);
}

TEST(StraightGlides, EndsAGlideWhereItStopsBeingSteady) {
    struct Case {
        const char* what;
        void (*spoil)(std::vector<TrackFix>&);
        std::size_t glides;
    };
    const Case cases[] = {
        {"steady throughout", [](std::vector<TrackFix>&) {}, 1},
        {"the engine runs in the middle",
         [](std::vector<TrackFix>& t) { t[40].engineRunning = true; }, 2},
        {"no 3D fix in the middle", [](std::vector<TrackFix>& t) { t[40].usable = false; }, 2},
        {"no airspeed logged in the middle",
         [](std::vector<TrackFix>& t) { t[40].airspeed.reset(); }, 2},
        {"a gap of 6 s",
         [](std::vector<TrackFix>& t) {
             for (std::size_t i = 41; i < t.size(); ++i) t[i].time += 6;
         },
         2},
        {"climbing",
         [](std::vector<TrackFix>& t) {
             for (std::size_t i = 0; i < t.size(); ++i)
                 t[i].altitude = 2000 + 0.5 * static_cast<double>(i);
         },
         0},
        {"too short", [](std::vector<TrackFix>& t) { t.resize(25); }, 0},
        {"fixes repeated, as recorders do",
         [](std::vector<TrackFix>& t) {
             t.insert(t.begin() + 40, 3, t[40]);
             t.insert(t.begin() + 1, t[0]);
         },
         1},
    };
    for (const Case& c : cases) {
        auto track = speedingUp(100, 0, 80);
        c.spoil(track);
        EXPECT_EQ(straightGlides(track, AirspeedSource::Logged).size(), c.glides) << c.what;
    }
}

TEST(StraightGlides, TakesTheGroundSpeedFromThePositions) {
    auto track = speedingUp(90, 0, 60);
    for (TrackFix& fix : track) fix.airspeed.reset();
    const auto glides = straightGlides(track, AirspeedSource::Ground);
    ASSERT_EQ(glides.size(), 1u);
    EXPECT_NEAR(glides[0].speed, 90, 0.01);
    EXPECT_NEAR(glides[0].sink, 0.77, 0.001);
    EXPECT_TRUE(straightGlides(track, AirspeedSource::Logged).empty());
}

TEST(StraightGlides, TellsAGentleTurnFromOneTooQuick) {
    // A minute at 100 km/h (logged), turning steadily at a rate; the
    // velocities 3 s before and after a fix (each over its own 6 s) are
    // 6·rate degrees apart, and more than kMostTurnRate (3°/s) is no glide.
    const std::pair<double, std::size_t> cases[] = {{0, 1},   {2.5, 1}, {2.9, 1},  {3.1, 0},
                                                    {3.5, 0}, {6, 0},   {-2.9, 1}, {-3.1, 0}};
    for (const auto& [rate, glides] : cases) {
        std::vector<TrackFix> track;
        double east = 0;
        double north = 0;
        for (int t = 0; t <= 60; ++t) {
            TrackFix fix;
            fix.time = 36000 + t;
            fix.latitude = 52 + north / 6371000 * 180 / 3.14159265358979323846;
            fix.longitude = 10 + east / (6371000 * std::cos(52 * 3.14159265358979323846 / 180)) *
                                     180 / 3.14159265358979323846;
            fix.altitude = 2000 - 0.8 * t;
            fix.airspeed = 100;
            track.push_back(fix);
            const double heading = rate * (t + 0.5) * 3.14159265358979323846 / 180;
            east += 100 / 3.6 * std::sin(heading);
            north += 100 / 3.6 * std::cos(heading);
        }
        EXPECT_EQ(straightGlides(track, AirspeedSource::Logged).size(), glides) << rate;
    }
}

TEST(StraightGlides, WaysBetweenFixesOnTheTouchingPlane) {
    // A degree of latitude is 6371000·π/180 = 111194.93 m; a degree of
    // longitude that times the cosine of the mean latitude.
    struct Case {
        const char* what;
        double fromLatitude, fromLongitude, toLatitude, toLongitude;
        double east, north;  // m
    };
    const Case cases[] = {
        {"east at 60° N, half a degree's metres", 60, 10, 60, 10.01, 555.9746, 0},
        {"north on the equator", 0, 10, 0.009, 10, 0, 1000.7543},
        {"south-west at 52° S", -52, -10, -52.009, -10.0146, -999.3926, -1000.7543},
        {"north-east at 52° N, by cos 52.0045°", 52, 10, 52.009, 10.0146, 999.3926, 1000.7543},
    };
    for (const Case& c : cases) {
        TrackFix from;
        from.latitude = c.fromLatitude;
        from.longitude = c.fromLongitude;
        TrackFix to = from;
        to.latitude = c.toLatitude;
        to.longitude = c.toLongitude;
        const GroundVector way = wayBetween(from, to);
        EXPECT_NEAR(way.east, c.east, 1e-4) << c.what;
        EXPECT_NEAR(way.north, c.north, 1e-4) << c.what;
        // The mean of the cosines is 3 parts in 10^9 off over a kilometre north.
        const GroundVector byCosines =
            wayBetween(from, latitudeCosine(from), to, latitudeCosine(to));
        EXPECT_NEAR(byCosines.east, c.east, 1e-4 + 4e-9 * std::fabs(c.east)) << c.what;
        EXPECT_EQ(byCosines.north, way.north) << c.what;
    }
}

}  // namespace
}  // namespace polar
