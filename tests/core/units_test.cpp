/*
 * Tests conversions between the displayed units and SI values: horizontal and vertical speeds both
 * ways, unit names and suffixed weight and area text parsed into optionals, masses and wing
 * loadings shown in pounds, and the MacCready rows and scale steps of each unit. Expected figures
 * come from the exact definitions, so each check uses a tight absolute tolerance.
 */
#include "core/units.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/flight_units.h"

namespace polar {
namespace {

// Every figure below is worked by hand from the exact definitions
// (1 kt = 1852/3600 m/s, 1 mph = 1609.344/3600 m/s, 1 ft = 0.3048 m,
// 1 lb = 0.45359237 kg, 1 ft² = 0.09290304 m²), to 20 digits.
constexpr double kClose = 1e-12;

// Each row is checked three ways: given to m/s, m/s back to the unit, and given to km/h; for
// example 50 kt · 1852/3600 = 25.7222 m/s and 50 · 1.852 = 92.6 km/h. The second row of each unit
// is the value that converts to exactly 25 m/s, and a negative speed keeps its sign.
TEST(Units, SpeedsBothWays) {
    struct Case {
        SpeedUnit unit;
        double given;
        double metresPerSecond;
        double kilometresPerHour;
    };
    const Case cases[] = {
        {SpeedUnit::KilometresPerHour, 100, 27.777777777777777778, 100},
        {SpeedUnit::KilometresPerHour, 90, 25, 90},
        {SpeedUnit::Knots, 50, 25.722222222222222222, 92.6},
        {SpeedUnit::Knots, 48.596112311015118790, 25, 90},
        {SpeedUnit::MilesPerHour, 60, 26.8224, 96.56064},
        {SpeedUnit::MilesPerHour, 55.923407301360057266, 25, 90},
        {SpeedUnit::Knots, -10, -5.1444444444444444444, -18.52},  // a tailwind
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(unitName(c.unit)) + " " + std::to_string(c.given));
        EXPECT_NEAR(metresPerSecondFrom(c.unit, c.given), c.metresPerSecond, kClose);
        EXPECT_NEAR(speedIn(c.unit, c.metresPerSecond), c.given, kClose);
        EXPECT_NEAR(kilometresPerHourFrom(c.unit, c.given), c.kilometresPerHour, kClose);
    }
}

// Feet per minute divide by 60 after the foot factor: 500 · 0.3048 / 60 = 2.54 m/s. The way back
// is checked to 1e-11, looser than kClose.
TEST(Units, VerticalSpeedsBothWays) {
    struct Case {
        VerticalUnit unit;
        double given;
        double metresPerSecond;
    };
    const Case cases[] = {
        {VerticalUnit::MetresPerSecond, -0.5, -0.5},
        {VerticalUnit::Knots, 2, 1.0288888888888888889},
        {VerticalUnit::Knots, 1.9438444924406047516, 1},
        {VerticalUnit::FeetPerMinute, 500, 2.54},
        {VerticalUnit::FeetPerMinute, 196.85039370078740157, 1},
        {VerticalUnit::FeetPerSecond, 10, 3.048},
        {VerticalUnit::FeetPerSecond, 3.2808398950131233596, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(unitName(c.unit)) + " " + std::to_string(c.given));
        EXPECT_NEAR(metresPerSecondFrom(c.unit, c.given), c.metresPerSecond, kClose);
        EXPECT_NEAR(verticalSpeedIn(c.unit, c.metresPerSecond), c.given, 1e-11);
    }
}

// Names match without regard to case but otherwise exactly, so a space inside ("k t") or an empty
// name gives nothing. "kt" names a unit in both lists, while "m/s" is only vertical and "km/h" and
// "mph" only horizontal.
TEST(Units, EverySpellingAndNoOther) {
    struct SpeedCase {
        const char* name;
        std::optional<SpeedUnit> unit;
    };
    const SpeedCase speeds[] = {
        {"km/h", SpeedUnit::KilometresPerHour},
        {"KM/H", SpeedUnit::KilometresPerHour},
        {"kmh", SpeedUnit::KilometresPerHour},
        {"kph", SpeedUnit::KilometresPerHour},
        {"Kph", SpeedUnit::KilometresPerHour},
        {"kt", SpeedUnit::Knots},
        {"KT", SpeedUnit::Knots},
        {"kts", SpeedUnit::Knots},
        {"knots", SpeedUnit::Knots},
        {"Knots", SpeedUnit::Knots},
        {"mph", SpeedUnit::MilesPerHour},
        {"MPH", SpeedUnit::MilesPerHour},
        {"m/s", std::nullopt},
        {"km", std::nullopt},
        {"", std::nullopt},
        {"k t", std::nullopt},
    };
    for (const SpeedCase& c : speeds) EXPECT_EQ(speedUnitNamed(c.name), c.unit) << c.name;

    struct VerticalCase {
        const char* name;
        std::optional<VerticalUnit> unit;
    };
    const VerticalCase verticals[] = {
        {"m/s", VerticalUnit::MetresPerSecond},
        {"M/S", VerticalUnit::MetresPerSecond},
        {"ms", VerticalUnit::MetresPerSecond},
        {"kt", VerticalUnit::Knots},
        {"kts", VerticalUnit::Knots},
        {"KNOTS", VerticalUnit::Knots},
        {"fpm", VerticalUnit::FeetPerMinute},
        {"FPM", VerticalUnit::FeetPerMinute},
        {"ft/min", VerticalUnit::FeetPerMinute},
        {"Ft/Min", VerticalUnit::FeetPerMinute},
        {"ft/s", VerticalUnit::FeetPerSecond},
        {"km/h", std::nullopt},
        {"mph", std::nullopt},
        {"ft", std::nullopt},
        {"", std::nullopt},
    };
    for (const VerticalCase& c : verticals) EXPECT_EQ(verticalUnitNamed(c.name), c.unit) << c.name;
}

// A bare number is kilograms; a kg or lb suffix may follow with or without a space and in any
// case, and surrounding spaces are allowed. A comma is read as the decimal point and an exponent
// is accepted: 696 lb · 0.45359237 = 315.70028952 kg. No number, an unknown unit or a repeated
// suffix gives nothing.
TEST(Units, WeightsAndAreasWithTheirSuffix) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    const Case weights[] = {
        {"315", 315},
        {"315kg", 315},
        {"315 KG", 315},
        {"696lb", 315.70028952},
        {"696 lb", 315.70028952},
        {"696 lbs", 315.70028952},
        {"1e3 lb", 453.59237},
        {"330,5 kg", 330.5},
        {" 10 ", 10},
        {"696 st", std::nullopt},
        {"lb", std::nullopt},
        {"696 lb lb", std::nullopt},
        {"696 m2", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : weights) {
        SCOPED_TRACE(c.text);
        const auto kg = kilogramsOf(c.text);
        // The ASSERT ends a case whose presence differs before the value is dereferenced.
        ASSERT_EQ(kg.has_value(), c.value.has_value());
        if (kg) {
            EXPECT_NEAR(*kg, *c.value, kClose);
        }
    }
    // Areas accept m2, m², ft2, ft² and sqft, where 120 ft² · 0.09290304 = 11.1483648 m²; "sq ft"
    // with a space and a bare "ft" are refused.
    const Case areas[] = {
        {"11.2", 11.2},           {"11.2m2", 11.2},
        {"11.2 m\u00b2", 11.2},   {"11,2 M2", 11.2},
        {"120ft2", 11.1483648},   {"120 ft\u00b2", 11.1483648},
        {"120sqft", 11.1483648},  {"120 SQFT", 11.1483648},
        {"120 ft", std::nullopt}, {"120 sq ft", std::nullopt},
        {"120 kg", std::nullopt}, {"m2", std::nullopt},
    };
    for (const Case& c : areas) {
        SCOPED_TRACE(c.text);
        const auto m2 = squareMetresOf(c.text);
        ASSERT_EQ(m2.has_value(), c.value.has_value());
        if (m2) {
            EXPECT_NEAR(*m2, *c.value, kClose);
        }
    }
}

TEST(Units, MassesAndWingLoadingsShownInPounds) {
    struct Case {
        WeightUnit unit;
        double kilograms;  // kg, or kg/m²
        double mass;       // in the unit
        double loading;    // kg/m², or lb/ft²
    };
    const Case cases[] = {
        {WeightUnit::Kilograms, 318, 318, 318},
        // 1 lb = 0.45359237 kg; 1 lb/ft² = 0.45359237 / 0.09290304 kg/m².
        {WeightUnit::Pounds, 0.45359237, 1, 0.09290304},
        {WeightUnit::Pounds, 4.8824276363830506, 10.763910416709722, 1},
        {WeightUnit::Pounds, 318, 701.06999374791061, 65.131533671961899},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(unitName(c.unit)) + " " + std::to_string(c.kilograms));
        EXPECT_NEAR(massIn(c.unit, c.kilograms), c.mass, 1e-9);
        EXPECT_NEAR(wingLoadingIn(c.unit, c.kilograms), c.loading, 1e-9);
    }
}

