#include "flight_chart_mode.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include <QBuffer>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "batch_modes.h"
#include "core/flight_units.h"
#include "core/flown_polar.h"
#include "core/number_text.h"
#include "core/picked_polar.h"
#include "core/polar_figures.h"
#include "core/speed_to_fly.h"
#include "core/stop_message.h"
#include "core/version.h"
#include "diagram/curves.h"
#include "diagram/flight_chart.h"
#include "library/polar_file.h"
#include "offscreen_painting.h"
#include "picture_file.h"

namespace polar {
namespace {

// 96 dots per inch in dots per metre, for the PNG's stated resolution.
constexpr int kDotsPerMeter = 3780;
// The fastest speed drawn, as no polar file knows its glider's maximum.
constexpr double kHighestSpeed = 250 / kKmhPerMs;
// Points along each curve.
constexpr int kCurveSteps = 240;

QString fromUtf8(const std::string& text) { return QString::fromStdString(text); }

// A number as given on the command line, up to three decimals.
std::string givenNumber(double value, char decimalSeparator) {
    const std::string text = formatNumber(value, "0.###", decimalSeparator);
    return text.back() == decimalSeparator ? text.substr(0, text.size() - 1) : text;
}

// One way of flying one polar, in SI units.
struct Flight {
    FlightPolar polar;
    PolarFigures figures;  // km/h and m/s, as the summary gives them
    std::optional<SpeedToFly> speedToFly;
    double minimumSinkSpeed = 0;  // m/s
    std::size_t polarIndex = 0;   // its colour
    bool ballasted = false;
    QString legend;
};

struct ChartInput {
    const Command& command;
    char decimalSeparator;
    Units units() const { return command.flight.units; }
};

// The flight of `own` at `mass` (none: its own weight), or why there is none.
std::variant<Flight, std::string> flightOf(const ChartInput& input, const PolarRecord& record,
                                           const FlownPolar& own, std::optional<double> mass) {
    const FlightOptions& options = input.command.flight;
    const auto moved = flownAt(own, mass, options.bugs);
    if (const auto* refused = std::get_if<NoMassMove>(&moved)) return noMassMoveText(*refused);
    const FlownPolar& flying = std::get<FlownPolar>(moved);
    Flight flight;
    flight.polar = flightPolar(flying.polar);
    const auto slowest = minimumSinkSpeed(flight.polar);
    if (const auto* none = std::get_if<NoSpeedToFly>(&slowest)) return noSpeedToFlyText(*none);
    flight.minimumSinkSpeed = std::get<double>(slowest);
    flight.figures = polarFigures(flying.polar);
    if (input.command.chartMacCready) {
        const auto found = speedToFly(
            flight.polar, verticalSpeedFrom(input.units(), *input.command.chartMacCready),
            verticalSpeedFrom(input.units(), options.airmass));
        if (const auto* none = std::get_if<NoSpeedToFly>(&found)) return noSpeedToFlyText(*none);
        flight.speedToFly = std::get<SpeedToFly>(found);
    }
    const char separator = input.decimalSeparator;
    const std::string& model = record.modelText;
    flight.legend = QString::fromLatin1(model.data(), static_cast<qsizetype>(model.size())) +
                    fromUtf8(", " + formatNumber(flying.mass, "0", separator) + " kg");
    if (mass && options.ballast)
        flight.legend += fromUtf8(" (" + givenNumber(*options.ballast, separator) + " l water)");
    flight.legend +=
        fromUtf8(", " + formatNumber(flying.mass / numberValue(record.areaText), "0.0", separator) +
                 " kg/m\u00b2");
    if (options.bugs != 0)
        flight.legend += fromUtf8(", bugs " + givenNumber(options.bugs, separator) + " %");
    return flight;
}

double roundedDown(double value, double step) { return std::floor(value / step + 1e-9) * step; }
double roundedUp(double value, double step) { return std::ceil(value / step - 1e-9) * step; }

// The axes: from a round speed at least one grid step below the lowest
// minimum-sink speed to 250 km/h (135 kt); the sink from 0, or the highest
// point of a tangent, down to the most any curve sinks.
FlightChartAxes axesFor(const std::vector<Flight>& flights, Units units,
                        std::optional<double> macCready, double airmass) {
    FlightChartAxes axes;
    const bool knots = units == Units::Knots;
    axes.speedStep = knots ? 5 : 10;
    axes.speedLabelStep = knots ? 10 : 20;
    axes.sinkStep = knots ? 1 : 0.5;
    axes.speedTitle = knots ? QStringLiteral("Airspeed (kt)") : QStringLiteral("Airspeed (km/h)");
    axes.sinkTitle = knots ? QStringLiteral("Sink (kt)") : QStringLiteral("Sink (m/s)");
    double slowest = kHighestSpeed;
    for (const Flight& flight : flights) slowest = std::min(slowest, flight.minimumSinkSpeed);
    axes.lowestSpeed =
        std::max(0.0, roundedDown(speedIn(units, slowest) - axes.speedStep, axes.speedStep));
    axes.highestSpeed = std::max(roundedUp(speedIn(units, kHighestSpeed), axes.speedStep),
                                 axes.lowestSpeed + 5 * axes.speedStep);
    double top = 0;
    double bottom = axes.sinkStep;
    const double lowest = axes.lowestSpeed / speedIn(units, 1);
    const double highest = axes.highestSpeed / speedIn(units, 1);
    for (const Flight& flight : flights) {
        bottom = std::max({bottom, verticalSpeedIn(units, sinkAt(flight.polar, lowest)),
                           verticalSpeedIn(units, sinkAt(flight.polar, highest))});
        if (macCready && flight.speedToFly && !flight.speedToFly->atMinimumSink) {
            // The tangent's height where it enters the chart.
            const SpeedToFly& fly = *flight.speedToFly;
            const double start = verticalSpeedIn(units, airmass) - *macCready;
            const double slope =
                (verticalSpeedIn(units, fly.sink) - start) / speedIn(units, fly.speed);
            top = std::min(top, start + slope * axes.lowestSpeed);
        }
    }
    axes.topSink = roundedDown(top, axes.sinkStep);
    axes.bottomSink = roundedUp(bottom, axes.sinkStep);
    return axes;
}

FlightChartCurve curveOf(const Flight& flight, const FlightChartAxes& axes,
                         const ChartInput& input) {
    const Units units = input.units();
    const char separator = input.decimalSeparator;
    FlightChartCurve curve;
    curve.colour = *curveColour(static_cast<int>(flight.polarIndex) + 1);
    curve.dashed = flight.ballasted;
    curve.legend = flight.legend;
    const double perMs = speedIn(units, 1);
    for (int i = 0; i <= kCurveSteps; ++i) {
        const double speed =
            axes.lowestSpeed + (axes.highestSpeed - axes.lowestSpeed) * i / kCurveSteps;
        curve.points.emplace_back(speed,
                                  verticalSpeedIn(units, sinkAt(flight.polar, speed / perMs)));
    }
    const std::string speedUnit = speedUnitName(units);
    const std::string sinkUnit = verticalSpeedUnitName(units);
    auto speedText = [&](double ms) {
        return formatNumber(speedIn(units, ms), "0", separator) + " " + speedUnit;
    };
    if (const auto& least = flight.figures.minSink) {
        const double speed = least->speed / kKmhPerMs;
        curve.marks.push_back(
            {FlightChartMark::Kind::MinimumSink, speedIn(units, speed),
             verticalSpeedIn(units, least->value),
             fromUtf8("min " +
                      formatNumber(verticalSpeedIn(units, least->value), "0.00", separator) + " " +
                      sinkUnit + ", " + speedText(speed))});
    }
    if (const auto& best = flight.figures.bestGlide) {
        const double speed = best->speed / kKmhPerMs;
        curve.marks.push_back({FlightChartMark::Kind::BestGlide, speedIn(units, speed),
                               verticalSpeedIn(units, sinkAt(flight.polar, speed)),
                               fromUtf8("L/D " + formatNumber(best->value, "0.0", separator) +
                                        ", " + speedText(speed))});
    }
    if (flight.speedToFly) {
        const SpeedToFly& fly = *flight.speedToFly;
        const double macCready = *input.command.chartMacCready;
        const QPointF to(speedIn(units, fly.speed), verticalSpeedIn(units, fly.sink));
        curve.marks.push_back(
            {FlightChartMark::Kind::SpeedToFly, to.x(), to.y(),
             fromUtf8("MC " + givenNumber(macCready, separator) + " " + sinkUnit + ": " +
                      speedText(fly.speed) + (fly.atMinimumSink ? " (min sink)" : ""))});
        if (!fly.atMinimumSink) {
            curve.tangentFrom =
                QPointF(0, verticalSpeedIn(units, input.command.flight.airmass) - macCready);
            curve.tangentTo = to;
        }
    }
    return curve;
}

QByteArray pngBytes(const FlightChartPicture& chart, int scale) {
    QImage image(kFlightChartWidth * scale, kFlightChartHeight * scale, QImage::Format_RGB32);
    image.setDotsPerMeterX(kDotsPerMeter);
    image.setDotsPerMeterY(kDotsPerMeter);
    {
        QPainter painter(&image);
        painter.scale(scale, scale);
        paintFlightChart(painter, chart);
    }
    // More pixels, printed at the same size.
    image.setDotsPerMeterX(kDotsPerMeter * scale);
    image.setDotsPerMeterY(kDotsPerMeter * scale);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) return QByteArray();
    return bytes;
}

QByteArray svgBytes(const FlightChartPicture& chart, const QString& description) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    const QSize size(kFlightChartWidth, kFlightChartHeight);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setResolution(96);
    generator.setTitle(QStringLiteral("Flight chart"));
    generator.setDescription(description);
    QPainter painter;
    if (!painter.begin(&generator)) return QByteArray();
    paintFlightChart(painter, chart);
    painter.end();
    return bytes;
}

