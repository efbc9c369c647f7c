#include "core/fit_points.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/number_text.h"
#include "support/accepted.h"

namespace polar {
namespace {

using testing::accepted;

// The points file of the README's worked example.
const std::vector<SpeedSink> kClub15m{{70, 0.65},  {80, 0.64},  {90, 0.69},  {100, 0.74},
                                      {110, 0.86}, {120, 0.99}, {130, 1.14}, {140, 1.36},
                                      {150, 1.57}, {160, 1.85}, {170, 2.12}, {180, 2.46}};

TEST(FitPoints, LowestMiddleAndHighestSpeedWithTheFittedSinks) {
    struct Case {
        const char* what;
        std::vector<SpeedSink> points;
        FitPoints expected;
    };
    const Case cases[] = {
        // Solved exactly in fractions: a = 0.000160814186, b = −0.0237175325,
        // c = 1.51616633; W(70) = 0.643929, W(125) = 1.064196, W(180) = 2.457390.
        {"the worked example", kClub15m, {{"70", "125", "180"}, {"0.6439", "1.0642", "2.4574"}}},
        // W = 0.00012·V² − 0.018·V + 1.3; halves go upwards: 69.5 → 70,
        // (69.5 + 180.5) / 2 = 125, 180.5 → 181. W(70) = 0.588 − 1.26 + 1.3 =
        // 0.628, W(125) = 1.875 − 2.25 + 1.3 = 0.925, W(181) = 3.93132 −
        // 3.258 + 1.3 = 1.97332.
        {"speeds on a half",
         {{69.5, 0.62863}, {100, 0.7}, {180.5, 1.96063}},
         {{"70", "125", "181"}, {"0.6280", "0.9250", "1.9733"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto points = fitPoints(accepted(fitMeasuredPoints(c.points), fitRefusalMessage));
        ASSERT_TRUE(std::holds_alternative<FitPoints>(points))
            << fitPointsRefusalMessage(std::get<FitPointsRefusal>(points));
        EXPECT_EQ(std::get<FitPoints>(points).speedTexts, c.expected.speedTexts);
        EXPECT_EQ(std::get<FitPoints>(points).sinkTexts, c.expected.sinkTexts);
    }
}

TEST(FitPoints, ThePolarOfTheWrittenPointsStaysWithinHalfAThousandthOfTheFit) {
    // Sets of points that spread the three written speeds as unevenly as
    // rounding can: a range of two or three km/h, a middle rounded by a half.
    const std::vector<std::vector<SpeedSink>> sets{
        kClub15m,
        {{10.4, 0.9}, {11.5, 0.75}, {12.6, 0.93}},
        {{10.6, 0.9}, {11.4, 0.75}, {13.5, 0.93}},
        {{59.6, 0.71}, {60.3, 0.66}, {62.5, 0.72}},
        {{60, 0.62}, {61, 0.6}, {62.4, 0.63}, {61.5, 0.605}},
        {{80, 0.732}, {100, 0.722}, {120, 0.792}, {140, 0.922}, {160, 1.232}},
        {{65, 0.6}, {90, 0.74}, {130, 1.3}},
        {{95, 0.5}, {150, 1.05}, {200, 2.1}, {250, 3.9}},
    };
    for (const auto& set : sets) {
        const MeasuredFit fit = accepted(fitMeasuredPoints(set), fitRefusalMessage);
        SCOPED_TRACE(fit.lowestSpeed);
        const auto points = fitPoints(fit);
        ASSERT_TRUE(std::holds_alternative<FitPoints>(points))
            << fitPointsRefusalMessage(std::get<FitPointsRefusal>(points));
        const FitPoints& texts = std::get<FitPoints>(points);
        // The polar as the window reads it from the file.
        double V[3];
        double W[3];
        for (std::size_t i = 0; i < 3; ++i) {
            V[i] = numberValue(commaToDot(texts.speedTexts[i]));
            W[i] = numberValue(commaToDot(texts.sinkTexts[i]));
        }
        const auto window = fitPolar(V[0], V[1], V[2], W[0], W[1], W[2]);
        ASSERT_TRUE(window);
        double largest = 0;
        for (int step = 0; step <= 1000; ++step) {
            const double speed = V[0] + (V[2] - V[0]) * step / 1000;
            const double difference =
                std::fabs(Vsink(*window, speed, 1) - Vsink(fit.polar, speed, 1));
            largest = std::max(largest, difference);
        }
        EXPECT_LE(largest, 0.0005);
        // Rounding each sink to four decimals moves it by at most 0.00005 m/s.
        EXPECT_LE(largest, 0.0001);
    }
}

TEST(FitPoints, RefusesSpeedsThatNoPolarFileTakes) {
    struct Case {
        const char* what;
        std::vector<SpeedSink> points;
        const char* message;
    };
    const Case cases[] = {
        // W = 0.25·(V − 100.4)² + 0.99: the middle 100.4 and the lowest 100.2
        // both round to 100.
        {"speeds that round alike",
         {{100.2, 1.0}, {100.4, 0.99}, {100.6, 1.0}},
         "the measured speeds round to 100, 100 and 101 km/h: a polar file needs three "
         "different speeds"},
        // W = 0.0002·V² − 0.02·V + 1.2 (W(0.4) = 1.192032): a V1 of 0 km/h
        // is no polar file's speed, and its export line has no glide ratio.
        {"a lowest speed that rounds to 0",
         {{0.4, 1.192032}, {50, 0.7}, {100, 1.2}},
         "the lowest measured speed rounds to 0 km/h: a polar file needs speeds above 0"},
        // Sinks up to 6.2e12 m/s, where doubles lie 2^-10 m/s apart: the
        // polar read back from the points agrees with the fit at both ends
        // but misses it by 0.00098 m/s at the middle speed.
        {"sinks too large for four decimals",
         {{70, 0.74}, {12, 0.75}, {1222222221, 6226222222022}},
         "the polar through the points at 12, 611111117 and 1222222221 km/h would differ from "
         "the fit by more than 0.0005 m/s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto points = fitPoints(accepted(fitMeasuredPoints(c.points), fitRefusalMessage));
        const auto* refusal = std::get_if<FitPointsRefusal>(&points);
        ASSERT_NE(refusal, nullptr);
        EXPECT_EQ(fitPointsRefusalMessage(*refusal), c.message);
    }
}

}  // namespace
}  // namespace polar
