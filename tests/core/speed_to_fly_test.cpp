#include "core/speed_to_fly.h"

#include <gtest/gtest.h>

#include "core/polar_fit.h"
#include "core/speed_to_fly_table.h"

namespace polar {
namespace {

// The glide computers' usual test polar (80/0.606, 120/0.99, 160/1.918 at
// 318 kg) in SI units, worked out by hand: a = 0.00017·3.6² = 0.0022032,
// b = -0.0244·3.6 = -0.08784, c = 1.47. Minimum sink at
// V = 0.08784 / 0.0044064 = 19.934641 m/s (71.76 km/h), W = 0.594471 m/s.
const FlightPolar kTestPolar{0.0022032, -0.08784, 1.47};
const FlownPolar kTestFlown{{0.00017, -0.0244, 1.47}, 318, {{80, 120, 160}}};

TEST(SpeedToFly, TheTestPolarByHand) {
    // V = sqrt((c + m - u) / a); W(V); L/D = V / W; average V·m / (m + W - u).
    struct Case {
        const char* what;
        double macCready, airmass;
        double speed, sink, glideRatio;
        std::optional<double> average;
        bool atMinimumSink;
    };
    const Case cases[] = {
        {"best glide", 0, 0, 25.830434, 0.671055, 38.4923, std::nullopt, false},
        {"MacCready 1", 1, 0, 33.482780, 0.998873, 33.5206, 16.750833, false},
        {"MacCready 2", 2, 0, 39.686041, 1.453978, 27.2948, 22.979903, false},
        // Sinking air between thermals counts like a stronger climb for the
        // speed, but not for the average.
        {"MacCready 1 in air sinking 1 m/s", 1, -1, 39.686041, 1.453978, 27.2948, 11.489951, false},
        // c + m - u < 0: no tangent; the slowest speed that pays. The air
        // lifts the glider (W - u < 0): it needs no thermal, its average is
        // its speed, even at MacCready 0.
        {"rising air 2 m/s at MacCready 0", 0, 2, 19.934641, 0.594471, 33.5334, 19.934641, true},
        {"rising air 3 m/s at MacCready 0.5", 0.5, 3, 19.934641, 0.594471, 33.5334, 19.934641,
         true},
        // The glide computers' figures for air rising 1 m/s: 75.54 km/h at
        // MacCready 0.5 (sqrt(0.97 / a)) and 92.99 km/h at 1 (sqrt(c / a)),
        // each its own average as W < 1 m/s there.
        {"rising air 1 m/s at MacCready 0.5", 0.5, 1, 20.982581, 0.596890, 35.1532, 20.982581,
         false},
        {"rising air 1 m/s at MacCready 1", 1, 1, 25.830434, 0.671055, 38.4923, 25.830434, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto result = speedToFly(kTestPolar, c.macCready, c.airmass);
        ASSERT_TRUE(std::holds_alternative<SpeedToFly>(result));
        const SpeedToFly& flight = std::get<SpeedToFly>(result);
        EXPECT_NEAR(flight.speed, c.speed, 1e-6);
        EXPECT_NEAR(flight.sink, c.sink, 1e-6);
        ASSERT_TRUE(flight.glideRatio);
        EXPECT_NEAR(*flight.glideRatio, c.glideRatio, 1e-4);
        EXPECT_EQ(flight.averageSpeed.has_value(), c.average.has_value());
        if (c.average && flight.averageSpeed) {
            EXPECT_NEAR(*flight.averageSpeed, *c.average, 1e-6);
        }
        EXPECT_EQ(flight.atMinimumSink, c.atMinimumSink);
    }
}

TEST(SpeedToFly, TheGlideOverTheGroundCountsTheAir) {
    struct Case {
        const char* what;
        double macCready, airmass;
        std::optional<double> groundGlideRatio;
        bool climbsInCruise;
    };
    const Case cases[] = {
        // Still air: the same as through the air, 39.686041 / 1.453978.
        {"still air at MacCready 2", 2, 0, 27.2948, false},
        // Sinking 1 m/s: 39.686041 / (1.453978 + 1), little more than half.
        {"air sinking 1 m/s at MacCready 1", 1, -1, 16.1721, false},
        // Rising 1 m/s at MacCready 1: W = 0.671 m/s, so the glider climbs.
        {"air rising 1 m/s at MacCready 1", 1, 1, std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto flight = std::get<SpeedToFly>(speedToFly(kTestPolar, c.macCready, c.airmass));
        EXPECT_EQ(flight.climbsInCruise, c.climbsInCruise);
        ASSERT_EQ(flight.groundGlideRatio.has_value(), c.groundGlideRatio.has_value());
        if (c.groundGlideRatio) {
            EXPECT_NEAR(*flight.groundGlideRatio, *c.groundGlideRatio, 1e-4);
        }
    }
}

TEST(SpeedToFly, AveragesInKmhAsGlideComputersGiveThem) {
    // Rising air 1 m/s: 75.54 and 75.54 km/h at MacCready 0.5, 92.99 and
    // 92.99 at 1; still air at MacCready 2: 142.87 and 82.73.
    struct Case {
        double macCready, airmass, speedKmh, averageKmh;
    };
    for (const Case& c :
         {Case{0.5, 1, 75.54, 75.54}, Case{1, 1, 92.99, 92.99}, Case{2, 0, 142.87, 82.73}}) {
        SCOPED_TRACE(c.macCready);
        const auto flight = std::get<SpeedToFly>(speedToFly(kTestPolar, c.macCready, c.airmass));
        EXPECT_NEAR(flight.speed * 3.6, c.speedKmh, 0.005);
        ASSERT_TRUE(flight.averageSpeed);
        EXPECT_NEAR(*flight.averageSpeed * 3.6, c.averageKmh, 0.005);
    }
}

TEST(SpeedToFly, BestGlideAndMacCreadyOneInKmh) {
    // The figures glide computers are checked against: 92.99 and 120.54 km/h.
    const auto best = std::get<SpeedToFly>(speedToFly(kTestPolar, 0, 0));
    const auto one = std::get<SpeedToFly>(speedToFly(kTestPolar, 1, 0));
    EXPECT_NEAR(best.speed, 25.8304, 5e-5);
    EXPECT_NEAR(one.speed, 33.4828, 5e-5);
    EXPECT_NEAR(one.speed * 3.6, 120.5, 0.05);
}

TEST(SpeedToFly, PolarsWithoutAMinimumSink) {
    struct Case {
        const char* what;
        FlightPolar polar;
        NoSpeedToFly reason;
    };
    const Case cases[] = {
        {"a straight line", {0, 0.02, 0.3}, NoSpeedToFly::NotCurvedUp},
        {"upside down", {-0.001, 0.1, 0.3}, NoSpeedToFly::NotCurvedUp},
        {"vertex behind the origin", {0.002, 0.01, 0.5}, NoSpeedToFly::MinimumSinkAtRest},
        {"vertex at rest", {0.002, 0, 0.5}, NoSpeedToFly::MinimumSinkAtRest},
        // Least sink at 0.1 / 0.004 = 25 m/s: 1.25 - 2.5 + 1 = -0.25 m/s, a climb.
        {"minimum sink below 0", {0.002, -0.1, 1.0}, NoSpeedToFly::MinimumSinkNotAbove0},
        // At 1 / 0.125 = 8 m/s: 4 - 8 + 4 = 0, exactly in binary.
        {"minimum sink 0", {0.0625, -1, 4}, NoSpeedToFly::MinimumSinkNotAbove0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto least = minimumSinkSpeed(c.polar);
        ASSERT_TRUE(std::holds_alternative<NoSpeedToFly>(least));
        EXPECT_EQ(std::get<NoSpeedToFly>(least), c.reason);
        const auto flight = speedToFly(c.polar, 1, 0);
        ASSERT_TRUE(std::holds_alternative<NoSpeedToFly>(flight));
        EXPECT_EQ(std::get<NoSpeedToFly>(flight), c.reason);
        EXPECT_EQ(noSpeedToFlyText(c.reason).rfind("no speed to fly: ", 0), 0u);
    }
}

TEST(SpeedToFly, FiguresBeyondTheRangeOfADoubleAreNoSpeedToFly) {
    struct Case {
        const char* what;
        FlightPolar polar;
    };
    const Case cases[] = {
        // Minimum sink at 0.5 m/s, but (c + m) / a = 1e300 / 1e-300 overflows.
        {"tangent speed", {1e-300, -1e-300, 1e300}},
        // The tangent, sqrt(2 / 1e-300) = 1.4e150 m/s, lies below minimum
        // sink at 1e-10 / 2e-300 = 5e289 m/s, where a·V² = 2.5e279 but
        // V² = 2.5e579 overflows.
        {"sink at minimum sink", {1e-300, -1e-10, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto flight = speedToFly(c.polar, 1, 0);
        const auto* none = std::get_if<NoSpeedToFly>(&flight);
        EXPECT_TRUE(none && *none == NoSpeedToFly::TooLarge);
    }
    EXPECT_EQ(noSpeedToFlyText(NoSpeedToFly::TooLarge),
              "no speed to fly: its speeds or sinks are too large to compute");
}

TEST(SpeedToFly, NoGlideRatioWhereThePolarDoesNotSink) {
    // W = 0.01·(V - 10)² + 1e-12 sinks a hair above nothing at its minimum,
    // V = 10 m/s, where rising air of 1 m/s at MacCready 0 puts the speed: a
    // sink within the noise of 0 (isZeroSink) gives no glide ratio. (With
    // none at all the polar has no speed to fly, as above.)
    const auto result = speedToFly({0.01, -0.2, 1 + 1e-12}, 0, 1);
    ASSERT_TRUE(std::holds_alternative<SpeedToFly>(result));
    const SpeedToFly& flight = std::get<SpeedToFly>(result);
    EXPECT_NEAR(flight.speed, 10, 1e-12);
    EXPECT_TRUE(flight.atMinimumSink);
    EXPECT_FALSE(flight.glideRatio);
}

TEST(SpeedToFlyTable, MetricRowsMarkWhatTheirNumbersCannotSay) {
    // 160 km/h = 44.444 m/s is the highest point: V reaches it at
    // m = 44.444²·a - c = 2.882, so MacCready 3.0 lies beyond the points.
    const auto table = speedToFlyTable(kTestFlown, macCreadySettings(kMetricUnits), {});
    ASSERT_TRUE(std::holds_alternative<std::vector<SpeedToFlyRow>>(table));
    const auto& rows = std::get<std::vector<SpeedToFlyRow>>(table);
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_EQ(rows[0].macCready, 0.0);
    EXPECT_NEAR(rows[0].flight.speed, 25.830434, 1e-6);
    EXPECT_EQ(rowNote(rows[0]), "no climb: no average");
    EXPECT_EQ(rows[2].macCready, 1.0);
    EXPECT_NEAR(rows[2].flight.speed, 33.482780, 1e-6);
    EXPECT_EQ(rowNote(rows[2]), "");
    EXPECT_FALSE(rows[5].extrapolated);  // 2.5 m/s: 152.8 km/h
    EXPECT_TRUE(rows[6].extrapolated);   // 3.0 m/s: 162.2 km/h
    EXPECT_EQ(rowNote(rows[6]), "beyond the points");
    EXPECT_EQ(rows[10].macCready, 5.0);
    EXPECT_NEAR(rows[10].flight.speed, 54.190752, 1e-6);
    EXPECT_NEAR(*rows[10].flight.averageSpeed, 33.124400, 1e-6);
}

TEST(SpeedToFlyTable, TheHeavierPolarReachesFurtherBeforeItsPoints) {
    // At 368 kg the points lie at 86.06 to 172.12 km/h; MacCready 3.0 gives
    // 170.27 km/h (inside), 3.5 gives 179.32 km/h (beyond).
    const auto flown = std::get<FlownPolar>(flownAt(kTestFlown, 368, 0));
    const auto rows = std::get<std::vector<SpeedToFlyRow>>(
        speedToFlyTable(flown, macCreadySettings(kMetricUnits), {}));
    EXPECT_NEAR(rows[6].flight.speed * 3.6, 170.2658, 1e-4);
    EXPECT_FALSE(rows[6].extrapolated);
    EXPECT_TRUE(rows[7].extrapolated);
}

TEST(SpeedToFlyTable, APointsOwnSpeedIsWithinThePoints) {
    // Polars written with their first point at best glide: the fit through
    // 100/0.57, 120/0.76, 150/1.33 is a = 0.00019, b = -0.0323, c = 1.9
    // (by divided differences), so c / a = 10000 and MacCready 0 flies at
    // exactly 100 km/h, the lowest point. The same holds for a = 0.00006,
    // b = -0.006, c = 0.6 through 100/0.60, 150/1.05, 200/1.80.
    struct Case {
        const char* what;
        double V1, V2, V3, W1, W2, W3, mass;
    };
    const Case cases[] = {
        {"points 100/120/150", 100, 120, 150, 0.57, 0.76, 1.33, 377},
        {"points 100/150/200", 100, 150, 200, 0.60, 1.05, 1.80, 480},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto fitted = fitPolar(c.V1, c.V2, c.V3, c.W1, c.W2, c.W3);
        ASSERT_TRUE(fitted);
        const FlownPolar flown{*fitted, c.mass, {{c.V1, c.V2, c.V3}}};
        const auto rows = std::get<std::vector<SpeedToFlyRow>>(
            speedToFlyTable(flown, macCreadySettings(kMetricUnits), {}));
        EXPECT_NEAR(rows[0].flight.speed * 3.6, 100, 1e-9);
        EXPECT_FALSE(rows[0].extrapolated);
        EXPECT_EQ(rowNote(rows[0]), "no climb: no average");
    }
}

TEST(SpeedToFlyTable, KnotsRunFromZeroToTenKnots) {
    // MacCready 2 kt = 1.028889 m/s: V = sqrt((1.47 + 1.028889) / 0.0022032)
    // = 33.678 m/s = 65.4648 kt; W = 1.0106 m/s = 1.9645 kt; average
    // V·m / (m + W) = 33.0257 kt.
    const auto table = speedToFlyTable(kTestFlown, macCreadySettings(kKnotUnits), {});
    const auto& rows = std::get<std::vector<SpeedToFlyRow>>(table);
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_NEAR(speedIn(kKnotUnits, rows[2].flight.speed), 65.4648, 1e-4);
    EXPECT_NEAR(verticalSpeedIn(kKnotUnits, rows[2].flight.sink), 1.9645, 1e-4);
    EXPECT_NEAR(speedIn(kKnotUnits, *rows[2].flight.averageSpeed), 33.0257, 1e-4);
    EXPECT_NEAR(verticalSpeedIn(kKnotUnits, rows[10].macCready), 10, 1e-12);
}

TEST(SpeedToFlyTable, RisingAirAndNoPointsAndNoMinimumSink) {
    // Air rising 2 m/s: c + m - u < 0 up to m = 0.5, and the tangent lies
    // below minimum sink (19.93 m/s) up to m = 1.41 (at m = 1:
    // sqrt(0.47 / a) = 14.6 m/s), so those rows fly at minimum sink,
    // 71.76 km/h, below the lowest point (80 km/h). At m = 1.5:
    // V = sqrt(0.97 / a) = 20.983 m/s, W = 0.59689 m/s < 2 m/s: the glider
    // climbs in the cruise, so its average is its speed (not
    // V·m / (m + W - u) = 324.84 m/s).
    const auto rows = std::get<std::vector<SpeedToFlyRow>>(
        speedToFlyTable(kTestFlown, macCreadySettings(kMetricUnits), {2, 1}));
    EXPECT_EQ(rowNote(rows[0]),
              "at minimum sink; climbs in the cruise: no thermal needed; beyond the points");
    EXPECT_EQ(rowNote(rows[1]),
              "at minimum sink; climbs in the cruise: no thermal needed; beyond the points");
    EXPECT_EQ(rowNote(rows[2]),
              "at minimum sink; climbs in the cruise: no thermal needed; beyond the points");
    EXPECT_NEAR(rows[2].flight.speed, 19.934641, 1e-6);
    EXPECT_NEAR(*rows[0].flight.averageSpeed, 19.934641, 1e-6);
    EXPECT_FALSE(rows[3].flight.atMinimumSink);
    EXPECT_NEAR(rows[3].flight.speed, 20.983, 1e-3);
    EXPECT_NEAR(*rows[3].flight.averageSpeed, 20.983, 1e-3);
    EXPECT_FALSE(rows[3].flight.groundGlideRatio);
    EXPECT_EQ(rowNote(rows[3]), "climbs in the cruise: no thermal needed; beyond the points");
    // A polar typed as coefficients has no points to lie beyond.
    FlownPolar typed = kTestFlown;
    typed.pointSpeeds.reset();
    const auto still = std::get<std::vector<SpeedToFlyRow>>(
        speedToFlyTable(typed, macCreadySettings(kMetricUnits), {}));
    EXPECT_FALSE(still[10].extrapolated);

    const FlownPolar straight{{0, 0.01, 0.3}, 300, std::nullopt};
    const auto none = speedToFlyTable(straight, macCreadySettings(kMetricUnits), {});
    ASSERT_TRUE(std::holds_alternative<NoSpeedToFly>(none));
    EXPECT_EQ(std::get<NoSpeedToFly>(none), NoSpeedToFly::NotCurvedUp);
}

TEST(SpeedToFlyTable, TheSettingsGivenReplaceTheElevenSteps) {
    // 0.5, 1.7 and 2 m/s in that order; 1.7 m/s: sqrt(3.17 / a) = 37.9318 m/s.
    const auto rows =
        std::get<std::vector<SpeedToFlyRow>>(speedToFlyTable(kTestFlown, {0.5, 1.7, 2}, {}));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].macCready, 1.7);
    EXPECT_NEAR(rows[1].flight.speed, 37.9318, 1e-4);
    EXPECT_NEAR(rows[2].flight.speed, 39.686041, 1e-6);
}

TEST(SpeedToFlyTable, HigherUpTheIndicatedSpeedsStayAndTheTrueOnesGrow) {
    // At 3000 m σ = 0.742140, 1/√σ = 1.160799. MacCready 0: the indicated
    // speed is the sea-level 92.99 km/h, the true one 92.99·1.160799 =
    // 107.94 km/h, sinking 0.671055·1.160799 = 0.77896 m/s. MacCready 2 is a
    // true climb: with a·√σ and c/√σ, V = sqrt((c/√σ + 2) / (a·√σ)) =
    // 159.08 km/h true, 137.05 indicated, W = 1.53108 m/s, average 90.11.
    const auto rows =
        std::get<std::vector<SpeedToFlyRow>>(speedToFlyTable(kTestFlown, {0, 2}, {0, 0.742140}));
    EXPECT_NEAR(rows[0].indicatedSpeed * 3.6, 92.99, 0.005);
    EXPECT_NEAR(rows[0].flight.speed * 3.6, 107.94, 0.005);
    EXPECT_NEAR(rows[0].flight.sink, 0.77896, 5e-5);
    EXPECT_NEAR(rows[1].flight.speed * 3.6, 159.08, 0.005);
    EXPECT_NEAR(rows[1].indicatedSpeed * 3.6, 137.05, 0.005);
    EXPECT_NEAR(rows[1].flight.sink, 1.53108, 5e-5);
    EXPECT_NEAR(*rows[1].flight.averageSpeed * 3.6, 90.11, 0.005);
    // The points are indicated speeds: 137.05 lies inside them.
    EXPECT_FALSE(rows[1].extrapolated);
}

}  // namespace
}  // namespace polar