QByteArray pdfBytes(const FlightChartPicture& chart, const QString& description) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(96);
    const QSizeF points(kFlightChartWidth * 72.0 / 96, kFlightChartHeight * 72.0 / 96);
    writer.setPageSize(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle(QStringLiteral("Flight chart: ") + description);
    writer.setCreator(QStringLiteral("glimra ") + QString::fromLatin1(kVersion));
    QPainter painter;
    if (!painter.begin(&writer)) return QByteArray();
    paintFlightChart(painter, chart);
    painter.end();
    return bytes;
}

}  // namespace

int runFlightChart(const Command& command, BatchOutput& output, char decimalSeparator) {
    const ChartInput input{command, decimalSeparator};
    const FlightOptions& options = command.flight;
    std::vector<Flight> flights;
    QStringList names;
    std::size_t polars = 0;
    for (const std::string& file : command.files) {
        const auto read = readPolarFile(file, NumberLines::Checked);
        if (const auto* unread = std::get_if<PolarFileFailure>(&read)) {
            output.fileProblem(file, polarFileFailureText(*unread));
            continue;
        }
        const PolarRecord& record = std::get<PolarRecord>(read);
        const FitOutcome picked = pickPolar(record, decimalSeparator);
        if (const auto* stop = std::get_if<NoResult>(&picked)) {
            output.fileProblem(file, stopMessage(*stop));
            continue;
        }
        const FitResult& fit = std::get<FitResult>(picked);
        const FlownPolar own{fit.polar, polarWeight(record), fit.speeds};
        // Dry (or at --mass), and with --ballast the ballasted flight too.
        std::vector<std::optional<double>> masses{options.mass};
        if (options.ballast) masses.push_back(massAskedFor(options, own.mass));
        std::vector<Flight> ways;
        std::string reason;
        for (std::size_t i = 0; i < masses.size() && reason.empty(); ++i) {
            auto made = flightOf(input, record, own, masses[i]);
            if (auto* why = std::get_if<std::string>(&made)) {
                reason = *why;
                break;
            }
            Flight flight = std::get<Flight>(std::move(made));
            flight.polarIndex = polars;
            flight.ballasted = i == 1;
            ways.push_back(std::move(flight));
        }
        if (!reason.empty()) {
            output.fileProblem(file, reason);
            continue;
        }
        flights.insert(flights.end(), ways.begin(), ways.end());
        names << QString::fromLatin1(record.modelText.data(),
                                     static_cast<qsizetype>(record.modelText.size()));
        ++polars;
    }
    if (flights.empty()) {
        output.fileProblem(command.picture, "not written: no polar gives a curve");
        return kSomeFileFailed;
    }

    const OffscreenPainting painting;
    FlightChartPicture chart;
    chart.axes = axesFor(flights, input.units(), command.chartMacCready, options.airmass);
    for (const Flight& flight : flights) chart.curves.push_back(curveOf(flight, chart.axes, input));
    const QString description = QStringLiteral("sink over airspeed of ") + names.join(", ");
    const QByteArray bytes =
        command.pictureFormat == PictureFormat::Png   ? pngBytes(chart, command.scale)
        : command.pictureFormat == PictureFormat::Svg ? svgBytes(chart, description)
                                                      : pdfBytes(chart, description);
    if (bytes.isEmpty()) {
        output.fileProblem(command.picture, "the picture could not be made");
        return kSomeFileFailed;
    }
    if (const auto failure = writePictureFile(
            command.picture,
            std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))) {
        output.fileProblem(command.picture, failure->reason);
        return kSomeFileFailed;
    }
    return output.anyFileFailed() ? kSomeFileFailed : kAllWell;
}

}  // namespace polar
