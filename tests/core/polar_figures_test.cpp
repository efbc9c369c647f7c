#include "core/polar_figures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace polar {
namespace {

// The worked example: the polar through (90, 0.62), (130, 1.05), (180, 2.10).
// By hand: a = 41/360000, b = -103/7200, c = 0.985; best glide at
// V = sqrt(c/a) = 92.9988 km/h with W = 2c + b·V = 0.63960 m/s, so
// L/D = (92.9988/3.6)/0.63960 = 40.389; minimum sink at V = -b/(2a) =
// 62.805 km/h with W = c - b²/(4a) = 0.53577 m/s.
const PolarCoefficients kExample{41.0 / 360000, -103.0 / 7200, 0.985};

TEST(PolarFigures, WorkedExampleByHand) {
    const PolarFigures figures = polarFigures(kExample);
    ASSERT_TRUE(figures.bestGlide);
    EXPECT_NEAR(figures.bestGlide->speed, 92.9988, 1e-4);
    EXPECT_NEAR(figures.bestGlide->value, 40.3893, 1e-4);
    ASSERT_TRUE(figures.minSink);
    EXPECT_NEAR(figures.minSink->speed, 62.8049, 1e-4);
    EXPECT_NEAR(figures.minSink->value, 0.535771, 1e-6);
}

TEST(PolarFigures, RescaledPolarMovesEveryPointByTheFactor) {
    // A wing loading 1.21 times as high: k = 1.1, so speeds and sinks grow
    // by 1.1 and the glide ratio stays.
    const PolarFigures figures = polarFigures(rescaled(kExample, 1.1));
    ASSERT_TRUE(figures.bestGlide && figures.minSink);
    EXPECT_NEAR(figures.bestGlide->speed, 92.9988 * 1.1, 1e-3);
    EXPECT_NEAR(figures.bestGlide->value, 40.3893, 1e-4);
    EXPECT_NEAR(figures.minSink->speed, 62.8049 * 1.1, 1e-3);
    EXPECT_NEAR(figures.minSink->value, 0.535771 * 1.1, 1e-6);
}

TEST(PolarFigures, MissingWhereThePolarHasNoSuchPoint) {
    struct Case {
        const char* what;
        PolarCoefficients polar;
        bool bestGlide;
        bool minSink;
    };
    const Case cases[] = {
        {"a = 0: a straight line", {0, 0.01, 0.5}, false, false},
        {"a < 0: upside down", {-1e-4, 0.01, 0.5}, false, false},
        {"c = 0", {1e-4, -0.01, 0}, false, true},
        {"c < 0", {1e-4, -0.01, -0.1}, false, true},
        {"vertex at a negative speed", {1e-4, 0.01, 0.5}, true, false},
        {"sinks nowhere near the tangent: W(V*) <= 0", {1e-4, -0.03, 1.0}, false, true},
        {"not finite", {std::nan(""), 0, 1}, false, false},
    };
    for (const Case& c : cases) {
        const PolarFigures figures = polarFigures(c.polar);
        EXPECT_EQ(figures.bestGlide.has_value(), c.bestGlide) << c.what;
        EXPECT_EQ(figures.minSink.has_value(), c.minSink) << c.what;
    }
}

}  // namespace
}  // namespace polar
