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
        // Fixes a second apart: a gap ends a glide beyond 12 s (kLeastGap), no sooner.
        {"a gap of 12 s", [](std::vector<TrackFix>& t) { t.erase(t.begin() + 41, t.begin() + 52); },
         1},
        {"a gap of 13 s", [](std::vector<TrackFix>& t) { t.erase(t.begin() + 41, t.begin() + 53); },
         2},
        {"an airspeed below 30 km/h throughout",
         [](std::vector<TrackFix>& t) {
             for (TrackFix& fix : t) fix.airspeed = 29.9;
         },
         0},
        {"an airspeed of 30 km/h throughout",
         [](std::vector<TrackFix>& t) {
             for (TrackFix& fix : t) fix.airspeed = 30;
         },
         1},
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
        auto track = speedingUp(100, 0, 92);
        c.spoil(track);
        EXPECT_EQ(straightGlides(track, AirspeedSource::Logged).size(), c.glides) << c.what;
    }
}

// Every 4 or 5 s, as most recorders write: a fix's window then reaches its
// nearest fixes, and a gap is judged against the log's own spacing.
TEST(StraightGlides, FindsGlidesAtAnySpacing) {
    struct Case {
        int every;            // s between fixes
        std::size_t dropped;  // fixes left out after 150 s: a gap of (dropped + 1)·every
        std::size_t glides;
    };
    // The longest gap within a glide: 12 s at 2 s, 15 s at 5 s, 24 s at 8 s.
    const Case cases[] = {{2, 0, 1}, {4, 0, 1}, {5, 0, 1}, {8, 0, 1}, {2, 5, 1},
                          {2, 6, 2}, {5, 2, 1}, {5, 3, 2}, {8, 2, 1}, {8, 3, 2}};
    for (const Case& c : cases) {
        const auto everySecond = speedingUp(100, 0, 400);
        std::vector<TrackFix> track;
        for (std::size_t i = 0; i < everySecond.size(); i += static_cast<std::size_t>(c.every))
            track.push_back(everySecond[i]);
        const auto gapAt = track.begin() + 150 / c.every + 1;
        track.erase(gapAt, gapAt + static_cast<std::ptrdiff_t>(c.dropped));
        const auto search = findGlides(track, latitudeCosines(track), AirspeedSource::Logged);
        EXPECT_EQ(search.glides.size(), c.glides) << c.every << " s, " << c.dropped << " dropped";
        EXPECT_EQ(search.medianSpacing, c.every) << c.every;
        ASSERT_FALSE(search.glides.empty()) << c.every;
        EXPECT_NEAR(search.glides[0].sink, 0.77, 1e-9) << c.every;
        EXPECT_NEAR(search.glides[0].speed, 100, 1e-9) << c.every;
    }
}

// Each stretch left out is counted under the first rule any of its fixes
// failed, in the stated order: gap, engine, climbing, too slow, turning,
// speed changing, too short.
TEST(StraightGlides, CountsTheStretchesLeftOutByTheFirstRuleFailed) {
    struct Case {
        const char* what;
        void (*spoil)(std::vector<TrackFix>&);
        GlideRule rule;
    };
    const Case cases[] = {
        {"no 3D fix, and the engine",
         [](std::vector<TrackFix>& t) {
             t[100].usable = false;
             t[101].engineRunning = true;
         },
         GlideRule::Gap},
        {"engine, and no airspeed",
         [](std::vector<TrackFix>& t) {
             t[100].engineRunning = true;
             t[101].airspeed.reset();
         },
         GlideRule::Engine},
        {"climbing",
         [](std::vector<TrackFix>& t) {
             for (std::size_t i = 100; i < 110; ++i)
                 t[i].altitude += 10 * static_cast<double>(i - 99);
             for (std::size_t i = 110; i < t.size(); ++i) t[i].altitude += 100;
         },
         GlideRule::Climbing},
        {"an airspeed of 0, as a sensor not connected writes",
         [](std::vector<TrackFix>& t) { t[100].airspeed = 0; }, GlideRule::TooSlow},
        {"a quick speed change",
         [](std::vector<TrackFix>& t) {
             for (std::size_t i = 100; i < t.size(); ++i) *t[i].airspeed += 20;
         },
         GlideRule::SpeedChanging},
    };
    for (const Case& c : cases) {
        auto track = speedingUp(100, 0, 200);
        c.spoil(track);
        const auto search = findGlides(track, latitudeCosines(track), AirspeedSource::Logged);
        EXPECT_EQ(search.glides.size(), 2u) << c.what;
        // The fixes at the track's ends, with no fix on one side, are no gap.
        LeftOutCounts expected{};
        expected[static_cast<std::size_t>(c.rule)] = 1;
        EXPECT_EQ(search.leftOut, expected) << c.what;
    }
}

// A steady run too short between two stretches that failed other rules is
// a stretch of its own.
TEST(StraightGlides, CountsASteadyRunTooShortApart) {
    auto track = speedingUp(100, 0, 200);
    track[100].engineRunning = true;
    track[125].engineRunning = true;  // 17 s steady between the windows
    const auto search = findGlides(track, latitudeCosines(track), AirspeedSource::Logged);
    EXPECT_EQ(search.glides.size(), 2u);
    const LeftOutCounts expected{0, 2, 0, 0, 0, 0, 1};
    EXPECT_EQ(search.leftOut, expected);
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
