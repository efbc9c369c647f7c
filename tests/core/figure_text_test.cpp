// Each flight figure's text in each unit and at each detail, worked by hand
// with the exact factors: 1 kt = 1852/3600 m/s, 1 mph = 0.44704 m/s,
// 1 ft = 0.3048 m, 1 lb = 0.45359237 kg, 1 ft² = 0.09290304 m².
#include <gtest/gtest.h>

#include <string>

#include "core/figure_text.h"

namespace polar {
namespace {

// Miles per hour with metres per second shows that the speed unit and the vertical unit are chosen
// apart from each other.
constexpr Units kMph{SpeedUnit::MilesPerHour, VerticalUnit::MetresPerSecond};
// Knots for speed with feet per minute for climb, the pairing whose vertical figures are shown
// whole.
constexpr Units kFpm{SpeedUnit::Knots, VerticalUnit::FeetPerMinute};
// Kilometres per hour with feet per second, so a speed stays metric while the vertical speed is in
// feet.
constexpr Units kFeetPerSecond{SpeedUnit::KilometresPerHour, VerticalUnit::FeetPerSecond};
// One knot in m/s. A figure typed in knots is multiplied by it to give the m/s value the text
// functions take: 15 * kKnot ≈ 7.7167 m/s must come back as "15".
constexpr double kKnot = 1852.0 / 3600.0;  // m/s
// One foot a minute in m/s, 0.00508; -150 fpm is thus -0.762 m/s.
constexpr double kFootPerMinute = 0.3048 / 60;

// Names a Detail for the trace messages. The "?" after the switch covers a value outside the
// listed enumerators.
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
    // In m/s for speeds, vertical speeds and MacCready settings, but in km/h for speedTextOfKmh.
    double value;
    Units units;
    Detail detail;
    // The decimal separator put in place of the point, '.' or ','.
    char separator;
    const char* expected;
};

// Takes the cases as an array reference so that N comes from the table. Write is any callable
// taking a Case whose result compares with a const char*.
template <std::size_t N, typename Write>
void expectTexts(const Case (&cases)[N], Write write) {
    for (const Case& c : cases) {
        // Each failure names the value, both unit labels, the detail and the separator, since
        // EXPECT_EQ alone shows only the two texts. std::to_string prints the value with six
        // decimals.
        SCOPED_TRACE(std::to_string(c.value) + " in " + speedLabel(c.units) + "/" +
                     verticalSpeedLabel(c.units) + ", " + detailName(c.detail) + ", '" +
                     c.separator + "'");
        EXPECT_EQ(write(c), c.expected);
    }
}

// From these cases a speed is whole at Label, has one decimal at Table and Polar, and two at Fine.
// 25 m/s = 48.596 kt gives "49", "48.6" and "48.60".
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
    // The value is passed in m/s, and speedText converts it to the unit of c.units.
    expectTexts(cases,
                [](const Case& c) { return speedText(c.value, c.units, c.separator, c.detail); });
}

// Here the value is already in km/h: 100 km/h = 53.99568 kt is "54.0" at Table. 96.45 km/h at
// Polar rounds its half up to "96,5".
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
    // speedTextOfKmh takes the same arguments as speedText, only with the value in km/h.
    expectTexts(cases, [](const Case& c) {
        return speedTextOfKmh(c.value, c.units, c.separator, c.detail);
    });
}

// In m/s, kt and ft/s a vertical speed has two decimals at Table and Label, three at Polar and
// four at Fine. In fpm it is whole except at Fine, where 1.2345 m/s = 243.0118 fpm gives "243,0".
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
    // The value is in m/s, and verticalSpeedText converts it to the vertical unit of c.units.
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
    // As with vertical speeds, the value is in m/s and is shown in the vertical unit.
    expectTexts(cases, [](const Case& c) {
        return macCreadyText(c.value, c.units, c.separator, c.detail);
    });
}

