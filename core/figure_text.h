// Each flight figure as every output writes it: one function per quantity
// that takes the value in the unit the calculation holds it in, converts it
// to the unit chosen and rounds it as formatNumber does (a half, judged on
// 15 significant digits, away from zero; no "-" before a zero), with the
// decimal separator passed in. How many decimals a quantity gets in each
// unit is decided here; a caller only names how finely it shows the figure
// (Detail). Three texts keep a form of their own that files and pictures
// already carry: the speed-to-fly CSV's air mass (two decimals in every
// unit), a logged glide's duration (whole seconds) and the chart legend's
// wing loading, which is the window's field as it shows it. Beside the
// functions: the units' labels and the column headers that carry them.
#pragma once

#include <string>
#include <string_view>

#include "flight_units.h"
#include "polar_figures.h"
#include "units.h"

namespace polar {

// How finely a figure is shown. The decimals of each quantity at each detail:
//
//   quantity        unit           Label  Table  Polar  Fine
//   speed           km/h, kt, mph    0      1      1     2
//   vertical speed  m/s, kt, ft/s    2      2      3     4
//                   fpm              0      0      0     1
//   MacCready       m/s, kt, ft/s    one decimal, or two where the second is
//                                    not 0 (1.75), at every detail
//                   fpm              0
//   glide ratio     -                1      1      1     2
//   mass            kg, lb           0      1      1     1
//   wing loading    kg/m², lb/ft²    1      2      2     2
//   distance        km               0      1      1     2
//   height          m                0      1      1     1
//   angle           °                0      1      1     1
//   ballast         l                0      1      1     1
//   percentage      %                0      1      1     1
//   time            min              0      1      1     1
//
// Given writes a setting as the user gave it, whatever the quantity: up to
// three decimals, as far as they are not zero ("2", "2.5", "0.125").
enum class Detail {
    Label,  // a picture's label, a card, a legend: as an instrument is read
    Table,  // a table's cell or a report's line
    Polar,  // a polar's best glide and minimum sink in summaries, lists, fit reports
    Fine,   // measured points, residuals, a final glide's speeds and glide ratio
    Given,  // a setting echoed as typed
};

// A speed (airspeed, average, wind) in m/s, in the speed unit of `units`.
std::string speedText(double metresPerSecond, Units units, char decimalSeparator,
                      Detail detail = Detail::Table);
// A speed in km/h, as the polar's figures, fitted points, logged glides and
// circled winds hold it, in the speed unit of `units`.
std::string speedTextOfKmh(double kilometresPerHour, Units units, char decimalSeparator,
                           Detail detail = Detail::Table);
// A sink, climb, residual or air mass in m/s, in the vertical unit of `units`.
std::string verticalSpeedText(double metresPerSecond, Units units, char decimalSeparator,
                              Detail detail = Detail::Table);
// A MacCready setting in m/s, in the vertical unit of `units`.
std::string macCreadyText(double metresPerSecond, Units units, char decimalSeparator,
                          Detail detail = Detail::Table);
// A glide ratio (distance over height, no unit).
std::string glideRatioText(double ratio, char decimalSeparator, Detail detail = Detail::Table);
// A mass in kg, in `unit`.
std::string massText(double kilograms, WeightUnit unit, char decimalSeparator,
                     Detail detail = Detail::Table);
// A wing loading in kg/m², in kg/m² or (with pounds) in lb/ft².
std::string wingLoadingText(double kilogramsPerSquareMetre, WeightUnit unit, char decimalSeparator,
                            Detail detail = Detail::Table);
// A distance in m, in km.
std::string distanceText(double metres, char decimalSeparator, Detail detail = Detail::Table);
// A height or altitude in m.
std::string heightText(double metres, char decimalSeparator, Detail detail = Detail::Table);
// An angle or direction in degrees.
std::string angleText(double degrees, char decimalSeparator, Detail detail = Detail::Table);
// Water ballast in litres.
std::string ballastText(double litres, char decimalSeparator, Detail detail = Detail::Table);
// A share in percent (bugs).
std::string percentageText(double percent, char decimalSeparator, Detail detail = Detail::Table);
// A time in seconds, in minutes.
std::string timeText(double seconds, char decimalSeparator, Detail detail = Detail::Table);

// The labels of the units the texts above are in: "km/h", "kt", "mph";
// "m/s", "kt", "fpm", "ft/s" (MacCready too); "kg", "lb"; "kg/m²",
// "lb/ft²"; "km"; "m"; "°"; "l"; "%"; "min". A glide ratio has none.
std::string speedLabel(Units units);
std::string verticalSpeedLabel(Units units);
std::string massLabel(WeightUnit unit);
std::string wingLoadingLabel(WeightUnit unit);
std::string distanceLabel();
std::string heightLabel();
std::string angleLabel();
std::string ballastLabel();
std::string percentageLabel();
std::string timeLabel();

// A figure's text followed by its unit's label: "96.0 km/h", "20 %", but
// "270°" with nothing between.
std::string withUnit(std::string_view number, std::string_view label);

// A distance is shown in km, a time in minutes.
inline constexpr double kMetresPerKilometre = 1000;
inline constexpr double kSecondsPerMinute = 60;

// From this size on, a double no longer holds every whole number: a number
// in a message or a note is then written with an exponent, as more digits
// would say nothing.
inline constexpr double kLargestWrittenOut = 1e15;

// A number in a message or a note (not a table's cell, which is never cut):
// `decimals` decimals as every figure is rounded, or, from
// kLargestWrittenOut on, six significant digits and an exponent ("1e+308",
// "-2.5e+20"), with the separator passed in.
std::string noteNumberText(double value, int decimals, char decimalSeparator);

// A polar's best glide ratio and minimum sink with their speeds, as the
// summary, the glider list and the fit report list them: in km/h and m/s,
// the sink to 3 decimals ("43.5", "102.6", "0.579", "78.7"); `missing` in
// place of a figure the polar does not have.
struct PolarFigureCells {
    std::string glide, glideSpeed, sink, sinkSpeed;
};
PolarFigureCells polarFigureCells(const PolarFigures& figures, char decimalSeparator,
                                  const std::string& missing);

// A column's header: the title and the label of its unit ("Speed km/h",
// "Min sink m/s"); the label alone under no title ("kg/m²").
std::string columnHeader(std::string_view title, std::string_view label);

}  // namespace polar
