#include "core/measured_fit.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/accepted.h"

namespace polar {
namespace {

using testing::accepted;

void expectRelativelyNear(double actual, double expected, double relative, const char* what) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * relative) << what;
}

TEST(MeasuredFit, NoiseFreePointsGiveTheirQuadraticBack) {
    struct Case {
        const char* what;
        std::vector<SpeedSink> points;
        PolarCoefficients polar;
    };
    const Case cases[] = {
        // W = 0.00012·V² − 0.018·V + 1.3 at ten speeds, in no particular order.
        {"ten speeds from 60 to 195 km/h",
         {{150, 1.3},
          {60, 0.652},
          {75, 0.625},
          {195, 2.353},
          {90, 0.652},
          {105, 0.733},
          {120, 0.868},
          {135, 1.057},
          {165, 1.597},
          {180, 1.948}},
         {0.00012, -0.018, 1.3}},
        // W = 0.001·(V − 3004.5)² + 0.6 at V = 3000 … 3009: a = 0.001, b =
        // −6.009, c = 9027.62025. Sums of V⁴ reach 8E14 while the curve moves
        // the sinks by 0.02 m/s: normal equations in V lose every digit here.
        {"a narrow band of high speeds",
         {{3000, 0.62025},
          {3001, 0.61225},
          {3002, 0.60625},
          {3003, 0.60225},
          {3004, 0.60025},
          {3005, 0.60025},
          {3006, 0.60225},
          {3007, 0.60625},
          {3008, 0.61225},
          {3009, 0.62025}},
         {0.001, -6.009, 9027.62025}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MeasuredFit fit = accepted(fitMeasuredPoints(c.points), fitRefusalMessage);
        expectRelativelyNear(fit.polar.a, c.polar.a, 1e-9, "a");
        expectRelativelyNear(fit.polar.b, c.polar.b, 1e-9, "b");
        expectRelativelyNear(fit.polar.c, c.polar.c, 1e-9, "c");
        EXPECT_LT(fit.quality.rmsResidual, 1e-9);
        EXPECT_NEAR(fit.quality.rSquared, 1, 1e-9);
        ASSERT_EQ(fit.fittedSinks.size(), c.points.size());
        for (std::size_t i = 0; i < c.points.size(); ++i)
            EXPECT_NEAR(fit.fittedSinks[i], c.points[i].sink, 1e-9) << c.points[i].speed;
    }
}

TEST(MeasuredFit, NoisyPointsWorkedOutByHand) {
    // V = 80 … 160 km/h is x = (V − 120) / 20 = −2 … 2. The sinks are the
    // curve 0.05·x² + 0.12·x + 0.78 = (0.74, 0.71, 0.78, 0.95, 1.22) plus
    // e = (−0.008, 0.012, 0.012, −0.028, 0.012) = 0.01·(−1, 2, 0, −2, 1) +
    // 0.002·(1, −4, 6, −4, 1), a vector orthogonal to 1, x and x² over
    // these x, so the least-squares curve is that curve and the residuals
    // are e. In V: a = 0.05 / 400 = 0.000125, b = 0.12 / 20 − 2·0.05·120 /
    // 400 = −0.024, c = 0.05·36 − 0.12·6 + 0.78 = 1.86.
    // Σe² = 0.000064 + 0.000144 + 0.000144 + 0.000784 + 0.000144 = 0.00128,
    // RMS = √(0.00128 / 5) = √0.000256 = 0.016.
    // Mean sink 4.4 / 5 = 0.88; deviations −0.148, −0.158, −0.088, 0.042,
    // 0.352; their squares sum to 0.021904 + 0.024964 + 0.007744 + 0.001764
    // + 0.123904 = 0.18028, R² = 1 − 0.00128 / 0.18028 = 0.9928999334.
    // The largest residual is −0.028 at 140 km/h.
    const std::vector<SpeedSink> points{
        {80, 0.732}, {100, 0.722}, {120, 0.792}, {140, 0.922}, {160, 1.232}};
    const MeasuredFit fit = accepted(fitMeasuredPoints(points), fitRefusalMessage);
    expectRelativelyNear(fit.polar.a, 0.000125, 1e-12, "a");
    expectRelativelyNear(fit.polar.b, -0.024, 1e-12, "b");
    expectRelativelyNear(fit.polar.c, 1.86, 1e-12, "c");
    EXPECT_NEAR(fit.quality.rmsResidual, 0.016, 1e-12);
    EXPECT_NEAR(fit.quality.rSquared, 0.9928999334, 1e-10);
    EXPECT_NEAR(fit.quality.maxResidual, -0.028, 1e-12);
    EXPECT_EQ(fit.quality.maxResidualSpeed, 140);
    const double fitted[] = {0.74, 0.71, 0.78, 0.95, 1.22};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(fit.fittedSinks[i], fitted[i], 1e-12) << i;
    EXPECT_EQ(fit.lowestSpeed, 80);
    EXPECT_EQ(fit.highestSpeed, 160);
    // The minimum sink lies at 0.024 / 0.00025 = 96 km/h, within 80 to 160.
    EXPECT_FALSE(minimumSinkExtrapolated(fit));
}

TEST(MeasuredFit, ThreeSpeedsGiveTheExactFit) {
    struct Case {
        double V[3];
        double W[3];
    };
    const Case cases[] = {
        {{90, 130, 180}, {0.62, 1.05, 2.10}},   // the worked example
        {{180, 90, 130}, {2.10, 0.62, 1.05}},   // the same, unordered
        {{100, 150, 200}, {0.64, 1.26, 2.55}},  // Racer 15m
        {{65, 90, 130}, {0.6, 0.74, 1.3}},      // E-Glider 2m
        {{70, 100, 150}, {0.72, 0.92, 1.8}},    // Vintage Wood
        {{95, 150, 200}, {0.50, 1.05, 2.10}},   // Open Class 26m
        {{72.5, 101.3, 187.9}, {0.58, 0.81, 2.93}},
    };
    for (const Case& c : cases) {
        const auto exact = fitPolar(c.V[0], c.V[1], c.V[2], c.W[0], c.W[1], c.W[2]);
        ASSERT_TRUE(exact);
        const std::vector<SpeedSink> points{{c.V[0], c.W[0]}, {c.V[1], c.W[1]}, {c.V[2], c.W[2]}};
        SCOPED_TRACE(c.V[0]);
        const MeasuredFit fit = accepted(fitMeasuredPoints(points), fitRefusalMessage);
        expectRelativelyNear(fit.polar.a, exact->a, 1e-9, "a");
        expectRelativelyNear(fit.polar.b, exact->b, 1e-9, "b");
        expectRelativelyNear(fit.polar.c, exact->c, 1e-9, "c");
        EXPECT_LT(fit.quality.rmsResidual, 1e-12);
    }
}

TEST(MeasuredFit, RepeatedSpeedsAreFittedThroughTheirMean) {
    // Three speeds: the fit passes through the mean sink at each, so two
    // readings at 100 km/h, 0.70 and 0.74, give the polar of 0.72 twice, with
    // residuals of ±0.02 there: RMS √(2·0.0004 / 4) = 0.02 / √2.
    const std::vector<SpeedSink> twice{{80, 0.74}, {100, 0.70}, {100, 0.74}, {140, 0.95}};
    const std::vector<SpeedSink> mean{{80, 0.74}, {100, 0.72}, {100, 0.72}, {140, 0.95}};
    const MeasuredFit fit = accepted(fitMeasuredPoints(twice), fitRefusalMessage);
    const MeasuredFit reference = accepted(fitMeasuredPoints(mean), fitRefusalMessage);
    expectRelativelyNear(fit.polar.a, reference.polar.a, 1e-9, "a");
    expectRelativelyNear(fit.polar.c, reference.polar.c, 1e-9, "c");
    EXPECT_NEAR(fit.quality.rmsResidual, 0.02 / std::sqrt(2.0), 1e-12);
}

TEST(MeasuredFit, RefusesWhatIsNoGliderPolar) {
    struct Case {
        const char* what;
        std::vector<SpeedSink> points;
        FitRefusal::Reason reason;
        std::string message;
    };
    using Reason = FitRefusal::Reason;
    const Case cases[] = {
        {"no points",
         {},
         Reason::TooFewSpeeds,
         "no speed and sink pairs: a polar needs three different speeds"},
        {"one speed",
         {{100, 0.7}, {100, 0.8}, {100, 0.9}},
         Reason::TooFewSpeeds,
         "only 1 different speed: a polar needs three"},
        {"two speeds",
         {{100, 0.7}, {150, 1.2}, {100, 0.72}, {150, 1.25}},
         Reason::TooFewSpeeds,
         "only 2 different speeds: a polar needs three"},
        {"a curve that bends down",
         {{80, 1.0}, {120, 1.2}, {160, 1.0}},
         Reason::NoMinimum,
         "the fitted polar does not curve upwards, so it has no minimum sink"},
        {"a level line",
         {{80, 0.8}, {120, 0.8}, {160, 0.8}, {200, 0.8}},
         Reason::NoMinimum,
         "the fitted polar does not curve upwards, so it has no minimum sink"},
        // W = 0.0001·V² + 0.001·V + 0.5: its lowest point at −0.001 / 0.0002 = −5 km/h.
        {"the minimum behind the glider",
         {{80, 1.22}, {120, 2.06}, {160, 3.22}},
         Reason::MinimumAtNoSpeed,
         "the fitted polar has its minimum sink at -5.0 km/h, at no forward speed"},
        // W = 0.0001·V² − 0.01·V − 0.1.
        {"a climb at 0 km/h",
         {{100, -0.1}, {150, 0.65}, {200, 1.9}},
         Reason::NoBestGlide,
         "the fitted polar's sink at 0 km/h is -0.100 m/s, not above 0, so it has no best "
         "glide"},
        // W = 0.0001·V² − 0.02·V + 0.5: 0.5 − 0.0004 / 0.0004 = −0.5 at 100 km/h.
        {"a climb at the minimum",
         {{60, -0.34}, {100, -0.5}, {160, -0.14}},
         Reason::MinimumSinkNotAbove0,
         "the fitted polar's minimum sink is -0.500 m/s, not above 0"},
        {"sinks beyond the double range when fitted",
         {{1, 1e308}, {2, -1e308}, {3, 1e308}},
         Reason::TooLarge,
         "the fitted polar is too large to compute"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto outcome = fitMeasuredPoints(c.points);
        ASSERT_TRUE(std::holds_alternative<FitRefusal>(outcome));
        const FitRefusal& refusal = std::get<FitRefusal>(outcome);
        EXPECT_EQ(refusal.reason, c.reason);
        EXPECT_EQ(fitRefusalMessage(refusal), c.message);
    }
}

TEST(MeasuredFit, WarnsOfAMinimumSinkOutsideTheMeasuredSpeeds) {
    struct Case {
        std::vector<SpeedSink> points;
        std::string warning;  // empty: none
    };
    const Case cases[] = {
        // W = 0.00016·V² − 0.0235·V + 1.5, lowest at 0.0235 / 0.00032 = 73.4375 km/h.
        {{{100, 0.75}, {150, 1.575}, {200, 3.2}},
         "the minimum sink lies at 73.4 km/h, outside the measured speeds (100.0 to 200.0 km/h): "
         "it is extrapolated"},
        {{{60, 0.666}, {75, 0.6375}, {90, 0.681}}, ""},
        // W = 0.0002·V² − 0.06·V + 5, lowest at 150 km/h, measured up to 140.
        {{{100, 1}, {120, 0.68}, {140, 0.52}},
         "the minimum sink lies at 150.0 km/h, outside the measured speeds (100.0 to 140.0 km/h): "
         "it is extrapolated"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warning);
        const MeasuredFit fit = accepted(fitMeasuredPoints(c.points), fitRefusalMessage);
        EXPECT_EQ(minimumSinkExtrapolated(fit), !c.warning.empty());
        if (!c.warning.empty()) {
            EXPECT_EQ(extrapolationWarning(fit), c.warning);
        }
    }
}

TEST(MeasuredFit, TheWarningJudgesAndSaysTheSpeedsAsTheReportPrintsThem) {
    // The report prints a tenth of km/h rounded from the double's exact value:
    // 93.74999999999999 (the double just below 93.75) is 93.7 there, though
    // its 15 digits, 93.7500000000000, would round to 93.8.
    const double justBelow = std::nextafter(93.75, 0.0);
    struct Case {
        double minimumAt;  // km/h
        double lowest, highest;
        std::string warning;  // empty: none
    };
    const Case cases[] = {
        {justBelow, 80, 93.7, ""},
        {justBelow, 80, 93.6,
         "the minimum sink lies at 93.7 km/h, outside the measured speeds (80.0 to 93.6 km/h): "
         "it is extrapolated"},
        // 0.04 km/h below the lowest point: both read 80.0.
        {79.96, 80, 160, ""},
        {80.06, 80.1, 160, ""},
        {79.94, 80, 160,
         "the minimum sink lies at 79.9 km/h, outside the measured speeds (80.0 to 160.0 km/h): "
         "it is extrapolated"},
        {160.06, 80, 160,
         "the minimum sink lies at 160.1 km/h, outside the measured speeds (80.0 to 160.0 km/h): "
         "it is extrapolated"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minimumAt);
        MeasuredFit fit;
        // W = 0.5·V² − 2·m·0.5·V + 1: the lowest sink at V = m, exactly.
        fit.polar = PolarCoefficients{0.5, -c.minimumAt, 1};
        fit.lowestSpeed = c.lowest;
        fit.highestSpeed = c.highest;
        EXPECT_EQ(minimumSinkExtrapolated(fit), !c.warning.empty());
        if (!c.warning.empty()) {
            EXPECT_EQ(extrapolationWarning(fit), c.warning);
        }
    }
}

}  // namespace
}  // namespace polar
