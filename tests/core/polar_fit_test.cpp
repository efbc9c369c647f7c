/*
 * Tests fitPolar, which finds a parabola through three (km/h, m/s) points. They also cover Vsink,
 * which evaluates the parabola at a speed for a wing-loading factor k, and rescaled, which bakes k
 * into the coefficients. movedLoading and glideRatio are tested alongside.
 */
#include "core/polar_fit.h"

#include <gtest/gtest.h>

namespace polar {
namespace {

TEST(PolarFit, WorkedExample) {
    // By hand the three points give a = 41/360000, b = -103/7200 and c = 0.985. At 100 km/h that
    // is 1.13889 − 1.43056 + 0.985 = 0.69333 m/s.
    const auto polar = fitPolar(90, 130, 180, 0.62, 1.05, 2.10);
    ASSERT_TRUE(polar);
    EXPECT_NEAR(polar->a, 0.000113888888889, 1e-15);
    EXPECT_NEAR(polar->b, -0.0143055555556, 1e-13);
    EXPECT_NEAR(polar->c, 0.985, 1e-12);
    EXPECT_NEAR(Vsink(*polar, 90, 1), 0.62, 1e-12);
    EXPECT_NEAR(Vsink(*polar, 100, 1), 0.693333333333, 1e-11);
    EXPECT_NEAR(Vsink(*polar, 100, 1.1), 0.68829, 1e-5);
}

TEST(PolarFit, PassesThroughItsPointsInAnyOrder) {
    const auto forward = fitPolar(80, 120, 160, 0.6, 0.9, 1.5);
    // The same three points in another order must give the same coefficients.
    const auto backward = fitPolar(160, 80, 120, 1.5, 0.6, 0.9);
    ASSERT_TRUE(forward && backward);
    EXPECT_NEAR(forward->a, 0.00009375, 1e-17);
    EXPECT_NEAR(backward->a, forward->a, 1e-15);
    EXPECT_NEAR(backward->b, forward->b, 1e-13);
    EXPECT_NEAR(backward->c, forward->c, 1e-11);
    for (const auto& [V, W] : {std::pair{80.0, 0.6}, {120.0, 0.9}, {160.0, 1.5}})
        EXPECT_NEAR(Vsink(*forward, V, 1), W, 1e-12);
}

TEST(PolarFit, EqualSpeedsHaveNoParabola) {
    EXPECT_FALSE(fitPolar(90, 90, 180, 0.6, 1.0, 2.1));
    EXPECT_FALSE(fitPolar(90, 130, 130, 0.6, 1.0, 2.1));
    EXPECT_FALSE(fitPolar(0, 0, 0, 0, 0, 0));
    // Speeds this large overflow the fit, which is refused rather than giving non-finite
    // coefficients.
    EXPECT_FALSE(fitPolar(1e300, 2e300, 3e300, 1, 2, 3));  // overflows
}

TEST(Vsink, MovesThePolarToAnotherWingLoading) {
    const PolarCoefficients polar{0.002, -0.2, 6};
    // Every point (V, W) of the polar becomes (k·V, k·W).
    for (double k : {1.0, 1.1, 2.0}) {
        for (double V : {50.0, 60.0, 70.0})
            EXPECT_NEAR(Vsink(polar, k * V, k), k * Vsink(polar, V, 1), 1e-12) << k << " " << V;
    }
    // By hand: 0.002·2500 - 0.2·50 + 6 = 1; at k = 2, 0.001·10000 - 20 + 12 = 2.
    EXPECT_DOUBLE_EQ(Vsink(polar, 50, 1), 1);
    EXPECT_DOUBLE_EQ(Vsink(polar, 100, 2), 2);
}

TEST(Vsink, IsThePolarMovedByRescaled) {
    // Four times the wing loading: k = 2, a halved, c doubled.
    const PolarCoefficients moved = rescaled({0.002, -0.2, 6}, 2);
    EXPECT_DOUBLE_EQ(moved.a, 0.001);
    EXPECT_DOUBLE_EQ(moved.b, -0.2);
    EXPECT_DOUBLE_EQ(moved.c, 12);
    for (double V : {60.0, 100.0, 150.0})
        EXPECT_EQ(Vsink(moved, V, 1), Vsink({0.002, -0.2, 6}, V, 2)) << V;
}

TEST(MovedLoading, IsTheLoadingTheFactorMovesTo) {
    // sqrt(120 / 30) = 2: back from the factor to 120 kg/m².
    EXPECT_DOUBLE_EQ(movedLoading(30, 2), 120);
    EXPECT_DOUBLE_EQ(movedLoading(318, 1.5), 715.5);
    EXPECT_DOUBLE_EQ(movedLoading(30, 1), 30);
}

TEST(GlideRatio, IsTheDistanceFlownPerHeightLost) {
    // 90 km/h is 25 m/s: at 0.62 m/s sink, 40.32 m forward per metre down.
    EXPECT_NEAR(glideRatio(90, 0.62), 40.3225806, 1e-7);
    // 36 km/h is 10 m/s, and 10 / 0.5 gives 20.
    EXPECT_DOUBLE_EQ(glideRatio(36, 0.5), 20);
    EXPECT_DOUBLE_EQ(glideRatio(72, -2), -10);  // a rising polar: negative
}

}  // namespace
}  // namespace polar
