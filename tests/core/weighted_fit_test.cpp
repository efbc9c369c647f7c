/*
 * Tests fitWeightedPoints, which fits sink W = a·V² + b·V + c to points carrying a speed, a sink
 * and a weight, and returns either a WeightedFit holding the coefficients, their standard errors,
 * minimum sink and best glide with error bands and the fitted speed range, or a FitRefusal with
 * its reason. It also checks trueAirspeed against the standard atmosphere.
 */
#include "core/weighted_fit.h"

#include <gtest/gtest.h>

#include "core/straight_glides.h"

namespace polar {
namespace {

// The figures below were worked out with exact fractions from the normal
// equations in V itself, and the bands with numerical derivatives.
TEST(WeightedFit, WeighsPointsAndGivesStandardErrors) {
    struct Case {
        const char* what;
        std::vector<double> weights;
        double a, b, c, errorA, errorB, errorC, minSink, minSinkError, bestGlide, bestGlideError;
    };
    const Case cases[] = {
        {"unequal weights",
         {30, 60, 40, 20, 50},
         0.00016393129770992366,
         -0.027198473282442747,
         1.792118320610687,
         1.153949105195403e-05,
         0.002621268481649173,
         0.14123563955955284,
         0.6639674439477823,
         0.010393066577197567,
         39.224177844251486,
         0.604816584722609},
        {"equal weights: the plain least squares",
         {2, 2, 2, 2, 2},
         0.00016428571428571428,
         -0.027342857142857144,
         1.8044285714285715,
         1.0594569267279519e-05,
         0.002344250456773259,
         0.12305855583121926,
         0.666727950310559,
         0.009805160798648656,
         39.16712500686163,
         0.5749650014436856},
    };
    const double speeds[] = {70, 90, 110, 130, 150};
    const double sinks[] = {0.70, 0.66, 0.80, 1.02, 1.40};
    // Both cases share the five speeds and sinks and differ only in weights; get_if yields null on
    // a refusal, which the ASSERT turns into a failed case before any field is read.
    for (const Case& c : cases) {
        std::vector<WeightedPoint> points;
        for (std::size_t i = 0; i < 5; ++i) points.push_back({speeds[i], sinks[i], c.weights[i]});
        const auto outcome = fitWeightedPoints(points);
        const auto* fit = std::get_if<WeightedFit>(&outcome);
        ASSERT_TRUE(fit) << c.what;
        EXPECT_NEAR(fit->fit.polar.a, c.a, 1e-12) << c.what;
        EXPECT_NEAR(fit->fit.polar.b, c.b, 1e-10) << c.what;
        EXPECT_NEAR(fit->fit.polar.c, c.c, 1e-8) << c.what;
        EXPECT_NEAR(fit->errorA, c.errorA, 1e-12) << c.what;
        EXPECT_NEAR(fit->errorB, c.errorB, 1e-10) << c.what;
        EXPECT_NEAR(fit->errorC, c.errorC, 1e-8) << c.what;
        EXPECT_NEAR(fit->minSink.value, c.minSink, 1e-9) << c.what;
        EXPECT_NEAR(fit->minSink.error, c.minSinkError, 1e-6) << c.what;
        EXPECT_NEAR(fit->bestGlide.value, c.bestGlide, 1e-7) << c.what;
        EXPECT_NEAR(fit->bestGlide.error, c.bestGlideError, 1e-5) << c.what;
        EXPECT_EQ(fit->fit.fittedSinks.size(), 5u) << c.what;
        // The range is the lowest and highest speed among the points.
        EXPECT_EQ(fit->fit.lowestSpeed, 70) << c.what;
        EXPECT_EQ(fit->fit.highestSpeed, 150) << c.what;
    }
}

// Three unit-weight points at three speeds fix the parabola exactly, so a weight of 1e-12 leaves
// the line's own coefficients. Minimum sink is c − b²/4a = 1.47 − 0.00059536/0.00068 = 0.59447;
// the best glide matches the tangent from the origin, V = √(c/a) ≈ 92.99 km/h with W ≈ 0.671 m/s,
// giving 92.99 / 3.6 / 0.671 ≈ 38.49.
TEST(WeightedFit, APointOfLittleWeightHardlyMovesThePolar) {
    // On W = 0.00017·V² − 0.0244·V + 1.47 but for 100 km/h (0.7 for 0.65).
    const auto outcome =
        fitWeightedPoints({{80, 0.606, 1}, {120, 0.99, 1}, {160, 1.918, 1}, {100, 0.7, 1e-12}});
    const auto* fit = std::get_if<WeightedFit>(&outcome);
    ASSERT_TRUE(fit);
    EXPECT_NEAR(fit->fit.polar.a, 0.00017, 1e-12);
    EXPECT_NEAR(fit->fit.polar.b, -0.0244, 1e-10);
    EXPECT_NEAR(fit->fit.polar.c, 1.47, 1e-8);
    EXPECT_NEAR(fit->minSink.value, 0.5944705882, 1e-9);
    EXPECT_NEAR(fit->bestGlide.value, 38.492295153, 1e-6);
}

// Repeated speeds count once, so 80, 80 and 120 give TooFewSpeeds; sinks that are level (a = 0) or
// bend downwards (a < 0) give NoMinimum whatever the weights.
TEST(WeightedFit, RefusesAsTheFitRefuses) {
    const auto twoSpeeds = fitWeightedPoints({{80, 0.6, 1}, {80, 0.7, 1}, {120, 1, 1}});
    ASSERT_TRUE(std::holds_alternative<FitRefusal>(twoSpeeds));
    EXPECT_EQ(std::get<FitRefusal>(twoSpeeds).reason, FitRefusal::Reason::TooFewSpeeds);
    const auto level = fitWeightedPoints({{80, 1, 1}, {100, 1, 2}, {120, 1, 3}});
    ASSERT_TRUE(std::holds_alternative<FitRefusal>(level));
    EXPECT_EQ(std::get<FitRefusal>(level).reason, FitRefusal::Reason::NoMinimum);
    const auto downwards = fitWeightedPoints({{80, 0.5, 1}, {100, 1, 2}, {120, 0.5, 3}});
    ASSERT_TRUE(std::holds_alternative<FitRefusal>(downwards));
    EXPECT_EQ(std::get<FitRefusal>(downwards).reason, FitRefusal::Reason::NoMinimum);
}

// At zero height the speed comes back unchanged; at 3000 m the expected figure is 100 / √0.7421 ≈
// 116.08.
TEST(TrueAirspeed, GrowsWithHeightAsTheStandardAtmosphereThins) {
    EXPECT_NEAR(trueAirspeed(100, 0), 100, 1e-9);
    // ISA density ratio 0.7421 at 3000 m.
    EXPECT_NEAR(trueAirspeed(100, 3000), 116.08, 0.01);
}

}  // namespace
}  // namespace polar
