// Each flight figure's text in each unit and at each detail, worked by hand
// with the exact factors: 1 kt = 1852/3600 m/s, 1 mph = 0.44704 m/s,
// 1 ft = 0.3048 m, 1 lb = 0.45359237 kg, 1 ft² = 0.09290304 m².
#include <gtest/gtest.h>

#include <string>

#include "core/figure_text.h"

namespace polar {
namespace {

constexpr Units kMph{SpeedUnit::MilesPerHour, VerticalUnit::MetresPerSecond};
constexpr Units kFpm{SpeedUnit::Knots, VerticalUnit::FeetPerMinute};
constexpr Units kFeetPerSecond{SpeedUnit::KilometresPerHour, VerticalUnit::FeetPerSecond};
constexpr double kKnot = 1852.0 / 3600.0;  // m/s
constexpr double kFootPerMinute = 0.3048 / 60;

const char* detailName(Detail detail) {
    switch (detail) {
        case Detail::Label: return "Label";
        case Detail::Table: return "Table";
        case Detail::Polar: return "Polar";
        case Detail::Fine: return "Fine";
        case Detail::Given: return "Given";
    }
    return "?";
}

// One figure: the value in the calculation's unit, how it is shown, and the
// text worked by hand.
struct Case {
    double value;
    Units units;
    Detail detail;
    char separator;
    const char* expected;
};

template <std::size_t N, typename Write>
void expectTexts(const Case (&cases)[N], Write write) {
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " in " + speedLabel(c.units) + "/" +
                     verticalSpeedLabel(c.units) + ", " + detailName(c.detail) + ", '" +
                     c.separator + "'");
        EXPECT_EQ(write(c), c.expected);
    }
}

TEST(FigureText, SpeedsInEachUnit) {
    // 25 m/s = 90 km/h = 48.596112 kt = 55.923407 mph.
    const Case cases[] = {
        {25, kMetricUnits, Detail::Table, '.', "90.0"},
        {25, kMetricUnits, Detail::Label, '.', "90"},
        {25, kMetricUnits, Detail::Polar, '.', "90.0"},
        {25, kMetricUnits, Detail::Fine, '.', "90.00"},
        {25, kMetricUnits, Detail::Table, ',', "90,0"},
        {25, kKnotUnits, Detail::Table, '.', "48.6"},
        {25, kKnotUnits, Detail::Label, '.', "49"},
        {25, kKnotUnits, Detail::Fine, '.', "48.60"},
        {25, kMph, Detail::Table, '.', "55.9"},
        {25, kMph, Detail::Label, '.', "56"},
        {25, kMph, Detail::Fine, ',', "55,92"},
        // 0.125 m/s = 0.45 km/h: a half of the last place goes up.
        {0.125, kMetricUnits, Detail::Table, '.', "0.5"},
        {-0.125, kMetricUnits, Detail::Table, '.', "-0.5"},
        // -0.01 m/s = -0.036 km/h is no speed at one decimal: no "-".
        {-0.01, kMetricUnits, Detail::Table, '.', "0.0"},
        // A wind of 15 kt typed, echoed as typed.
        {15 * kKnot, kKnotUnits, Detail::Given, '.', "15"},
        {2.5 * kKnot, kKnotUnits, Detail::Given, ',', "2,5"},
    };
    expectTexts(cases,
                [](const Case& c) { return speedText(c.value, c.units, c.separator, c.detail); });
}

TEST(FigureText, SpeedsHeldInKilometresPerHour) {
    // 100 km/h = 53.995680 kt = 62.137119 mph.
    const Case cases[] = {
        {100, kMetricUnits, Detail::Table, '.', "100.0"},
        {100, kKnotUnits, Detail::Table, '.', "54.0"},
        {100, kKnotUnits, Detail::Fine, '.', "54.00"},
        {100, kMph, Detail::Table, '.', "62.1"},
        {100, kMph, Detail::Label, '.', "62"},
        {96.45, kMetricUnits, Detail::Polar, ',', "96,5"},
        // Halves away from zero, both ways.
        {12.5, kMetricUnits, Detail::Label, '.', "13"},
        {-12.5, kMetricUnits, Detail::Label, '.', "-13"},
        {-0.4, kMetricUnits, Detail::Label, '.', "0"},
    };
    expectTexts(cases, [](const Case& c) {
        return speedTextOfKmh(c.value, c.units, c.separator, c.detail);
    });
}

