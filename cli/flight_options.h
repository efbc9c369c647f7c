// The options that say how the glider flies: its mass or water ballast, its
// bugs, and for --speed-to-fly the air between thermals and the units.
//
//   --mass KG                      --speed-to-fly, --summary, --table, --chart
//   --ballast LITRES               the same and --speed-card
//   --bugs PERCENT                 the same and --speed-card
//   --airmass V                    --speed-to-fly (in the units chosen)
//   --units metric|knots           --speed-to-fly, --speed-card
#pragma once

#include <optional>
#include <string>

#include "core/flight_units.h"
#include "core/polar_texts.h"

class QCommandLineParser;

namespace polar {

struct Command;

struct FlightOptions {
    std::optional<double> mass;     // kg, above 0
    std::optional<double> ballast;  // litres of water, 0 or more
    double bugs = 0;                // percent, from 0 to below 100
    double airmass = 0;             // vertical speed of the air in `units`, positive up
    Units units = Units::Metric;
};

// Reads the options given into `command.flight`, checked against its mode
// and --wing-loading; the usage error when one is wrong ("." or "," are both
// decimal points) or does not belong.
std::optional<std::string> readFlightOptions(const QCommandLineParser& parser, Command& command);

// The all-up mass the options ask for, for a polar of `weight` kg: --mass,
// or the weight with --ballast; none when neither is given.
std::optional<double> massAskedFor(const FlightOptions& options, double weight);

// The file's weight in kg, read as its wing loading reads it.
double polarWeight(const PolarTexts& polar);

// --table takes a mass as the wing loading mass / area, the text that
// --wing-loading would be given for it.
std::string wingLoadingTextFor(double mass, const PolarTexts& polar);

// The polar file's texts with each sink divided by cleanShare(bugs), so the
// window's road tabulates the polar with bugs.
PolarTexts withBuggedSinks(const PolarTexts& polar, double bugs);

}  // namespace polar
