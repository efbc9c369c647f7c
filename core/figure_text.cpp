/*
 * Turns a quantity into display text. Each function first converts the value to the chosen unit,
 * then rounds it to the decimals its Decimals row gives for the requested Detail, while Given
 * bypasses the rows. The label functions give the unit names that withUnit and columnHeader join
 * to these numbers. noteNumberText switches to six significant digits for large values, and
 * polarFigureCells fills the best-glide and minimum-sink cells of a polar with metric texts.
 */
#include "figure_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "number_text.h"

namespace polar {
namespace {

// The decimals of a quantity at Label, Table, Polar and Fine.
struct Decimals {
    int label;
    int table;
    int polar;
    int fine;
};

// Each row reads label, table, polar, fine: a speed has no decimals in a label and two at Fine.
constexpr Decimals kSpeed{0, 1, 1, 2};
constexpr Decimals kVerticalSpeed{2, 2, 3, 4};
// A hundredth of a foot a minute tells nothing; a tenth is as fine as a
// ten-thousandth of a metre a second.
constexpr Decimals kFeetPerMinute{0, 0, 0, 1};
constexpr Decimals kGlideRatio{1, 1, 1, 2};
constexpr Decimals kMass{0, 1, 1, 1};
constexpr Decimals kWingLoading{1, 2, 2, 2};
constexpr Decimals kDistance{0, 1, 1, 2};
constexpr Decimals kOneDecimal{0, 1, 1, 1};  // height, angle, ballast, percentage, time

// Given ignores the decimals and goes to givenNumber. Table is also the fallback after the switch.
std::string rounded(double value, Decimals decimals, char decimalSeparator, Detail detail) {
    switch (detail) {
        case Detail::Label: return decimalText(value, decimals.label, decimalSeparator);
        case Detail::Polar: return decimalText(value, decimals.polar, decimalSeparator);
        case Detail::Fine: return decimalText(value, decimals.fine, decimalSeparator);
        case Detail::Given: return givenNumber(value, decimalSeparator);
        case Detail::Table: break;
    }
    return decimalText(value, decimals.table, decimalSeparator);
}

// Only the vertical unit changes the decimals; speeds, masses and the other quantities use one row
// whatever the units.
Decimals verticalDecimals(Units units) {
    return units.vertical == VerticalUnit::FeetPerMinute ? kFeetPerMinute : kVerticalSpeed;
}

}  // namespace

std::string speedText(double metresPerSecond, Units units, char decimalSeparator, Detail detail) {
    return rounded(speedIn(units, metresPerSecond), kSpeed, decimalSeparator, detail);
}

std::string speedTextOfKmh(double kilometresPerHour, Units units, char decimalSeparator,
                           Detail detail) {
    return rounded(kilometresPerHourIn(units.speed, kilometresPerHour), kSpeed, decimalSeparator,
                   detail);
}

std::string verticalSpeedText(double metresPerSecond, Units units, char decimalSeparator,
                              Detail detail) {
    return rounded(verticalSpeedIn(units, metresPerSecond), verticalDecimals(units),
                   decimalSeparator, detail);
}

std::string macCreadyText(double metresPerSecond, Units units, char decimalSeparator,
                          Detail detail) {
    const double value = verticalSpeedIn(units, metresPerSecond);
    // Apart from Given, every detail shares the one pattern below, so Label, Table, Polar and Fine
    // give the same text.
    if (detail == Detail::Given) return givenNumber(value, decimalSeparator);
    // A setting typed with two decimals (1.75) keeps them; whole in fpm.
    const bool feetPerMinute = units.vertical == VerticalUnit::FeetPerMinute;
    // '0.0#' shows at least one decimal and at most two: 2 gives '2.0' and 1.75 gives '1.75'. In
    // fpm, '0' shows a whole number.
    return formatNumber(value, feetPerMinute ? "0" : "0.0#", decimalSeparator);
}

std::string glideRatioText(double ratio, char decimalSeparator, Detail detail) {
    return rounded(ratio, kGlideRatio, decimalSeparator, detail);
}

std::string massText(double kilograms, WeightUnit unit, char decimalSeparator, Detail detail) {
    return rounded(massIn(unit, kilograms), kMass, decimalSeparator, detail);
}

std::string wingLoadingText(double kilogramsPerSquareMetre, WeightUnit unit, char decimalSeparator,
                            Detail detail) {
    return rounded(wingLoadingIn(unit, kilogramsPerSquareMetre), kWingLoading, decimalSeparator,
                   detail);
}

std::string distanceText(double metres, char decimalSeparator, Detail detail) {
    // Metres become kilometres first: 12500 m is 12.5 km.
    return rounded(metres / kMetresPerKilometre, kDistance, decimalSeparator, detail);
}

std::string heightText(double metres, char decimalSeparator, Detail detail) {
    return rounded(metres, kOneDecimal, decimalSeparator, detail);
}

std::string angleText(double degrees, char decimalSeparator, Detail detail) {
    return rounded(degrees, kOneDecimal, decimalSeparator, detail);
}

std::string ballastText(double litres, char decimalSeparator, Detail detail) {
    return rounded(litres, kOneDecimal, decimalSeparator, detail);
}

std::string percentageText(double percent, char decimalSeparator, Detail detail) {
    return rounded(percent, kOneDecimal, decimalSeparator, detail);
}

std::string timeText(double seconds, char decimalSeparator, Detail detail) {
    // Seconds become minutes first: 90 s is 1.5 min.
    return rounded(seconds / kSecondsPerMinute, kOneDecimal, decimalSeparator, detail);
}

std::string speedLabel(Units units) { return speedUnitName(units); }
std::string verticalSpeedLabel(Units units) { return verticalSpeedUnitName(units); }
std::string massLabel(WeightUnit unit) { return unitName(unit); }
std::string wingLoadingLabel(WeightUnit unit) {
    return unit == WeightUnit::Pounds ? "lb/ft²" : "kg/m²";
}
std::string distanceLabel() { return "km"; }
std::string heightLabel() { return "m"; }
std::string angleLabel() { return "°"; }
std::string ballastLabel() { return "l"; }
std::string percentageLabel() { return "%"; }
std::string timeLabel() { return "min"; }

std::string withUnit(std::string_view number, std::string_view label) {
    std::string text(number);
    // Only the degree sign sits against the number ('45°'); other labels get a space ('3.5 m').
    if (label != angleLabel()) text += ' ';
    return text.append(label);
}

std::string columnHeader(std::string_view title, std::string_view label) {
    std::string header(title);
    // An empty title gives the label alone, with no leading blank.
    if (!header.empty()) header += ' ';
    return header.append(label);
}

std::string noteNumberText(double value, int decimals, char decimalSeparator) {
    // The negated test sends NaN, as well as values below kLargestWrittenOut, to fixed decimals;
    // only large or infinite values take the general form.
    if (!(std::fabs(value) >= kLargestWrittenOut))
        return decimalText(value, decimals, decimalSeparator);
    char text[32];
    // to_chars: the same text in every locale.
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6);
    std::string written(text, end.ptr);
    // to_chars always writes '.', so it is swapped for the separator; an exponent such as
    // '1.23457e+06' keeps its letters.
    std::replace(written.begin(), written.end(), '.', decimalSeparator);
    return written;
}

PolarFigureCells polarFigureCells(const PolarFigures& figures, char decimalSeparator,
                                  const std::string& missing) {
    const char sep = decimalSeparator;
    const auto speed = [sep](double kmh) {
        // Polar figures are in km/h and are always shown in metric units at Polar detail, whatever
        // units the user chose.
        return speedTextOfKmh(kmh, kMetricUnits, sep, Detail::Polar);
    };
    // Each cell starts as `missing`, so a polar without a best glide or minimum sink keeps that
    // text in both of its cells.
    PolarFigureCells cells{missing, missing, missing, missing};
    if (const auto& best = figures.bestGlide) {
        cells.glide = glideRatioText(best->value, sep, Detail::Polar);
        cells.glideSpeed = speed(best->speed);
    }
    if (const auto& least = figures.minSink) {
        cells.sink = verticalSpeedText(least->value, kMetricUnits, sep, Detail::Polar);
        cells.sinkSpeed = speed(least->speed);
    }
    return cells;
}

}  // namespace polar