TEST(FigureText, VerticalSpeedsInEachUnit) {
    // 1.2345 m/s = 2.399676 kt = 243.011811 fpm = 4.050197 ft/s.
    const Case cases[] = {
        {1.2345, kMetricUnits, Detail::Table, '.', "1.23"},
        {1.2345, kMetricUnits, Detail::Label, '.', "1.23"},
        // 1.2345 ends in a half of the third decimal.
        {1.2345, kMetricUnits, Detail::Polar, '.', "1.235"},
        {-1.2345, kMetricUnits, Detail::Polar, '.', "-1.235"},
        {1.2345, kMetricUnits, Detail::Fine, '.', "1.2345"},
        {1.2345, kMetricUnits, Detail::Table, ',', "1,23"},
        {1.2345, kKnotUnits, Detail::Table, '.', "2.40"},
        {1.2345, kKnotUnits, Detail::Polar, '.', "2.400"},
        {1.2345, kKnotUnits, Detail::Fine, '.', "2.3997"},
        // A foot a minute is shown whole, a tenth of one at the finest.
        {1.2345, kFpm, Detail::Table, '.', "243"},
        {1.2345, kFpm, Detail::Label, '.', "243"},
        {1.2345, kFpm, Detail::Polar, '.', "243"},
        {1.2345, kFpm, Detail::Fine, ',', "243,0"},
        {1.2345, kFeetPerSecond, Detail::Table, '.', "4.05"},
        {1.2345, kFeetPerSecond, Detail::Fine, '.', "4.0502"},
        // Shown as zero, with no "-": -0.004 m/s, -0.001 m/s = -0.19685 fpm.
        {-0.004, kMetricUnits, Detail::Table, '.', "0.00"},
        {-0.001, kFpm, Detail::Table, '.', "0"},
        // An air mass typed as -150 fpm, echoed as typed.
        {-150 * kFootPerMinute, kFpm, Detail::Given, '.', "-150"},
        {0.25, kMetricUnits, Detail::Given, ',', "0,25"},
    };
    expectTexts(cases, [](const Case& c) {
        return verticalSpeedText(c.value, c.units, c.separator, c.detail);
    });
}

TEST(FigureText, MacCreadySettingsKeepTheirTypedHundredths) {
    // 1.75 m/s = 3.401728 kt = 344.488189 fpm = 5.741470 ft/s.
    const Case cases[] = {
        {2, kMetricUnits, Detail::Table, '.', "2.0"},
        {1.75, kMetricUnits, Detail::Table, '.', "1.75"},
        {1.75, kMetricUnits, Detail::Table, ',', "1,75"},
        {1.75, kMetricUnits, Detail::Label, '.', "1.75"},
        {1.75, kKnotUnits, Detail::Table, '.', "3.4"},
        {1.75, kFpm, Detail::Table, '.', "344"},
        {1.75, kFeetPerSecond, Detail::Table, '.', "5.74"},
        {0, kMetricUnits, Detail::Table, '.', "0.0"},
        {3 * kKnot, kKnotUnits, Detail::Given, '.', "3"},
        {100 * kFootPerMinute, kFpm, Detail::Given, '.', "100"},
        {1.125, kMetricUnits, Detail::Given, '.', "1.125"},
    };
    expectTexts(cases, [](const Case& c) {
        return macCreadyText(c.value, c.units, c.separator, c.detail);
    });
}

// The quantities with one unit: the Units of each case are not read.
TEST(FigureText, GlideRatiosDistancesHeightsAnglesBallastShareAndTime) {
    const Case glideRatios[] = {
        {38.25, kMetricUnits, Detail::Table, '.', "38.3"},
        {38.25, kMetricUnits, Detail::Label, '.', "38.3"},
        {38.25, kMetricUnits, Detail::Polar, ',', "38,3"},
        {24.125, kMetricUnits, Detail::Fine, '.', "24.13"},
        {24.124, kMetricUnits, Detail::Fine, '.', "24.12"},
    };
    expectTexts(glideRatios,
                [](const Case& c) { return glideRatioText(c.value, c.separator, c.detail); });

    const Case distances[] = {
        {123456, kMetricUnits, Detail::Table, '.', "123.5"},
        {123456, kMetricUnits, Detail::Label, '.', "123"},
        {123456, kMetricUnits, Detail::Fine, ',', "123,46"},
        // 2050 m is 2.05 km: the double just below 2.05 still rounds up.
        {2050, kMetricUnits, Detail::Table, '.', "2.1"},
    };
    expectTexts(distances,
                [](const Case& c) { return distanceText(c.value, c.separator, c.detail); });

    const Case heights[] = {
        {1234.56, kMetricUnits, Detail::Table, '.', "1234.6"},
        {1234.56, kMetricUnits, Detail::Label, '.', "1235"},
        {-2.25, kMetricUnits, Detail::Table, '.', "-2.3"},
        {-0.04, kMetricUnits, Detail::Table, '.', "0.0"},
        {1500, kMetricUnits, Detail::Given, '.', "1500"},
        {812.5, kMetricUnits, Detail::Given, ',', "812,5"},
    };
    expectTexts(heights, [](const Case& c) { return heightText(c.value, c.separator, c.detail); });

    const Case angles[] = {
        {269.5, kMetricUnits, Detail::Label, '.', "270"},
        {33.75, kMetricUnits, Detail::Table, '.', "33.8"},
        {90, kMetricUnits, Detail::Given, '.', "90"},
    };
    expectTexts(angles, [](const Case& c) { return angleText(c.value, c.separator, c.detail); });

    const Case ballast[] = {
        {120, kMetricUnits, Detail::Given, '.', "120"},
        {80.5, kMetricUnits, Detail::Given, ',', "80,5"},
        {80.25, kMetricUnits, Detail::Table, '.', "80.3"},
        {80.5, kMetricUnits, Detail::Label, '.', "81"},
    };
    expectTexts(ballast, [](const Case& c) { return ballastText(c.value, c.separator, c.detail); });

    const Case shares[] = {
        {10, kMetricUnits, Detail::Given, '.', "10"},
        {12.345, kMetricUnits, Detail::Given, '.', "12.345"},
        {2.5, kMetricUnits, Detail::Table, ',', "2,5"},
        {2.5, kMetricUnits, Detail::Label, '.', "3"},
    };
    expectTexts(shares,
                [](const Case& c) { return percentageText(c.value, c.separator, c.detail); });

    // 754 s = 12.5667 min; 90 s = 1.5 min.
    const Case times[] = {
        {754, kMetricUnits, Detail::Table, '.', "12.6"},
        {754, kMetricUnits, Detail::Label, '.', "13"},
        {90, kMetricUnits, Detail::Label, '.', "2"},
        {90, kMetricUnits, Detail::Table, ',', "1,5"},
    };
    expectTexts(times, [](const Case& c) { return timeText(c.value, c.separator, c.detail); });
}

