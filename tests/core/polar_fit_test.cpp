#include "core/polar_fit.h"

#include <gtest/gtest.h>

namespace polar {
namespace {

TEST(PolarFit, WorkedExample) {
    const auto polar = fitPolar(90, 130, 180, 0.62, 1.05, 2.10);
    ASSERT_TRUE(polar);
    EXPECT_NEAR(polar->a, 0.000113888888889, 1e-15);
    EXPECT_NEAR(polar->b, -0.0143055555556, 1e-13);
    EXPECT_NEAR(polar->c, 0.985, 1e-12);
    EXPECT_NEAR(sinkAt(*polar, 90, 1), 0.62, 1e-12);
    EXPECT_NEAR(sinkAt(*polar, 100, 1), 0.693333333333, 1e-11);
    EXPECT_NEAR(sinkAt(*polar, 100, 1.1), 0.68829, 1e-5);
}

TEST(PolarFit, PassesThroughItsPointsInAnyOrder) {
    const auto forward = fitPolar(80, 120, 160, 0.6, 0.9, 1.5);
    const auto backward = fitPolar(160, 80, 120, 1.5, 0.6, 0.9);
    ASSERT_TRUE(forward && backward);
    EXPECT_NEAR(forward->a, 0.00009375, 1e-17);
    EXPECT_NEAR(backward->a, forward->a, 1e-15);
    EXPECT_NEAR(backward->b, forward->b, 1e-13);
    EXPECT_NEAR(backward->c, forward->c, 1e-11);
    for (const auto& [V, W] : {std::pair{80.0, 0.6}, {120.0, 0.9}, {160.0, 1.5}})
        EXPECT_NEAR(sinkAt(*forward, V, 1), W, 1e-12);
}

TEST(PolarFit, EqualSpeedsHaveNoParabola) {
    EXPECT_FALSE(fitPolar(90, 90, 180, 0.6, 1.0, 2.1));
    EXPECT_FALSE(fitPolar(90, 130, 130, 0.6, 1.0, 2.1));
    EXPECT_FALSE(fitPolar(0, 0, 0, 0, 0, 0));
    EXPECT_FALSE(fitPolar(1e300, 2e300, 3e300, 1, 2, 3));  // overflows
}

TEST(Vsink, MovesThePolarToAnotherWingLoading) {
    const PolarCoefficients polar{0.002, -0.2, 6};
    // Every point (V, W) of the polar becomes (k·V, k·W).
    for (double k : {1.0, 1.1, 2.0}) {
        for (double V : {50.0, 60.0, 70.0})
            EXPECT_NEAR(sinkAt(polar, k * V, k), k * sinkAt(polar, V, 1), 1e-12) << k << " " << V;
    }
    double WS = -1;
    Vsink(WS, 0.002, -0.2, 6, 50, 1);
    EXPECT_DOUBLE_EQ(WS, 1);
}

}  // namespace
}  // namespace polar