// The quantities with one unit, each written by its own function.
TEST(FigureText, GlideRatiosDistancesHeightsAnglesBallastShareAndTime) {
    using Write = std::string (*)(double, char, Detail);
    // A plain function pointer lets a single table cover every text function with the signature
    // (double, char, Detail), each row naming its own function.
    const struct {
        const char* quantity;
        Write write;
        double value;
        Detail detail;
        char separator;
        const char* expected;
    } cases[] = {
        {"glide ratio", glideRatioText, 38.25, Detail::Table, '.', "38.3"},
        {"glide ratio", glideRatioText, 38.25, Detail::Label, '.', "38.3"},
        {"glide ratio", glideRatioText, 38.25, Detail::Polar, ',', "38,3"},
        {"glide ratio", glideRatioText, 24.125, Detail::Fine, '.', "24.13"},
        {"glide ratio", glideRatioText, 24.124, Detail::Fine, '.', "24.12"},
        // Metres shown as km.
        {"distance", distanceText, 123456, Detail::Table, '.', "123.5"},
        {"distance", distanceText, 123456, Detail::Label, '.', "123"},
        {"distance", distanceText, 123456, Detail::Fine, ',', "123,46"},
        // 2050 m is 2.05 km: the double just below 2.05 still rounds up.
        {"distance", distanceText, 2050, Detail::Table, '.', "2.1"},
        {"height", heightText, 1234.56, Detail::Table, '.', "1234.6"},
        {"height", heightText, 1234.56, Detail::Label, '.', "1235"},
        {"height", heightText, -2.25, Detail::Table, '.', "-2.3"},
        {"height", heightText, -0.04, Detail::Table, '.', "0.0"},
        {"height", heightText, 1500, Detail::Given, '.', "1500"},
        {"height", heightText, 812.5, Detail::Given, ',', "812,5"},
        {"angle", angleText, 269.5, Detail::Label, '.', "270"},
        {"angle", angleText, 33.75, Detail::Table, '.', "33.8"},
        {"angle", angleText, 90, Detail::Given, '.', "90"},
        {"ballast", ballastText, 120, Detail::Given, '.', "120"},
        {"ballast", ballastText, 80.5, Detail::Given, ',', "80,5"},
        {"ballast", ballastText, 80.25, Detail::Table, '.', "80.3"},
        {"ballast", ballastText, 80.5, Detail::Label, '.', "81"},
        {"percentage", percentageText, 10, Detail::Given, '.', "10"},
        {"percentage", percentageText, 12.345, Detail::Given, '.', "12.345"},
        {"percentage", percentageText, 2.5, Detail::Table, ',', "2,5"},
        {"percentage", percentageText, 2.5, Detail::Label, '.', "3"},
        // Seconds shown as minutes: 754 s = 12.5667 min; 90 s = 1.5 min.
        {"time", timeText, 754, Detail::Table, '.', "12.6"},
        {"time", timeText, 754, Detail::Label, '.', "13"},
        {"time", timeText, 90, Detail::Label, '.', "2"},
        {"time", timeText, 90, Detail::Table, ',', "1,5"},
    };
    // The quantity's name goes into the trace because the same value can appear under several
    // functions.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.quantity) + " " + std::to_string(c.value) + ", " +
                     detailName(c.detail) + ", '" + c.separator + "'");
        // Each row checks a rounding rule. A glide ratio rounds 24.125 up to "24.13" at Fine. A
        // distance in metres is shown in km, so 123456 gives "123.46". A time in seconds is shown
        // in minutes, so 90 s = 1.5 min gives "2" at Label.
        EXPECT_EQ(c.write(c.value, c.separator, c.detail), c.expected);
    }
}

TEST(FigureText, MassesAndWingLoadingsInKilogramsAndPounds) {
    // One value serves as both a mass in kg and a wing loading in kg/m². Each row thus checks both
    // texts, with their different decimal counts and pound conversions.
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
    // The trace gives the value with the mass unit's label and the detail.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " " + massLabel(c.unit) + " " +
                     detailName(c.detail));
        // A mass has one decimal at Table and Polar and none at Label: 318 kg = 701.07 lb gives
        // "701.1" and "701".
        EXPECT_EQ(massText(c.value, c.unit, c.separator, c.detail), c.mass);
        // A wing loading has one decimal more than a mass: two at Table and Polar, one at Label.
        // 318 kg/m² = 65.1315 lb/ft² gives "65.13".
        EXPECT_EQ(wingLoadingText(c.value, c.unit, c.separator, c.detail), c.loading);
    }
}

// Knots serve for both the speed and the vertical label of kKnotUnits.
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
    // These labels take no unit choice: these quantities are always in one unit.
    EXPECT_EQ(distanceLabel(), "km");
    EXPECT_EQ(heightLabel(), "m");
    EXPECT_EQ(angleLabel(), "°");
    EXPECT_EQ(ballastLabel(), "l");
    EXPECT_EQ(percentageLabel(), "%");
    EXPECT_EQ(timeLabel(), "min");
}

// withUnit joins number and label with a space, except for degrees.
TEST(FigureText, FiguresWithTheirUnitsAndColumnHeaders) {
    EXPECT_EQ(withUnit("96.0", speedLabel(kMetricUnits)), "96.0 km/h");
    EXPECT_EQ(withUnit("1,75", verticalSpeedLabel(kMetricUnits)), "1,75 m/s");
    EXPECT_EQ(withUnit("20", percentageLabel()), "20 %");
    EXPECT_EQ(withUnit("120", ballastLabel()), "120 l");
    // Degrees follow the number at once.
    EXPECT_EQ(withUnit("270", angleLabel()), "270°");

    // columnHeader joins name and label with a space.
    EXPECT_EQ(columnHeader("Speed", speedLabel(kKnotUnits)), "Speed kt");
    EXPECT_EQ(columnHeader("Min sink", verticalSpeedLabel(kMetricUnits)), "Min sink m/s");
    EXPECT_EQ(columnHeader("Residual", verticalSpeedLabel(kFpm)), "Residual fpm");
    // An empty name gives the label alone, with no leading space.
    EXPECT_EQ(columnHeader("", wingLoadingLabel(WeightUnit::Kilograms)), "kg/m²");
}

}  // namespace
}  // namespace polar
