#include "core/speed_limit.h"

#include <gtest/gtest.h>

namespace polar {
namespace {

// W = 0.001·V² - 0.05·V + 1.2 in m/s, the program's polar in km/h: best
// glide at √1200 = 34.641 m/s; MacCready 0.5 would fly √1700 = 41.231 m/s.
// At a maximum speed of 40 m/s (144 km/h) the sink is 1.6 - 2 + 1.2 = 0.8 m/s,
// the glide ratio 50, and the average for MacCready m is 40·m / (m + 0.8).
const FlownPolar kPolar{{0.001 / (3.6 * 3.6), -0.05 / 3.6, 1.2}, 400, {{90, 126, 162}}};

TEST(SpeedLimit, SpeedsAboveTheMaximumAreFlownAtIt) {
    const auto table = std::get<std::vector<SpeedToFlyRow>>(
        speedToFlyTable(kPolar, macCreadySettings(kMetricUnits), {}));
    const auto rows = cappedAtMaxSpeed(table, kPolar, {}, 40);
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_FALSE(rows[0].atMaxSpeed);
    EXPECT_NEAR(rows[0].flight.speed, 34.641016, 1e-6);
    EXPECT_EQ(rowNote(rows[0]), "no climb: no average");
    struct Case {
        std::size_t row;
        double average;  // m/s
    };
    for (const Case c : {Case{1, 15.384615}, Case{2, 22.222222}, Case{10, 34.482759}}) {
        const SpeedToFlyRow& row = rows[c.row];
        EXPECT_TRUE(row.atMaxSpeed) << c.row;
        EXPECT_DOUBLE_EQ(row.flight.speed, 40);
        EXPECT_NEAR(row.flight.sink, 0.8, 1e-12);
        EXPECT_NEAR(*row.flight.glideRatio, 50, 1e-9);
        EXPECT_NEAR(*row.flight.averageSpeed, c.average, 1e-6) << c.row;
        EXPECT_FALSE(row.extrapolated);
        EXPECT_EQ(rowNote(row), "at VNE");
    }
}

TEST(SpeedLimit, TheCappedSpeedIsJudgedAgainstThePoints) {
    // In rising air of 0.5 m/s MacCready 0 flies √700 = 26.458 m/s, below the
    // limit of 30 m/s (108 km/h), which lies below the lowest point of 126 km/h.
    FlownPolar faster = kPolar;
    faster.pointSpeeds = {{126, 150, 162}};
    const auto table = std::get<std::vector<SpeedToFlyRow>>(
        speedToFlyTable(faster, macCreadySettings(kMetricUnits), {0.5, 1}));
    const auto rows = cappedAtMaxSpeed(table, faster, {0.5, 1}, 30);
    EXPECT_FALSE(rows[0].atMaxSpeed);
    EXPECT_NEAR(rows[0].flight.speed, 26.457513, 1e-6);
    EXPECT_TRUE(rows[1].atMaxSpeed);
    EXPECT_TRUE(rows[1].extrapolated);
    EXPECT_EQ(rowNote(rows[1]), "at VNE; beyond the points");
    // 0.9 - 1.5 + 1.2 = 0.6 m/s sink; the average 30·0.5 / (0.5 + 0.6 - 0.5) = 25 m/s.
    EXPECT_NEAR(rows[1].flight.sink, 0.6, 1e-12);
    EXPECT_NEAR(*rows[1].flight.averageSpeed, 25, 1e-9);
}

TEST(SpeedLimit, AMaximumAtTheHighestPointIsWithinThePoints) {
    // MacCready 5 flies √6200 = 78.74 m/s, above either limit. 240 km/h, the
    // highest point, is 66.66666666666667 m/s as a file writes it to the
    // last digit; 66.67 m/s is 240.012 km/h, beyond it.
    FlownPolar reaching = kPolar;
    reaching.pointSpeeds = {{90, 126, 240}};
    const std::vector<double> settings{5};
    const auto table =
        std::get<std::vector<SpeedToFlyRow>>(speedToFlyTable(reaching, settings, {}));
    const struct {
        double maxSpeed;  // m/s
        const char* note;
    } cases[] = {{66.66666666666667, "at VNE"}, {66.67, "at VNE; beyond the points"}};
    for (const auto& c : cases) {
        const auto rows = cappedAtMaxSpeed(table, reaching, {}, c.maxSpeed);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rowNote(rows[0]), c.note) << c.maxSpeed;
    }
}

}  // namespace
}  // namespace polar
