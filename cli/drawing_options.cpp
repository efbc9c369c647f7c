/*
 * Reads and range-checks the options of the speed ring and the flight chart into a Command.
 * readDrawingOptions first refuses ring options in other modes, then parses each given option
 * through readBounded, which trims the text, takes "," as a decimal point and keeps a value only
 * within inclusive bounds. The range and MacCready bounds follow the vertical unit, so
 * command.flight must already hold its units and MacCready settings.
 */
#include "drawing_options.h"

#include <QCommandLineParser>

#include "command_line.h"
#include "core/number_field.h"
#include "core/number_text.h"

namespace polar {
namespace {

// The whole text as a finite number, "." or "," as its decimal point.
std::optional<double> wholeNumber(const QString& text) {
    return parseNumberField(commaToDot(trimBlanks(argumentBytes(text))));
}

// The value of option `name` into `value` when it lies from `least` to
// `most`; else the usage error "the WHAT 'TEXT' RULE".
std::optional<std::string> readBounded(const QCommandLineParser& parser, const QString& name,
                                       double least, double most, const std::string& what,
                                       const std::string& rule, double& value) {
    const QString text = parser.value(name);
    const auto number = wholeNumber(text);
    // Both bounds are inclusive; on any error `value` keeps what it held, and the message quotes
    // the option text as typed.
    if (!number || *number < least || *number > most)
        return "the " + what + " '" + argumentBytes(text) + "' " + rule;
    value = *number;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> readDrawingOptions(const QCommandLineParser& parser, Command& command) {
    const bool ring = command.mode == Mode::SpeedRing;
    // Checked in this order, so the first ring option found outside --speed-ring is the one
    // reported.
    for (const char* word : {"netto", "dial", "range", "sweep", "band"}) {
        if (parser.isSet(QString::fromLatin1(word)) && !ring)
            return "--" + std::string(word) + " belongs to --speed-ring";
    }

    // Readings in fpm are a hundred times the numbers of m/s or kt.
    const double scale = command.flight.units.vertical == VerticalUnit::FeetPerMinute ? 100 : 1;
    const auto given = [](double value) { return shortestNumberText(value); };
    SpeedRingOptions& options = command.ring;
    options.netto = parser.isSet(QStringLiteral("netto"));
    if (parser.isSet(QStringLiteral("dial"))) {
        if (auto wrong = readBounded(parser, QStringLiteral("dial"), 30, 150, "dial",
                                     "must be a diameter from 30 to 150 mm", options.dialMm))
            return wrong;
    }
    if (parser.isSet(QStringLiteral("range"))) {
        // A local double, since readBounded writes a double, while options.range stays empty
        // unless --range is given.
        double range = 0;
        if (auto wrong = readBounded(
                parser, QStringLiteral("range"), 0.5 * scale, 50 * scale, "range",
                "must be a reading from " + given(0.5 * scale) + " to " + given(50 * scale), range))
            return wrong;
        options.range = range;
    }
    if (parser.isSet(QStringLiteral("sweep"))) {
        if (auto wrong = readBounded(parser, QStringLiteral("sweep"), 90, 340, "sweep",
                                     "must be from 90 to 340 degrees", options.sweep))
            return wrong;
    }
    if (parser.isSet(QStringLiteral("band"))) {
        if (auto wrong = readBounded(parser, QStringLiteral("band"), 3, 20, "band",
                                     "must be a width from 3 to 20 mm", options.bandMm))
            return wrong;
    }
    // Checked as every MacCready setting is; the chart draws one tangent.
    if (command.mode == Mode::FlightChart && parser.isSet(QStringLiteral("mc"))) {
        // Several MacCready settings are refused before the single value is parsed again from the
        // option's text.
        if (command.flight.macCready.size() > 1)
            return std::string("--flight-chart takes one MacCready setting");
        double macCready = 0;
        if (auto wrong =
                readBounded(parser, QStringLiteral("mc"), 0, 20 * scale, "MacCready setting",
                            "must be from 0 to " + given(20 * scale), macCready))
            return wrong;
        // Without --mc, chartMacCready is left as it was.
        command.chartMacCready = macCready;
    }
    return std::nullopt;
}

}  // namespace polar