TEST(FigureText, MassesAndWingLoadingsInKilogramsAndPounds) {
    const struct {
        double value;
        WeightUnit unit;
        Detail detail;
        char separator;
        const char* mass;
        const char* loading;
    } cases[] = {
        {318, WeightUnit::Kilograms, Detail::Table, '.', "318.0", "318.00"},
        {318, WeightUnit::Kilograms, Detail::Label, '.', "318", "318.0"},
        // 318 kg = 701.069994 lb; 318 kg/m² = 65.131534 lb/ft².
        {318, WeightUnit::Pounds, Detail::Table, '.', "701.1", "65.13"},
        {318, WeightUnit::Pounds, Detail::Label, '.', "701", "65.1"},
        // 50.125: a half of the second decimal goes up.
        {50.125, WeightUnit::Kilograms, Detail::Table, '.', "50.1", "50.13"},
        {50.125, WeightUnit::Kilograms, Detail::Table, ',', "50,1", "50,13"},
        // 50 kg/m² = 10.240807 lb/ft²; 50 kg = 110.231131 lb.
        {50, WeightUnit::Pounds, Detail::Polar, '.', "110.2", "10.24"},
        {400.5, WeightUnit::Kilograms, Detail::Label, '.', "401", "400.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " " + massLabel(c.unit) + " " +
                     detailName(c.detail));
        EXPECT_EQ(massText(c.value, c.unit, c.separator, c.detail), c.mass);
        EXPECT_EQ(wingLoadingText(c.value, c.unit, c.separator, c.detail), c.loading);
    }
}

TEST(FigureText, UnitLabels) {
    EXPECT_EQ(speedLabel(kMetricUnits), "km/h");
    EXPECT_EQ(speedLabel(kKnotUnits), "kt");
    EXPECT_EQ(speedLabel(kMph), "mph");
    EXPECT_EQ(verticalSpeedLabel(kMetricUnits), "m/s");
    EXPECT_EQ(verticalSpeedLabel(kKnotUnits), "kt");
    EXPECT_EQ(verticalSpeedLabel(kFpm), "fpm");
    EXPECT_EQ(verticalSpeedLabel(kFeetPerSecond), "ft/s");
    EXPECT_EQ(massLabel(WeightUnit::Kilograms), "kg");
    EXPECT_EQ(massLabel(WeightUnit::Pounds), "lb");
    EXPECT_EQ(wingLoadingLabel(WeightUnit::Kilograms), "kg/m²");
    EXPECT_EQ(wingLoadingLabel(WeightUnit::Pounds), "lb/ft²");
    EXPECT_EQ(distanceLabel(), "km");
    EXPECT_EQ(heightLabel(), "m");
    EXPECT_EQ(angleLabel(), "°");
    EXPECT_EQ(ballastLabel(), "l");
    EXPECT_EQ(percentageLabel(), "%");
    EXPECT_EQ(timeLabel(), "min");
}

TEST(FigureText, FiguresWithTheirUnitsAndColumnHeaders) {
    EXPECT_EQ(withUnit("96.0", speedLabel(kMetricUnits)), "96.0 km/h");
    EXPECT_EQ(withUnit("1,75", verticalSpeedLabel(kMetricUnits)), "1,75 m/s");
    EXPECT_EQ(withUnit("20", percentageLabel()), "20 %");
    EXPECT_EQ(withUnit("120", ballastLabel()), "120 l");
    // Degrees follow the number at once.
    EXPECT_EQ(withUnit("270", angleLabel()), "270°");

    EXPECT_EQ(columnHeader("Speed", speedLabel(kKnotUnits)), "Speed kt");
    EXPECT_EQ(columnHeader("Min sink", verticalSpeedLabel(kMetricUnits)), "Min sink m/s");
    EXPECT_EQ(columnHeader("Residual", verticalSpeedLabel(kFpm)), "Residual fpm");
    EXPECT_EQ(columnHeader("", wingLoadingLabel(WeightUnit::Kilograms)), "kg/m²");
}

}  // namespace
}  // namespace polar
