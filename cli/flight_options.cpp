#include "flight_options.h"

#include <cmath>

#include <QCommandLineParser>

#include "command_line.h"
#include "core/flown_polar.h"
#include "core/number_field.h"
#include "core/number_text.h"

namespace polar {
namespace {

const QString kMass = QStringLiteral("mass");
const QString kBallast = QStringLiteral("ballast");
const QString kBugs = QStringLiteral("bugs");
const QString kAirmass = QStringLiteral("airmass");
const QString kUnits = QStringLiteral("units");

// The whole text as a finite number, "." or "," as its decimal point.
std::optional<double> wholeNumber(const QString& text) {
    return parseNumberField(commaToDot(trimBlanks(argumentBytes(text))));
}

std::string quoted(const QString& text) { return "'" + argumentBytes(text) + "'"; }

}  // namespace

std::optional<std::string> readFlightOptions(const QCommandLineParser& parser, Command& command) {
    const bool flying = command.mode == Mode::SpeedToFly;
    const bool loaded = flying || command.mode == Mode::Summary || command.mode == Mode::Table ||
                        command.mode == Mode::Chart;
    const bool card = command.mode == Mode::SpeedCard;
    // The speed ring and the flight chart take every option of the glider's flight.
    const bool drawn = command.mode == Mode::SpeedRing || command.mode == Mode::FlightChart;
    if (parser.isSet(kMass) && !loaded && !drawn)
        return std::string(
            "--mass belongs to --speed-to-fly, --summary, --table, --chart, --speed-ring and "
            "--flight-chart");
    for (const QString& name : {kBallast, kBugs}) {
        if (parser.isSet(name) && !loaded && !card && !drawn)
            return "--" + name.toStdString() +
                   " belongs to --speed-to-fly, --summary, --table, --chart, --speed-card, "
                   "--speed-ring and --flight-chart";
    }
    if (parser.isSet(kAirmass) && !flying && command.mode != Mode::FlightChart)
        return std::string("--airmass belongs to --speed-to-fly and --flight-chart");
    if (parser.isSet(kUnits) && !flying && !card && !drawn)
        return std::string(
            "--units belongs to --speed-to-fly, --speed-card, --speed-ring and --flight-chart");
    if (parser.isSet(kMass) && parser.isSet(kBallast))
        return std::string("--mass and --ballast exclude each other");
    if (command.wingLoading && (parser.isSet(kMass) || parser.isSet(kBallast)))
        return std::string("--wing-loading and --mass or --ballast exclude each other");

    FlightOptions& options = command.flight;
    if (parser.isSet(kMass)) {
        const QString text = parser.value(kMass);
        options.mass = wholeNumber(text);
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
        const auto bugs = wholeNumber(text);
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
    if (parser.isSet(kUnits)) {
        const QString text = parser.value(kUnits);
        const auto units = unitsNamed(argumentBytes(text));
        if (!units) return "the units " + quoted(text) + " must be metric or knots";
        options.units = *units;
    }
    return std::nullopt;
}

std::optional<double> massAskedFor(const FlightOptions& options, double weight) {
    if (options.mass) return options.mass;
    if (options.ballast) return withBallast(weight, *options.ballast);
    return std::nullopt;
}

double polarWeight(const PolarTexts& polar) { return numberValue(polar.weightText); }

std::string wingLoadingTextFor(double mass, const PolarTexts& polar) {
    return trimBlanks(numberText(mass / numberValue(polar.areaText)));
}

PolarTexts withBuggedSinks(const PolarTexts& polar, double bugs) {
    PolarTexts bugged = polar;
    for (std::string* sink : {&bugged.w1Text, &bugged.w2Text, &bugged.w3Text}) {
        // An empty sink stays empty: the calculation names it.
        if (!sink->empty())
            *sink = trimBlanks(numberText(numberValue(commaToDot(*sink)) / cleanShare(bugs)));
    }
    return bugged;
}

}  // namespace polar
