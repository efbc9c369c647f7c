// The options that say how the glider flies: its mass or water ballast, its
// bugs, the air it flies in, the MacCready settings, the units, and the task
// of a final glide.
//
//   --mass KG          --speed-to-fly, --final-glide, --summary, --table, --chart
//   --ballast LITRES   the same and --speed-card; with --mass, water on top of it
//   --bugs PERCENT     the same as --ballast ("10%" is 10)
//   --airmass V        --speed-to-fly, --final-glide, --speed-card (units chosen)
//   --mc M[:M...]      the same; repeatable; --final-glide takes one
//   --altitude M       the same
//   --units metric|knots|kt|kts   the same, and --speed-ring, --flight-chart
//   --speed-units km/h|kt|mph     the same, and --fit, --log-polar (the points)
//   --climb-units m/s|kt|fpm      the same as --units
//   --sink-units m/s|kt|fpm|ft/s  --fit, --log-polar (the points)
//   --height M, --wind W, --safety M   --final-glide
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/flight_units.h"
#include "core/polar_texts.h"
#include "core/speed_to_fly_table.h"

class QCommandLineParser;
class QString;

namespace polar {

struct Command;

struct FlightOptions {
    std::optional<double> mass;     // kg, above 0: with `ballast`, the dry mass
    std::optional<double> ballast;  // litres of water, 0 or more
    double bugs = 0;                // percent, from 0 to below 100
    double airmass = 0;             // vertical speed of the air in `units`, positive up
    // --units, --speed-units and --climb-units; with --fit and --log-polar
    // the units of the points: --speed-units and --sink-units.
    Units units = kMetricUnits;
    // The MacCready settings given, m/s, in their order; none: the table's
    // eleven steps (macCreadySettings), and 0 for a final glide.
    std::vector<double> macCready;
    std::optional<double> altitude;  // m, usableAltitude
};

// The task of --final-glide.
struct GlideOptions {
    double distance = 0;  // km, above 0
    double height = 0;    // m above the goal, 0 or more
    double wind = 0;      // headwind in the speed unit of the units chosen; a tailwind below 0
    double safety = 0;    // m, 0 or more
};

// Reads the options given into `command.flight`, checked against its mode
// and --wing-loading; the usage error when one is wrong ("." or "," are both
// decimal points) or does not belong.
std::optional<std::string> readFlightOptions(const QCommandLineParser& parser, Command& command);

// The distance of --final-glide KM, in km: a number above 0, or none.
std::optional<double> distanceNamed(const QString& text);

// The all-up mass the options ask for, for a polar of `weight` kg: --mass,
// the weight with --ballast, or --mass with --ballast; none when neither is
// given.
std::optional<double> massAskedFor(const FlightOptions& options, double weight);

// The MacCready settings of a table (m/s): those given, or the eleven steps
// of the units.
std::vector<double> tableSettings(const FlightOptions& options);

// The density ratio of --altitude (1 without it).
double densityRatioOf(const FlightOptions& options);

// The air flown in: --airmass (in m/s) at the density of --altitude.
FlightAir flightAirOf(const FlightOptions& options);

// What the options change in the flight, for a picture or a table to say:
// "400.5 kg", "100 l water" or "300 kg dry + 68 l water", "bugs 20 %",
// "air mass 1 m/s", "altitude 3000 m", those given joined by ", "; empty
// when the polar is flown as its file has it. Numbers as given (up to three
// decimals) with `decimalSeparator`. `ownMass`: the mass asked for is the
// file's weight for every polar concerned, so the mass is not said.
std::string appliedText(const FlightOptions& options, bool ownMass, char decimalSeparator);

// The file's weight in kg, read as its wing loading reads it.
double polarWeight(const PolarTexts& polar);

// The polar file's texts with each sink divided by cleanShare(bugs), so the
// window's road tabulates the polar with bugs.
PolarTexts withBuggedSinks(const PolarTexts& polar, double bugs);

}  // namespace polar
