#include "core/speed_ring.h"

#include <gtest/gtest.h>

#include "core/flight_units.h"

namespace polar {
namespace {

// The glide computers' test polar (80/0.606, 120/0.99, 160/1.918 at
// 318 kg) in SI units, worked out by hand: a = 0.0022032, b = -0.08784,
// c = 1.47. Minimum sink at 19.934641 m/s (71.76 km/h), best glide at
// √(c/a) = 25.830434 m/s (92.99 km/h).
const FlightPolar kTestPolar{0.0022032, -0.08784, 1.47};
const Dial kFiveMsDial{5, 270};

double kmh(double speed) { return speed / kKmhPerMs; }

TEST(SpeedRing, OffsetsAndDegreesOfTheTestPolar) {
    // Worked with exact fractions: ordinary -(2aV² + bV), netto c - aV²;
    // degrees on a ±5 m/s dial over 270°: offset · 27.
    struct Case {
        double speedKmh;
        double ordinary, degrees, netto;
    };
    const Case cases[] = {
        {80, -0.2240, -6.048, +0.3820},    {100, -0.9600, -25.920, -0.2300},
        {120, -1.9680, -53.136, -0.9780},  {140, -3.2480, -87.696, -1.8620},
        {160, -4.8000, -129.600, -2.8820},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speedKmh);
        const double ordinary = ringOffset(kTestPolar, Variometer::Ordinary, kmh(c.speedKmh));
        EXPECT_NEAR(ordinary, c.ordinary, 1e-9);
        EXPECT_NEAR(dialDegrees(kFiveMsDial, ordinary), c.degrees, 1e-9);
        EXPECT_NEAR(ringOffset(kTestPolar, Variometer::Netto, kmh(c.speedKmh)), c.netto, 1e-9);
    }
}

TEST(SpeedRing, DegreesFollowTheDial) {
    // -2 m/s on a ±10 kt (±5.144444 m/s) dial over 300°: -600 / 10.288889.
    EXPECT_NEAR(dialDegrees(Dial{10 * kMsPerKnot, 300}, -2), -58.315335, 1e-6);
    // The dial's end from the index at 0.
    EXPECT_NEAR(dialDegrees(kFiveMsDial, -5), -135, 1e-12);
}

TEST(SpeedRing, TheIndexStandsAtMinimumSinkOrBestGlide) {
    const auto ordinary = indexSpeed(kTestPolar, Variometer::Ordinary);
    const auto netto = indexSpeed(kTestPolar, Variometer::Netto);
    ASSERT_TRUE(std::holds_alternative<double>(ordinary));
    ASSERT_TRUE(std::holds_alternative<double>(netto));
    EXPECT_NEAR(std::get<double>(ordinary), 19.934641, 1e-6);
    EXPECT_NEAR(std::get<double>(netto), 25.830434, 1e-6);
    // The offset vanishes on the index.
    EXPECT_NEAR(ringOffset(kTestPolar, Variometer::Ordinary, 19.934641), 0, 1e-6);
    EXPECT_NEAR(ringOffset(kTestPolar, Variometer::Netto, 25.830434), 0, 1e-6);
}

TEST(SpeedRing, PolarsWithoutARing) {
    struct Case {
        const char* what;
        FlightPolar polar;
        Variometer variometer;
        NoRing reason;
    };
    const Case cases[] = {
        {"straight", {0, -0.1, 1}, Variometer::Ordinary, NoRing::NotCurvedUp},
        {"bent down", {-0.001, 0.05, 1}, Variometer::Netto, NoRing::NotCurvedUp},
        {"least sink at rest", {0.002, 0.01, 1}, Variometer::Ordinary, NoRing::MinimumSinkAtRest},
        {"no sink at rest", {0.002, -0.1, 0}, Variometer::Netto, NoRing::NoBestGlide},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto marks = ringMarks(c.polar, c.variometer, kFiveMsDial, kmh(10), std::nullopt);
        ASSERT_TRUE(std::holds_alternative<NoRing>(marks));
        EXPECT_EQ(std::get<NoRing>(marks), c.reason);
    }
    // With no sink at rest an ordinary ring still has its index.
    EXPECT_TRUE(std::holds_alternative<double>(
        indexSpeed(FlightPolar{0.002, -0.1, 0}, Variometer::Ordinary)));
    EXPECT_EQ(noRingText(NoRing::NoBestGlide),
              "no speed ring: the polar has no best glide for a netto variometer's index");
}

TEST(SpeedRing, MarksFromTheIndexToTheDialsEnd) {
    // Every 10 km/h from the index up while the offset stays at or above
    // -10 m/s: ordinary 80 to 210 km/h (-9.870; 220 gives -11.088), netto
    // 100 to 250 km/h (-9.155; 260 gives -10.02). With a maximum speed of
    // 150 km/h the ordinary ring stops there.
    struct Case {
        const char* what;
        Variometer variometer;
        std::optional<double> maximumKmh;
        std::size_t count;
        double first, last, lastOffset;
    };
    const Case cases[] = {
        {"ordinary", Variometer::Ordinary, std::nullopt, 14, 80, 210, -9.870},
        {"netto", Variometer::Netto, std::nullopt, 16, 100, 250, -9.155},
        {"ordinary to 150 km/h", Variometer::Ordinary, 150, 8, 80, 150, -3.990},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<double> maximum;
        if (c.maximumKmh) maximum = kmh(*c.maximumKmh);
        const auto made = ringMarks(kTestPolar, c.variometer, kFiveMsDial, kmh(10), maximum);
        ASSERT_TRUE(std::holds_alternative<std::vector<RingMark>>(made));
        const auto& marks = std::get<std::vector<RingMark>>(made);
        ASSERT_EQ(marks.size(), c.count);
        EXPECT_NEAR(marks.front().speed * kKmhPerMs, c.first, 1e-9);
        EXPECT_NEAR(marks.back().speed * kKmhPerMs, c.last, 1e-9);
        EXPECT_NEAR(marks.back().offset, c.lastOffset, 1e-9);
        EXPECT_NEAR(marks.back().degrees, c.lastOffset * 27, 1e-9);
    }
}

}  // namespace
}  // namespace polar