// The settings come back in m/s whatever the chosen unit; the m/s rows are compared exactly
// because 1.5 and 5 are exact in binary.
TEST(Units, MacCreadyStepsAndMarksOfEachUnit) {
    // 100 fpm = 30.48 m a minute = 0.508 m/s; eleven rows to 1000 fpm = 5.08 m/s.
    const auto fpm = macCreadySettings({SpeedUnit::Knots, VerticalUnit::FeetPerMinute});
    ASSERT_EQ(fpm.size(), 11u);
    EXPECT_EQ(fpm.front(), 0.0);
    EXPECT_NEAR(fpm[1], 0.508, kClose);
    EXPECT_NEAR(fpm.back(), 5.08, kClose);
    // The speeds do not change the rows: m/s with knots is 0 to 5 m/s.
    const auto metres = macCreadySettings({SpeedUnit::Knots, VerticalUnit::MetresPerSecond});
    EXPECT_EQ(metres[3], 1.5);
    EXPECT_EQ(metres.back(), 5.0);
    EXPECT_EQ(highestMacCready(VerticalUnit::FeetPerMinute), 2000);
    EXPECT_EQ(speedMarkStep(SpeedUnit::MilesPerHour), 5);
    EXPECT_EQ(speedMarkStep(SpeedUnit::KilometresPerHour), 10);
}

}  // namespace
}  // namespace polar
