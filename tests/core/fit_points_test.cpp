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

TEST(FitPoints, BestGlideHalfwayAndHighestSpeedWithTheFittedSinks) {
    struct Case {
        const char* what;
        std::vector<SpeedSink> points;
        FitPoints expected;
    };
    const Case cases[] = {
        // Solved exactly in fractions: a = 0.000160814186, b = −0.0237175325,
        // c = 1.51616633; best glide at sqrt(c / a) = 97.098 km/h, halfway to
        // 180: 138.5 → 139; W(97) = 0.728666, W(139) = 1.326520, W(180) =
        // 2.457390.
        {"the worked example", kClub15m, {{"97", "139", "180"}, {"0.7287", "1.3265", "2.4574"}}},
        // W = 0.00012·V² − 0.018·V + 1.3: best glide at sqrt(1.3 / 0.00012)
        // = 104.08 → 104; halves go upwards: 180.5 → 181, (104 + 181) / 2 =
        // 142.5 → 143. W(104) = 1.29792 − 1.872 + 1.3 = 0.72592, W(143) =
        // 2.45388 − 2.574 + 1.3 = 1.17988, W(181) = 3.93132 − 3.258 + 1.3 =
        // 1.97332.
        {"speeds on a half",
         {{69.5, 0.62863}, {100, 0.7}, {180.5, 1.96063}},
         {{"104", "143", "181"}, {"0.7259", "1.1799", "1.9733"}}},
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
    // rounding can: from the best glide to the highest speed a range of two
    // or three km/h (best glide 12.48, 12.31, 61.86 and 61.78 km/h), a
    // middle rounded by a half (62 to 65: 63.5 → 64).
    const std::vector<std::vector<SpeedSink>> sets{
        kClub15m,
        {{10.4, 0.9}, {11.5, 0.75}, {14.4, 1.1}},
        {{10.6, 0.9}, {11.4, 0.75}, {13.5, 0.93}},
        {{59.6, 0.71}, {60.3, 0.66}, {64.5, 0.8}},
        {{60, 0.62}, {61, 0.6}, {64.4, 0.7}, {61.5, 0.605}},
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
        // W = 0.25·(V − 100.4)² + 0.99: best glide at sqrt(2521.03 / 0.25) =
        // 100.42 → 100, the highest 100.6 → 101, and halfway 100.5 → 101.
        {"speeds that round alike",
         {{100.2, 1.0}, {100.4, 0.99}, {100.6, 1.0}},
         "the points at the best glide, halfway and the highest measured speed round to 100, "
         "101 and 101 km/h: a polar file needs three different speeds"},
        // W = 100·V² − 20·V + 1.01 (0.26, 0.01 and 841.01 at 0.05, 0.1 and
        // 3 km/h): best glide at sqrt(1.01 / 100) = 0.1005 km/h, a V1 of 0
        // km/h, no polar file's speed, and its export line has no glide ratio.
        {"a best glide that rounds to 0",
         {{0.05, 0.26}, {0.1, 0.01}, {3, 841.01}},
         "the best-glide speed rounds to 0 km/h: a polar file needs speeds above 0"},
        // The test polar's sinks at 50, 60 and 70 km/h: its best glide,
        // sqrt(1.47 / 0.00017) = 92.99 km/h, lies above them all.
        {"a best glide beyond the points",
         {{50, 0.675}, {60, 0.618}, {70, 0.595}},
         "the fit's best glide does not lie below the highest measured speed (70.0 km/h): a "
         "polar file's points start at the best glide"},
        // Sinks up to 6.2e12 m/s, where doubles lie 2^-10 m/s apart: best
        // glide at 425.77 km/h, halfway to 1222222221 at 611111323.5; the
        // polar read back from the points misses the fit by more than the
        // bound.
        {"sinks too large for four decimals",
         {{70, 0.74}, {12, 0.75}, {1222222221, 6226222222022}},
         "the polar through the points at 426, 611111324 and 1222222221 km/h would differ from "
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
