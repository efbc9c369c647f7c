#include "core/final_glide.h"

#include <gtest/gtest.h>

#include "core/air_density.h"

namespace polar {
namespace {

// The glide computers' test polar (80/0.606, 120/0.99, 160/1.918 km/h and
// m/s at 318 kg) in SI units: a = 0.0022032, b = -0.08784, c = 1.47.
const FlightPolar kTestPolar{0.0022032, -0.08784, 1.47};

TEST(FinalGlide, FiftyKilometresFromTwelveHundredMetres) {
    // A headwind w = 20 km/h = 5.5556 m/s: V = w + sqrt(w² + (b·w + c) / a)
    // = 27.3863 m/s = 98.59 km/h, W = 0.716807 m/s, ground speed 78.59 km/h,
    // G = 21.8307 / 0.716807 = 30.46; 50 km need 1641.7 m and the safety
    // 200 m: 1841.7 m, arriving at -641.7 m; 50000 / 1000 = 50.0 required;
    // 50 km at 78.59 km/h take 38.17 minutes. In still air: 92.99 km/h,
    // G = 38.49, 1299.0 m without the safety, 1499.0 m with it.
    struct Case {
        const char* what;
        double headwindKmh, safety;
        double speedKmh, groundSpeedKmh, glideRatio, needed, arrival, required, minutes;
    };
    const Case cases[] = {
        {"20 km/h headwind, 200 m safety", 20, 200, 98.59, 78.59, 30.46, 1841.7, -641.7, 50.0,
         38.17},
        {"no wind, no safety", 0, 0, 92.99, 92.99, 38.49, 1299.0, -99.0, 41.67, 32.26},
        {"no wind, 200 m safety", 0, 200, 92.99, 92.99, 38.49, 1499.0, -299.0, 50.0, 32.26},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FinalGlideTask task{50000, 1200, c.headwindKmh / 3.6, 0, 0, c.safety, std::nullopt};
        const auto result = finalGlide(kTestPolar, task);
        ASSERT_TRUE(std::holds_alternative<FinalGlide>(result));
        const FinalGlide& glide = std::get<FinalGlide>(result);
        EXPECT_EQ(glide.reach, GlideReach::Reaches);
        EXPECT_NEAR(glide.speed * 3.6, c.speedKmh, 0.005);
        EXPECT_NEAR(glide.groundSpeed * 3.6, c.groundSpeedKmh, 0.005);
        ASSERT_TRUE(glide.glideRatio);
        EXPECT_NEAR(*glide.glideRatio, c.glideRatio, 0.005);
        EXPECT_NEAR(*glide.heightNeeded, c.needed, 0.05);
        EXPECT_NEAR(*glide.arrivalHeight, c.arrival, 0.05);
        EXPECT_NEAR(*glide.requiredGlideRatio, c.required, 0.005);
        EXPECT_NEAR(*glide.time / 60, c.minutes, 0.005);
        EXPECT_FALSE(glide.atMinimumSink);
    }
}

TEST(FinalGlide, TailwindsSinkingAirAndMacCready) {
    struct Case {
        const char* what;
        double headwind, macCready, airmass;
        double speed, groundSpeed, glideRatio;
    };
    // While the air does not lift the glider at its least sink the tangent
    // always lies above minimum sink, however strong the tailwind.
    const Case cases[] = {
        // A tailwind of 10 m/s: sqrt(100 + (0.8784 + 1.47) / a) - 10 =
        // 24.1453 m/s; W = 0.633533, G = 34.1453 / 0.633533 = 53.90.
        {"tailwind 10 m/s", -10, 0, 0, 24.1453, 34.1453, 53.90},
        // Air sinking 1 m/s counts like MacCready 1 for the speed:
        // sqrt((c + 1) / a) = 33.4828 m/s, W = 0.998873, G = 33.4828 / 1.998873.
        {"sinking air 1 m/s", 0, 0, -1, 33.4828, 33.4828, 16.75},
        {"MacCready 1", 0, 1, 0, 33.4828, 33.4828, 33.52},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FinalGlideTask task{10000, 1000, c.headwind, c.macCready, c.airmass, 0, std::nullopt};
        const auto glide = std::get<FinalGlide>(finalGlide(kTestPolar, task));
        EXPECT_NEAR(glide.speed, c.speed, 5e-4);
        EXPECT_NEAR(glide.groundSpeed, c.groundSpeed, 5e-4);
        ASSERT_TRUE(glide.glideRatio);
        EXPECT_NEAR(*glide.glideRatio, c.glideRatio, 0.005);
        EXPECT_FALSE(glide.atMinimumSink);
    }
}

TEST(FinalGlide, GlidesThatGiveNoGlideRatio) {
    // While the glider descends the speed for a headwind always outruns it
    // (V - w = sqrt(...) > 0). In air rising 2 m/s, more than the least
    // sink, there is no tangent: minimum sink, 19.93 m/s, is flown, and a
    // headwind of 25 m/s blows the glider back (G would be
    // -5.07 / -1.41 > 0, yet it never gets there).
    const auto against =
        std::get<FinalGlide>(finalGlide(kTestPolar, {10000, 1000, 25, 0, 2, 0, std::nullopt}));
    EXPECT_TRUE(against.atMinimumSink);
    EXPECT_NEAR(against.groundSpeed, -5.0654, 5e-4);
    EXPECT_EQ(against.reach, GlideReach::NoHeadway);
    EXPECT_FALSE(against.glideRatio);
    EXPECT_FALSE(against.heightNeeded);
    EXPECT_FALSE(against.arrivalHeight);
    EXPECT_FALSE(against.time);
    EXPECT_NEAR(*against.requiredGlideRatio, 10.0, 1e-12);

    // Air rising 1 m/s: the tangent sqrt((c - 1) / a) = 14.6 m/s lies below
    // minimum sink, so 19.9346 m/s is flown, sinking 0.594 m/s: the glider
    // climbs all the way and needs only its safety height; 10 km at
    // 19.9346 m/s take 501.64 s.
    const auto lifted =
        std::get<FinalGlide>(finalGlide(kTestPolar, {10000, 1000, 0, 0, 1, 150, std::nullopt}));
    EXPECT_EQ(lifted.reach, GlideReach::NoDescent);
    EXPECT_FALSE(lifted.glideRatio);
    EXPECT_NEAR(*lifted.heightNeeded, 150, 1e-12);
    EXPECT_NEAR(*lifted.arrivalHeight, 850, 1e-12);
    EXPECT_NEAR(*lifted.time, 501.64, 0.005);
    EXPECT_TRUE(lifted.atMinimumSink);

    // At or below the safety height no glide ratio is required of it.
    const auto low =
        std::get<FinalGlide>(finalGlide(kTestPolar, {10000, 200, 0, 0, 0, 200, std::nullopt}));
    EXPECT_FALSE(low.requiredGlideRatio);
    EXPECT_NEAR(*low.arrivalHeight, 200 - (10000 / 38.4923 + 200), 1e-3);

    const auto none = finalGlide({0, 0.02, 0.3}, {10000, 1000, 0, 0, 0, 0, std::nullopt});
    ASSERT_TRUE(std::holds_alternative<NoSpeedToFly>(none));
    EXPECT_EQ(std::get<NoSpeedToFly>(none), NoSpeedToFly::NotCurvedUp);
}

TEST(FinalGlide, NeverFasterThanTheMaximumSpeed) {
    struct Case {
        const char* what;
        double headwind, macCready, maxSpeed;
        double speed, sink, glideRatio;
        bool atMaxSpeed;
    };
    const Case cases[] = {
        // MacCready 5: sqrt((c + 5) / a) = 54.1908 m/s (195.1 km/h) lies above
        // 150 km/h = 41.6667 m/s, flown instead: W = a·1736.111 + b·41.6667 +
        // c = 3.825 - 3.66 + 1.47 = 1.635 m/s, G = 41.6667 / 1.635 = 25.48.
        {"MacCready 5, VNE 150 km/h", 0, 5, 41.6667, 41.6667, 1.635, 25.48, true},
        // Below a maximum of 60 m/s the tangent is flown as without one.
        {"MacCready 5, VNE 216 km/h", 0, 5, 60, 54.1908, 0, 0, false},
        // A headwind of 10 m/s: 10 + sqrt(100 + (b·10 + c) / a) = 29.1968
        // m/s, above 25: W = 1.377 - 2.196 + 1.47 = 0.651, G = 15 / 0.651 = 23.04.
        {"10 m/s headwind, VNE 25 m/s", 10, 0, 25, 25, 0.651, 23.04, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FinalGlideTask task{50000, 1000, c.headwind, c.macCready, 0, 0, c.maxSpeed};
        const auto glide = std::get<FinalGlide>(finalGlide(kTestPolar, task));
        EXPECT_NEAR(glide.speed, c.speed, 5e-4);
        EXPECT_EQ(glide.atMaxSpeed, c.atMaxSpeed);
        EXPECT_FALSE(glide.atMinimumSink);
        if (!c.atMaxSpeed) continue;
        EXPECT_NEAR(glide.sink, c.sink, 5e-4);
        ASSERT_TRUE(glide.glideRatio);
        EXPECT_NEAR(*glide.glideRatio, c.glideRatio, 0.005);
    }
    // 50 km at 25.48 need 1962.0 m.
    const auto high =
        std::get<FinalGlide>(finalGlide(kTestPolar, {50000, 1000, 0, 5, 0, 0, 41.6667}));
    EXPECT_NEAR(*high.heightNeeded, 1962.0, 0.1);
}

TEST(AirDensity, TheStandardAtmosphere) {
    // (1 - 2.25577e-5·h)^4.25588: 1 at sea level, 0.742140 at 3000 m
    // (1/√σ = 1.160799), 0.297076 at 11000 m, 1.048890 at -500 m (the tables' 0.2971 and 1.0489).
    EXPECT_EQ(densityRatio(0), 1.0);
    EXPECT_NEAR(densityRatio(3000), 0.742140, 5e-7);
    EXPECT_NEAR(1 / std::sqrt(densityRatio(3000)), 1.160799, 5e-7);
    EXPECT_NEAR(densityRatio(11000), 0.297076, 5e-7);
    EXPECT_NEAR(densityRatio(-500), 1.048890, 5e-7);
    EXPECT_TRUE(usableAltitude(-1000));
    EXPECT_TRUE(usableAltitude(20000));
    EXPECT_FALSE(usableAltitude(20000.5));
    EXPECT_FALSE(usableAltitude(-1001));

    // σ = 0.25 (√σ = 0.5): a·0.5, b, c·2; the true sink at the true speed
    // twice the indicated one is twice the sea-level sink.
    const FlightPolar high = atDensity(kTestPolar, 0.25);
    EXPECT_NEAR(high.a, 0.0011016, 1e-15);
    EXPECT_EQ(high.b, -0.08784);
    EXPECT_NEAR(high.c, 2.94, 1e-15);
    EXPECT_NEAR(sinkAt(high, 2 * 25.830434), 2 * 0.671055, 1e-6);
    EXPECT_NEAR(indicatedSpeed(50, 0.25), 25, 1e-15);
}

}  // namespace
}  // namespace polar
