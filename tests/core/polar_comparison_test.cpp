// Two polars held against each other, worked by hand from three-point
// polars on round parabolas, and the physical polar's fit and tuning.
#include "core/polar_comparison.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/physical_polar.h"

namespace polar {
namespace {

// The reference: 80/0.60, 120/0.76, 160/1.24 km/h and m/s, the parabola
// W = 0.0001·V² − 0.016·V + 1.24 (at 100 km/h 1 − 1.6 + 1.24 = 0.64).
constexpr PolarCoefficients kReference{0.0001, -0.016, 1.24};
// Mine sinks 0.05 m/s more at every speed: 80/0.65, 120/0.81, 160/1.29.
constexpr PolarCoefficients kOffset{0.0001, -0.016, 1.29};

TEST(ComparisonRows, ThreeSpeedsWorkedByHand) {
    const std::vector<ComparisonRow> rows = comparisonRows(kOffset, kReference, 75, 125);
    // Only the multiples of 10 km/h inside the speeds both cover: 80, 90, ..., 120.
    ASSERT_EQ(rows.size(), 5u);
    struct Expected {
        std::size_t row;
        double speed, sink, referenceSink, percent, ratio, referenceRatio, ratioPercent;
    };
    // 80 km/h = 22.2222 m/s: 22.2222/0.65 = 34.188, 22.2222/0.60 = 37.037;
    // 0.05/0.60 = 8.333 %; 0.60/0.65 − 1 = −7.692 %.
    // 100 km/h = 27.7778 m/s: 0.69 and 0.64; 40.258 and 43.403; 7.8125 %, −7.246 %.
    // 120 km/h = 33.3333 m/s: 0.81 and 0.76; 41.152 and 43.860; 6.579 %, −6.173 %.
    const Expected expected[] = {
        {0, 80, 0.65, 0.60, 8.3333, 34.1880, 37.0370, -7.6923},
        {2, 100, 0.69, 0.64, 7.8125, 40.2576, 43.4028, -7.2464},
        {4, 120, 0.81, 0.76, 6.5789, 41.1523, 43.8596, -6.1728},
    };
    for (const Expected& e : expected) {
        const ComparisonRow& row = rows[e.row];
        SCOPED_TRACE(e.speed);
        EXPECT_DOUBLE_EQ(row.speed, e.speed);
        EXPECT_NEAR(row.sink, e.sink, 1e-12);
        EXPECT_NEAR(row.referenceSink, e.referenceSink, 1e-12);
        EXPECT_NEAR(row.sinkDifference, 0.05, 1e-12);
        EXPECT_NEAR(row.sinkDifferencePercent, e.percent, 1e-4);
        EXPECT_NEAR(row.glideRatio, e.ratio, 1e-4);
        EXPECT_NEAR(row.referenceGlideRatio, e.referenceRatio, 1e-4);
        EXPECT_NEAR(row.glideRatioDifferencePercent, e.ratioPercent, 1e-4);
    }
}

TEST(ComparisonRows, NoCommonSpeedGivesNoRow) {
    EXPECT_TRUE(comparisonRows(kOffset, kReference, 121, 129).empty());
}

TEST(EquivalentBugs, OverTheReferencesCruiseSpeeds) {
    // Best glide √(1.24/0.0001) = 111.36 km/h, MacCready 3: √(4.24/0.0001) =
    // 205.91 km/h: the whole speeds 112 to 205.
    struct Case {
        PolarCoefficients mine;
        double factor, bugs;
    };
    const Case cases[] = {
        // 1.1 times the reference: f = 1.1, 100·(1 − 1/1.1) = 9.0909.
        {{0.00011, -0.0176, 1.364}, 1.1, 9.0909},
        // 0.9 times: f = 0.9, 100·(1 − 1/0.9) = −11.111: flies better.
        {{0.00009, -0.0144, 1.116}, 0.9, -11.1111},
        // 0.05 m/s more: f = 1 + 0.05·ΣW_ref/ΣW_ref², the sums over 112..205
        // (worked apart in Python) 121.2459 and 173.85547: f = 1.034870,
        // bugs 3.3695.
        {kOffset, 1.034870, 3.3695},
    };
    for (const Case& c : cases) {
        const auto bugs = equivalentBugs(c.mine, kReference);
        ASSERT_TRUE(bugs);
        EXPECT_DOUBLE_EQ(bugs->lowest, 112);
        EXPECT_DOUBLE_EQ(bugs->highest, 205);
        EXPECT_NEAR(bugs->factor, c.factor, 1e-6);
        EXPECT_NEAR(bugs->bugs, c.bugs, 1e-4);
    }
}

TEST(PhysicalPolar, FitsPointsOnItsCurveExactly) {
    // A = 1.4e-5 s²/m², B = 11 m²/s²: at 25 m/s 0.21875 + 0.44 = 0.65875 m/s,
    // at 50 m/s 1.75 + 0.22 = 1.97 m/s; at 36 km/h (10 m/s) 0.014 + 1.1 = 1.114 m/s.
    const std::vector<WeightedPoint> points = {{90, 0.65875, 1}, {180, 1.97, 2}, {36, 1.114, 1}};
    const auto fit = fitPhysicalPolar(points);
    ASSERT_TRUE(fit);
    EXPECT_NEAR(fit->polar.A, 1.4e-5, 1e-15);
    EXPECT_NEAR(fit->polar.B, 11, 1e-10);
    EXPECT_NEAR(fit->rmsResidual, 0, 1e-12);
    EXPECT_NEAR(fit->rSquared, 1, 1e-12);
    EXPECT_NEAR(fit->errorA, 0, 1e-15);
    // Best glide (11/1.4e-5)^¼ = 29.773 m/s, ratio 1/(2·√(1.54e-4)) = 40.291;
    // minimum sink at (11/4.2e-5)^¼ = 22.622 m/s.
    EXPECT_NEAR(physicalBestGlideSpeed(fit->polar), 29.773, 1e-3);
    EXPECT_NEAR(physicalBestGlideRatio(fit->polar), 40.291, 1e-3);
    EXPECT_NEAR(physicalMinSinkSpeed(fit->polar), 22.622, 1e-3);
}

TEST(PhysicalPolar, RefusedWithoutTwoSpeedsOrAGliderShape) {
    EXPECT_FALSE(fitPhysicalPolar({{100, 0.7, 1}, {100, 0.8, 1}}));
    // Sinks falling with speed: B above 0 but A below.
    EXPECT_FALSE(fitPhysicalPolar({{60, 2.0, 1}, {120, 0.5, 1}, {180, 0.2, 1}}));
}

TEST(PhysicalPolar, ScattersGiveStandardErrors) {
    // Four points: 0.01 m/s above and below the curve of the test above, in turn.
    const auto fit =
        fitPhysicalPolar({{90, 0.66875, 1}, {180, 1.96, 1}, {36, 1.124, 1}, {126, 0.90454, 1}});
    ASSERT_TRUE(fit);
    EXPECT_GT(fit->errorA, 0);
    EXPECT_GT(fit->errorB, 0);
    EXPECT_LT(fit->rSquared, 1);
}

TEST(TunedScalars, EachMovesByItsCoefficientsRatio) {
    // 1.2·1.4/1.6 = 1.05; 0.9·11/10 = 0.99.
    const DragScalars tuned = tunedScalars({1.2, 0.9}, {1.6e-5, 10}, {1.4e-5, 11});
    EXPECT_NEAR(tuned.parasite, 1.05, 1e-12);
    EXPECT_NEAR(tuned.induced, 0.99, 1e-12);
}

}  // namespace
}  // namespace polar
