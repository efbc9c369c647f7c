/*
 * Checks the flight options of the command line against the command's mode and reads their values
 * into the Command, then derives from those options the mass, MacCready settings, air and
 * descriptive text used elsewhere. readFlightOptions first refuses any option the mode does not
 * take, then parses each value in a fixed order and returns the first usage error as text. Units
 * are read before the MacCready settings and the wind, because those values are given in the
 * chosen units. The helpers after it only compute from FlightOptions or PolarTexts.
 */
#include "flight_options.h"

#include <cmath>

#include <QCommandLineParser>
#include <QStringList>

#include "command_line.h"
#include "core/air_density.h"
#include "core/flown_polar.h"
#include "core/number_field.h"
#include "core/number_text.h"
#include "speed_card_page.h"

namespace polar {
namespace {

// Option names without their leading dashes, used for isSet, value and values; the error texts put
// "--" before them.
const QString kMass = QStringLiteral("mass");
const QString kBallast = QStringLiteral("ballast");
const QString kBugs = QStringLiteral("bugs");
const QString kAirmass = QStringLiteral("airmass");
const QString kUnits = QStringLiteral("units");
const QString kSpeedUnits = QStringLiteral("speed-units");
const QString kClimbUnits = QStringLiteral("climb-units");
const QString kSinkUnits = QStringLiteral("sink-units");
const QString kMacCready = QStringLiteral("mc");
const QString kAltitude = QStringLiteral("altitude");
const QString kHeight = QStringLiteral("height");
const QString kWind = QStringLiteral("wind");
const QString kSafety = QStringLiteral("safety");

// The whole text as a finite number, "." or "," as its decimal point.
std::optional<double> wholeNumber(const QString& text) {
    // Blanks are trimmed and a comma becomes a dot before parsing, so " 2,5 " reads the same as
    // "2.5".
    return parseNumberField(commaToDot(trimBlanks(argumentBytes(text))));
}

// Wraps the argument's bytes in single quotes for error messages, so a mass of abc is reported as
// 'abc'.
std::string quoted(const QString& text) { return "'" + argumentBytes(text) + "'"; }

// A percentage as pilots write it: "10", "10%" or "10 %".
std::optional<double> percentage(const QString& text) {
    // Trimmed first so that a trailing '%' is the last byte, then trimmed again after it is
    // dropped: "10 %" becomes "10 " and then "10".
    std::string bytes = trimBlanks(argumentBytes(text));
    if (!bytes.empty() && bytes.back() == '%') bytes.pop_back();
    return parseNumberField(commaToDot(trimBlanks(bytes)));
}

// The MacCready settings of every --mc, each a colon-separated list, in
// m/s; the usage error for a setting that is no number from 0 to the
// highest of `units`.
std::optional<std::string> readMacCready(const QStringList& texts, Units units,
                                         std::vector<double>& settings) {
    // The bound is in the user's vertical unit and is checked before conversion; each --mc may
    // hold several settings, so "1:2" followed by "3" gives three settings in that order.
    const double highest = highestMacCready(units.vertical);
    for (const QString& text : texts) {
        for (const QString& part : text.split(QLatin1Char(':'))) {
            const auto value = wholeNumber(part);
            if (!value || *value < 0 || *value > highest) {
                return "the MacCready setting " + quoted(part) + " must be a number from 0 to " +
                       formatNumber(highest, "0", '.') + " " + verticalSpeedUnitName(units);
            }
            // Converted to m/s only after the check, so the range holds in the unit that was
            // typed.
            settings.push_back(verticalSpeedFrom(units, *value));
        }
    }
    return std::nullopt;
}

// That --units and `option` (given `text`) name different units for
// `quantity`, of which --units gives `pairUnit`.
std::string disagreement(const QCommandLineParser& parser, const char* option, const QString& text,
                         const char* quantity, const std::string& pairUnit) {
    // Reads the --units text from the parser again, so the message shows it as typed.
    const std::string units = argumentBytes(parser.value(kUnits));
    return "--units " + units + " and " + option + " " + argumentBytes(text) +
           " disagree: --units " + units + " gives " + quantity + " in " + pairUnit;
}

// The units of --units, --speed-units and --climb-units (or --sink-units,
// when `points`), or the usage error: a unit not known, ft/s for a climb, or
// a pair that --units names and a unit given apart disagrees with.
std::optional<std::string> readUnits(const QCommandLineParser& parser, bool points, Units& units) {
    // Kept so that --speed-units and --climb-units can be checked against it; without --units,
    // `units` keeps what it held and each separate option replaces one quantity.
    std::optional<Units> pair;
    if (parser.isSet(kUnits)) {
        const QString text = parser.value(kUnits);
        pair = unitsNamed(argumentBytes(text));
        if (!pair) return "the units " + quoted(text) + " must be metric, knots, kt or kts";
        units = *pair;
    }
    if (parser.isSet(kSpeedUnits)) {
        const QString text = parser.value(kSpeedUnits);
        const auto unit = speedUnitNamed(argumentBytes(text));
        if (!unit) return "the speed units " + quoted(text) + " must be km/h, kt or mph";
        if (pair && pair->speed != *unit)
            return disagreement(parser, "--speed-units", text, "speeds", unitName(pair->speed));
        units.speed = *unit;
    }
    // --sink-units in the points modes takes ft/s; --climb-units elsewhere refuses it.
    const QString& verticalOption = points ? kSinkUnits : kClimbUnits;
    if (parser.isSet(verticalOption)) {
        const QString text = parser.value(verticalOption);
        const auto unit = verticalUnitNamed(argumentBytes(text));
        if (points && !unit)
            return "the sink units " + quoted(text) + " must be m/s, kt, fpm or ft/s";
        if (!points && (!unit || *unit == VerticalUnit::FeetPerSecond))
            return "the climb units " + quoted(text) + " must be m/s, kt or fpm";
        // `pair` is set only outside the points modes, because readFlightOptions refuses --units
        // there before calling this, so naming --climb-units in the message fits.
        if (pair && pair->vertical != *unit)
            return disagreement(parser, "--climb-units", text, "climbs", unitName(pair->vertical));
        units.vertical = *unit;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> readFlightOptions(const QCommandLineParser& parser, Command& command) {
    // Each flag groups the modes that share options; the checks below combine them per option.
    const bool gliding = command.mode == Mode::FinalGlide;
    const bool flying = command.mode == Mode::SpeedToFly || gliding;
    const bool loaded = flying || command.mode == Mode::Summary || command.mode == Mode::Table ||
                        command.mode == Mode::Chart;
    const bool card = command.mode == Mode::SpeedCard;
    // The speed ring and the flight chart take every option of the glider's flight.
    const bool drawn = command.mode == Mode::SpeedRing || command.mode == Mode::FlightChart;
    const bool charted = command.mode == Mode::FlightChart;
    // --compare takes the mass both polars are compared at, and the units of its table.
    const bool compared = command.mode == Mode::Compare;
    // Every "belongs to" check runs before any value is parsed, so a misplaced option is reported
    // even when its value is also wrong.
    if (parser.isSet(kMass) && !loaded && !drawn && !compared) {
        return std::string(
            "--mass belongs to --speed-to-fly, --final-glide, --summary, --table, --chart, "
            "--speed-ring and --flight-chart");
    }
    for (const QString& name : {kBallast, kBugs}) {
        if (parser.isSet(name) && !loaded && !card && !drawn)
            return "--" + name.toStdString() +
                   " belongs to --speed-to-fly, --final-glide, --summary, --table, --chart, "
                   "--speed-card, --speed-ring and --flight-chart";
    }
    for (const QString& name : {kAirmass, kMacCready}) {
        if (parser.isSet(name) && !flying && !card && !charted)
            return "--" + name.toStdString() +
                   " belongs to --speed-to-fly, --final-glide, --speed-card and --flight-chart";
    }
    if (parser.isSet(kAltitude) && !flying && !card)
        return std::string("--altitude belongs to --speed-to-fly, --final-glide and --speed-card");
    for (const QString& name : {kUnits, kClimbUnits}) {
        if (parser.isSet(name) && !flying && !card && !drawn && !compared)
            return "--" + name.toStdString() +
                   " belongs to --speed-to-fly, --final-glide, --speed-card, --speed-ring and "
                   "--flight-chart";
    }
    const bool points = command.mode == Mode::Fit || command.mode == Mode::LogPolar;
    if (parser.isSet(kSpeedUnits) && !flying && !card && !drawn && !points && !compared) {
        return std::string(
            "--speed-units belongs to --speed-to-fly, --final-glide, --speed-card, --speed-ring, "
            "--flight-chart, --fit and --log-polar");
    }
    if (parser.isSet(kSinkUnits) && !points)
        return std::string("--sink-units belongs to --fit and --log-polar");
    for (const QString& name : {kHeight, kWind, kSafety}) {
        if (parser.isSet(name) && !gliding)
            return "--" + name.toStdString() + " belongs to --final-glide";
    }
    if (gliding && !parser.isSet(kHeight)) return std::string("--final-glide needs --height");
    // A wing loading is a different way of setting the mass, so it cannot be combined with --mass
    // or --ballast.
    if (command.wingLoading && (parser.isSet(kMass) || parser.isSet(kBallast)))
        return std::string("--wing-loading and --mass or --ballast exclude each other");

    FlightOptions& options = command.flight;
    if (parser.isSet(kMass)) {
        const QString text = parser.value(kMass);
        options.mass = wholeNumber(text);
        // Written as !(x > 0), so any value that is not above 0 is refused.
        if (!options.mass || !(*options.mass > 0))
            return "the mass " + quoted(text) + " must be a number of kg above 0";
    }
    if (parser.isSet(kBallast)) {
        const QString text = parser.value(kBallast);
        options.ballast = wholeNumber(text);
        if (!options.ballast || *options.ballast < 0)
            return "the ballast " + quoted(text) + " must be a number of litres, 0 or more";
    }
    if (parser.isSet(kBugs)) {
        const QString text = parser.value(kBugs);
        const auto bugs = percentage(text);
        // usableBugs limits the value to the range the message names: from 0 to below 100.
        if (!bugs || !usableBugs(*bugs))
            return "the bugs " + quoted(text) + " must be a percentage from 0 to below 100";
        options.bugs = *bugs;
    }
    if (parser.isSet(kAirmass)) {
        const QString text = parser.value(kAirmass);
        const auto airmass = wholeNumber(text);
        if (!airmass) return "the air mass " + quoted(text) + " must be a number";
        options.airmass = *airmass;
    }
    // Must come before MacCready and the wind, whose bounds and conversions use options.units.
    if (auto wrong = readUnits(parser, points, options.units)) return wrong;
    if (auto wrong = readMacCready(parser.values(kMacCready), options.units, options.macCready))
        return wrong;
    // The counts are checked after all settings are read, so "1:2" given to --final-glide fails
    // here and not in readMacCready.
    if (gliding && options.macCready.size() > 1)
        return std::string("--final-glide takes one MacCready setting");
    if (card && options.macCready.size() > kCardRowsAtMost)
        return "--speed-card has room for " + std::to_string(kCardRowsAtMost) +
               " MacCready settings at most";
    if (parser.isSet(kAltitude)) {
        const QString text = parser.value(kAltitude);
        options.altitude = wholeNumber(text);
        if (!options.altitude || !usableAltitude(*options.altitude))
            return "the altitude " + quoted(text) + " must be a number of m from -1000 to 20000";
    }
    GlideOptions& glide = command.glide;
    if (parser.isSet(kHeight)) {
        const QString text = parser.value(kHeight);
        const auto height = wholeNumber(text);
        if (!height || *height < 0)
            return "the height " + quoted(text) + " must be a number of m, 0 or more";
        glide.height = *height;
    }
    if (parser.isSet(kWind)) {
        const QString text = parser.value(kWind);
        const auto wind = wholeNumber(text);
        // The bound is in the chosen speed unit and applies to both signs: a headwind is positive
        // and a tailwind negative.
        const double strongest = highestWind(options.units.speed);
        if (!wind || std::abs(*wind) > strongest) {
            const std::string bound = formatNumber(strongest, "0", '.');
            return "the wind " + quoted(text) + " must be a number from -" + bound + " to " +
                   bound + " " + speedUnitName(options.units);
        }
        // Stored in the speed unit as given, not converted.
        glide.wind = *wind;
    }
    if (parser.isSet(kSafety)) {
        const QString text = parser.value(kSafety);
        const auto safety = wholeNumber(text);
        if (!safety || *safety < 0)
            return "the safety height " + quoted(text) + " must be a number of m, 0 or more";
        glide.safety = *safety;
    }
    return std::nullopt;
}

// Read the same way as every other number; 0, a negative value or text that is not a number gives
// none.
std::optional<double> distanceNamed(const QString& text) {
    const auto distance = wholeNumber(text);
    if (!distance || !(*distance > 0)) return std::nullopt;
    return distance;
}

// Mass with ballast comes first: --mass 300 --ballast 68 gives withBallast(300, 68), while
// --ballast 68 alone on a 400 kg polar gives withBallast(400, 68).
std::optional<double> massAskedFor(const FlightOptions& options, double weight) {
    if (options.mass && options.ballast) return withBallast(*options.mass, *options.ballast);
    if (options.mass) return options.mass;
    if (options.ballast) return withBallast(weight, *options.ballast);
    return std::nullopt;
}

std::vector<double> tableSettings(const FlightOptions& options) {
    // With no --mc given, the default steps of the chosen units are used instead.
    return options.macCready.empty() ? macCreadySettings(options.units) : options.macCready;
}

double densityRatioOf(const FlightOptions& options) {
    // Without --altitude the ratio is 1, so the air is not thinned.
    return options.altitude ? densityRatio(*options.altitude) : 1;
}

FlightAir flightAirOf(const FlightOptions& options) {
    // The air mass is typed in the chosen vertical unit and converted to m/s here.
    return {verticalSpeedFrom(options.units, options.airmass), densityRatioOf(options)};
}

std::string appliedText(const FlightOptions& options, bool ownMass, char decimalSeparator) {
    // Binds the separator, so every number below uses the same decimal point.
    const auto given = [decimalSeparator](double value) {
        return givenNumber(value, decimalSeparator);
    };
    std::vector<std::string> parts;
    // With ownMass the mass part is left out altogether, even when --mass or --ballast was given.
    if (ownMass) {
        // Nothing to say about the mass.
    } else if (options.mass && options.ballast) {
        parts.push_back(given(*options.mass) + " kg dry + " + given(*options.ballast) + " l water");
    } else if (options.mass) {
        parts.push_back(given(*options.mass) + " kg");
    } else if (options.ballast) {
        parts.push_back(given(*options.ballast) + " l water");
    }
    if (options.bugs != 0) parts.push_back("bugs " + given(options.bugs) + " %");
    if (options.airmass != 0) {
        parts.push_back("air mass " + given(options.airmass) + " " +
                        verticalSpeedUnitName(options.units));
    }
    if (options.altitude) parts.push_back("altitude " + given(*options.altitude) + " m");
    std::string text;
    // Only parts that are present are joined: bugs 20 and altitude 3000 give "bugs 20 %, altitude
    // 3000 m"; with none the text stays empty.
    for (const std::string& part : parts) text += (text.empty() ? "" : ", ") + part;
    return text;
}

// The weight text is read through numberValue, the same reading the wing loading uses.
double polarWeight(const PolarTexts& polar) { return numberValue(polar.weightText); }

PolarTexts withBuggedSinks(const PolarTexts& polar, double bugs) {
    PolarTexts bugged = polar;
    // Works on a copy; each non-empty sink is read with a comma taken as a decimal point, divided,
    // and written back as trimmed text.
    for (std::string* sink : {&bugged.w1Text, &bugged.w2Text, &bugged.w3Text}) {
        // An empty sink stays empty: the calculation names it.
        if (!sink->empty())
            *sink = trimBlanks(numberText(numberValue(commaToDot(*sink)) / cleanShare(bugs)));
    }
    return bugged;
}

}  // namespace polar
