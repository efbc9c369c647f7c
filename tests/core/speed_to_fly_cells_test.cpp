// The texts every display gives a speed-to-fly row, worked by hand.
#include <gtest/gtest.h>

#include "core/speed_to_fly_cells.h"

namespace polar {
namespace {

// MacCready 1.75 m/s; 30 m/s indicated (108 km/h, 58.3153 kt, 67.1081 mph),
// 33 m/s true (118.8 km/h, 64.1469 kt); sink 1.2345 m/s (2.39968 kt, 243.012
// fpm); glide 24.25 through the air (a half, judged on its decimal form);
// no glide over the ground; average 12.5 m/s (45 km/h, 24.2981 kt).
SpeedToFlyRow sampleRow() {
    SpeedToFlyRow row;
    row.macCready = 1.75;
    row.indicatedSpeed = 30;
    row.flight.speed = 33;
    row.flight.sink = 1.2345;
    row.flight.glideRatio = 24.25;
    row.flight.averageSpeed = 12.5;
    return row;
}

TEST(SpeedToFlyCells, EachUnitPairAndSeparator) {
    const struct {
        Units units;
        char separator;
        std::string macCready, speed, trueSpeed, sink, average;
    } cases[] = {
        {kMetricUnits, '.', "1.75", "108.0", "118.8", "1.23", "45.0"},
        {kMetricUnits, ',', "1,75", "108,0", "118,8", "1,23", "45,0"},
        // 1.75 m/s = 3.40173 kt: two decimals at most.
        {kKnotUnits, '.', "3.4", "58.3", "64.1", "2.40", "24.3"},
        // 1.75 m/s = 344.488 fpm, whole; 58.3153 kt.
        {{SpeedUnit::Knots, VerticalUnit::FeetPerMinute},
         '.',
         "344",
         "58.3",
         "64.1",
         "243",
         "24.3"},
        {{SpeedUnit::MilesPerHour, VerticalUnit::MetresPerSecond},
         '.',
         "1.75",
         "67.1",
         "73.8",
         "1.23",
         "28.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(speedUnitName(c.units)) + " " + verticalSpeedUnitName(c.units) +
                     " '" + c.separator + "'");
        const SpeedToFlyCells cells = speedToFlyCells(sampleRow(), c.units, c.separator);
        EXPECT_EQ(cells.macCready, c.macCready);
        EXPECT_EQ(cells.speed, c.speed);
        EXPECT_EQ(cells.trueSpeed, c.trueSpeed);
        EXPECT_EQ(cells.sink, c.sink);
        EXPECT_EQ(cells.glideRatio, c.separator == '.' ? "24.3" : "24,3");
        EXPECT_EQ(cells.groundGlideRatio, std::nullopt);
        EXPECT_EQ(cells.averageSpeed, c.average);
    }
}

TEST(SpeedToFlyCells, HeadersNameTheUnits) {
    const SpeedToFlyHeaders metric = speedToFlyHeaders(kMetricUnits);
    EXPECT_EQ(metric.macCready, "MC m/s");
    EXPECT_EQ(metric.speed, "Speed km/h");
    EXPECT_EQ(metric.trueSpeed, "True km/h");
    EXPECT_EQ(metric.sink, "Sink m/s");
    EXPECT_EQ(metric.glideRatio, "L/D air");
    EXPECT_EQ(metric.groundGlideRatio, "L/D ground");
    EXPECT_EQ(metric.averageSpeed, "Average km/h");
    const SpeedToFlyHeaders mixed =
        speedToFlyHeaders({SpeedUnit::MilesPerHour, VerticalUnit::FeetPerMinute});
    EXPECT_EQ(mixed.macCready, "MC fpm");
    EXPECT_EQ(mixed.speed, "Speed mph");
    EXPECT_EQ(mixed.averageSpeed, "Average mph");
}

TEST(SpeedToFlyCells, TitleOfMassAndLoading) {
    // 526.3125 / 10.5 = 50.125 exactly: the half goes up.
    EXPECT_EQ(massAndLoadingText(526.3125, 50.125, '.'), "526.3 kg, 50.13 kg/m\u00b2");
    EXPECT_EQ(massAndLoadingText(318, 30.2857142857, ','), "318,0 kg, 30,29 kg/m\u00b2");
}

}  // namespace
}  // namespace polar
