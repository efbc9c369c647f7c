/*
 * Builds the flight chart. chartFlights turns one polar into its flights; each flight holds the
 * polar flown at a mass, its minimum-sink speed, its figures, an optional MacCready speed to fly,
 * the highest speed to draw and a legend. flightChartOf lays one set of axes over all the flights,
 * then samples each flight into a curve with marks, so every flight must exist before any curve is
 * made. flightChartBytes encodes the finished chart as PNG, SVG or PDF. Flights keep speeds in
 * m/s; the axes and curves are in the units chosen.
 */
#include "flight_chart_picture.h"

#include <algorithm>
#include <cmath>

#include <QBuffer>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "core/figure_text.h"
#include "core/number_text.h"
#include "core/version.h"
#include "diagram/curves.h"
#include "picture_bytes.h"

namespace polar {
namespace {

// 96 dots per inch in dots per metre, for the PNG's stated resolution.
constexpr int kDotsPerMeter = 3780;
// The fastest speed drawn, m/s: faster than gliders fly, so that a polar
// that moves its speeds far away still makes a chart of bounded size.
constexpr double kHighestSpeed = 250 / kKmhPerMs;
// The MacCready setting whose speed to fly ends the speed axis where no
// maximum speed is known, m/s: as high as pilots set it.
constexpr double kHighestFlownMacCready = 5;
// Grid steps on either axis at most.
constexpr double kMostGridSteps = 20;
// Points along each curve.
constexpr int kCurveSteps = 240;

QString fromUtf8(const std::string& text) { return QString::fromStdString(text); }

// The flight of `polar` at `mass` (none: its own), or why there is none.
std::variant<ChartFlight, std::string> flightOf(const ChartPolar& polar,
                                                const ChartSettings& settings,
                                                std::optional<double> mass) {
    // With no mass, the polar keeps its own mass. A refusal to move the mass becomes the reason
    // text.
    const auto moved = flownAt(polar.own, mass, settings.bugs);
    if (const auto* refused = std::get_if<NoMassMove>(&moved)) return noMassMoveText(*refused);
    const FlownPolar& flying = std::get<FlownPolar>(moved);
    ChartFlight flight;
    flight.polar = flightPolar(flying.polar);
    const auto slowest = minimumSinkSpeed(flight.polar);
    if (const auto* none = std::get_if<NoSpeedToFly>(&slowest)) return noSpeedToFlyText(*none);
    flight.minimumSinkSpeed = std::get<double>(slowest);
    flight.figures = polarFigures(flying.polar);
    // The MacCready setting and the airmass are given in the units chosen and converted before the
    // speed to fly is sought.
    if (settings.macCready) {
        const auto found =
            speedToFly(flight.polar, verticalSpeedFrom(settings.units, *settings.macCready),
                       verticalSpeedFrom(settings.units, settings.airmass));
        if (const auto* none = std::get_if<NoSpeedToFly>(&found)) return noSpeedToFlyText(*none);
        flight.speedToFly = std::get<SpeedToFly>(found);
    }
    // A known maximum speed ends this flight's speed range. Without one, the end is the fastest
    // of: the speed to fly at MacCready 5 m/s, the flight's own speed to fly, and the polar's
    // point speeds.
    if (polar.maxSpeed) {
        flight.highestSpeed = *polar.maxSpeed;
    } else {
        // A speed that overflows is as far as the chart goes.
        const auto fast = speedToFly(flight.polar, kHighestFlownMacCready, 0);
        const auto* found = std::get_if<SpeedToFly>(&fast);
        // Falls back to kHighestSpeed, 250 km/h, when no speed to fly is found at MacCready 5.
        flight.highestSpeed = found ? found->speed : kHighestSpeed;
        if (flight.speedToFly)
            flight.highestSpeed = std::max(flight.highestSpeed, flight.speedToFly->speed);
        if (flying.pointSpeeds) {
            // Point speeds are in km/h; dividing by kKmhPerMs gives m/s.
            for (const double kmh : *flying.pointSpeeds)
                flight.highestSpeed = std::max(flight.highestSpeed, kmh / kKmhPerMs);
        }
    }
    const char separator = settings.decimalSeparator;
    const WeightUnit kg = WeightUnit::Kilograms;
    flight.legend =
        polar.model + fromUtf8(", " + withUnit(massText(flying.mass, kg, separator, Detail::Label),
                                               massLabel(kg)));
    // The water is named only when a mass was passed and ballast is set.
    if (mass && settings.ballast) {
        flight.legend += fromUtf8(
            " (" +
            withUnit(ballastText(*settings.ballast, separator, Detail::Given), ballastLabel()) +
            " water)");
    }
    if (polar.wingLoading > 0 && polar.own.mass > 0) {
        // The wing loading scales with the mass flown: 30 kg/m² at an own mass of 400 kg, flown at
        // 500 kg, gives 37.5 kg/m².
        const double loading = polar.wingLoading * flying.mass / polar.own.mass;
        flight.legend +=
            fromUtf8(", " + withUnit(wingLoadingText(loading, kg, separator, Detail::Label),
                                     wingLoadingLabel(kg)));
    }
    if (settings.bugs != 0) {
        flight.legend +=
            fromUtf8(", bugs " + withUnit(percentageText(settings.bugs, separator, Detail::Given),
                                          percentageLabel()));
    }
    return flight;
}

// The 1e-9 tolerance absorbs float noise. With step 1, roundedDown(2.9999999999) gives 3, not 2,
// and roundedUp(3.0000000001) gives 3, not 4.
double roundedDown(double value, double step) { return std::floor(value / step + 1e-9) * step; }
double roundedUp(double value, double step) { return std::ceil(value / step - 1e-9) * step; }

// A grid step widened, from `step` to twice, five and ten times it and so
// on, until `span` holds kMostGridSteps of it at most.
double widenedStep(double step, double span) {
    // With step 10 and span 500, the steps 10 and 20 give 50 and 25 steps, which is over 20, so 50
    // is returned (10 steps). A NaN span returns `step` at once, since the test is written as a
    // negation.
    const double factors[] = {1, 2, 5};
    for (double scale = 1;; scale *= 10) {
        for (const double factor : factors) {
            if (!(span / (step * factor * scale) > kMostGridSteps)) return step * factor * scale;
        }
    }
}

// The axes: from a round speed at least one grid step below the lowest
// minimum-sink speed to the highest speed of the flights rounded up, within
// 250 km/h; the sink from 0, or the highest point of a tangent, down to the
// most any curve sinks, within highestMacCready either way.
FlightChartAxes axesFor(const std::vector<ChartFlight>& flights, Units units,
                        std::optional<double> macCready, double airmass) {
    FlightChartAxes axes;
    const double speedStep = speedMarkStep(units.speed);
    axes.speedTitle = QStringLiteral("Airspeed (%1)").arg(fromUtf8(speedLabel(units)));
    axes.sinkTitle = QStringLiteral("Sink (%1)").arg(fromUtf8(verticalSpeedLabel(units)));
    // The speed axis can reach at most 250 km/h, in the units chosen and rounded down to a step.
    const double fastest = roundedDown(speedIn(units, kHighestSpeed), speedStep);
    double slowest = kHighestSpeed;
    double farthest = 0;
    for (const ChartFlight& flight : flights) {
        slowest = std::min(slowest, flight.minimumSinkSpeed);
        farthest = std::max(farthest, flight.highestSpeed);
    }
    // The axis starts one step below the slowest minimum-sink speed, but not below 0. It also
    // leaves at least five steps before the fastest speed.
    axes.lowestSpeed = std::clamp(roundedDown(speedIn(units, slowest) - speedStep, speedStep), 0.0,
                                  fastest - 5 * speedStep);
    // The axis ends at least five steps after the lowest speed.
    axes.highestSpeed = std::clamp(roundedUp(speedIn(units, farthest), speedStep),
                                   axes.lowestSpeed + 5 * speedStep, fastest);
    axes.speedStep = widenedStep(speedStep, axes.highestSpeed - axes.lowestSpeed);
    // Every second grid line carries a label.
    axes.speedLabelStep = 2 * axes.speedStep;

    const double sinkStep = macCreadyStep(units.vertical);
    const double deepest = highestMacCready(units.vertical);
    // Sinks grow downward, so bottom starts one step deep, and top drops below 0 only to fit a
    // tangent's entry point.
    double top = 0;
    double bottom = sinkStep;
    // Converted back to m/s, because sinkAt takes m/s.
    const double lowest = axes.lowestSpeed / speedIn(units, 1);
    const double highest = axes.highestSpeed / speedIn(units, 1);
    for (const ChartFlight& flight : flights) {
        // The curves bend upwards: a curve sinks most at an end.
        bottom = std::max({bottom, verticalSpeedIn(units, sinkAt(flight.polar, lowest)),
                           verticalSpeedIn(units, sinkAt(flight.polar, highest))});
        if (macCready && flight.speedToFly && !flight.speedToFly->atMinimumSink) {
            // The tangent's height where it enters the chart.
            const SpeedToFly& fly = *flight.speedToFly;
            // The tangent runs from the MacCready point at speed 0 to the speed-to-fly point, and
            // its height is taken at lowestSpeed. With no airmass movement, MC 2 and a point at
            // (100, 1.5), the slope is 0.035, so at speed 40 the height is -0.6 and the top goes
            // up to -0.6.
            const double start = verticalSpeedIn(units, airmass) - *macCready;
            const double slope =
                (verticalSpeedIn(units, fly.sink) - start) / speedIn(units, fly.speed);
            top = std::min(top, start + slope * axes.lowestSpeed);
        }
    }
    // A sink that overflows or is not a number reaches as deep as the axis goes.
    bottom = bottom < deepest ? bottom : deepest;
    top = top > -deepest ? top : -deepest;
    // The sink step is widened over the span rounded to the basic step. The ends are then rounded
    // again to the widened step.
    axes.sinkStep = widenedStep(sinkStep, roundedUp(bottom, sinkStep) - roundedDown(top, sinkStep));
    axes.topSink = roundedDown(top, axes.sinkStep);
    axes.bottomSink = roundedUp(bottom, axes.sinkStep);
    return axes;
}

// Whether a point (speed, sink) lies beyond the axes.
bool beyond(const FlightChartAxes& axes, double speed, double sink) {
    // The margins are relative to each span, so a sampled point that differs from an axis end only
    // by rounding still counts as inside.
    const double margin = 1e-9 * (axes.highestSpeed - axes.lowestSpeed);
    const double sinkMargin = 1e-9 * (axes.bottomSink - axes.topSink);
    return !(speed >= axes.lowestSpeed - margin && speed <= axes.highestSpeed + margin &&
             sink >= axes.topSink - sinkMargin && sink <= axes.bottomSink + sinkMargin);
}

// Whether a curve, its tangent or a mark of `curve` lies beyond the axes.
bool leavesTheChart(const FlightChartAxes& axes, const FlightChartCurve& curve) {
    const auto outside = [&](const QPointF& point) { return beyond(axes, point.x(), point.y()); };
    const auto markOutside = [&](const FlightChartMark& mark) {
        return beyond(axes, mark.speed, mark.sink);
    };
    return std::any_of(curve.points.begin(), curve.points.end(), outside) ||
           std::any_of(curve.marks.begin(), curve.marks.end(), markOutside);
}

FlightChartCurve curveOf(const ChartFlight& flight, const FlightChartAxes& axes,
                         const ChartSettings& settings) {
    const Units units = settings.units;
    const char separator = settings.decimalSeparator;
    FlightChartCurve curve;
    curve.colour = *curveColour(flight.curveNumber);
    // The ballasted flight of a polar is drawn dashed.
    curve.dashed = flight.ballasted;
    curve.legend = flight.legend;
    const double perMs = speedIn(units, 1);
    // kCurveSteps + 1 points are evenly spaced from the lowest to the highest axis speed. Each
    // speed is converted to m/s for sinkAt.
    for (int i = 0; i <= kCurveSteps; ++i) {
        const double speed =
            axes.lowestSpeed + (axes.highestSpeed - axes.lowestSpeed) * i / kCurveSteps;
        curve.points.emplace_back(speed,
                                  verticalSpeedIn(units, sinkAt(flight.polar, speed / perMs)));
    }
    const std::string sinkUnit = verticalSpeedLabel(units);
    auto speedWithUnit = [&](double ms) {
        return withUnit(speedText(ms, units, separator, Detail::Label), speedLabel(units));
    };
    if (const auto& least = flight.figures.minSink) {
        // The figures hold speeds in km/h; they are turned into m/s here.
        const double speed = least->speed / kKmhPerMs;
        curve.marks.push_back(
            {FlightChartMark::Kind::MinimumSink, speedIn(units, speed),
             verticalSpeedIn(units, least->value),
             fromUtf8("min " +
                      withUnit(verticalSpeedText(least->value, units, separator, Detail::Label),
                               sinkUnit) +
                      ", " + speedWithUnit(speed))});
    }
    if (const auto& best = flight.figures.bestGlide) {
        const double speed = best->speed / kKmhPerMs;
        curve.marks.push_back(
            {FlightChartMark::Kind::BestGlide, speedIn(units, speed),
             verticalSpeedIn(units, sinkAt(flight.polar, speed)),
             fromUtf8("L/D " + glideRatioText(best->value, separator, Detail::Label) + ", " +
                      speedWithUnit(speed))});
    }
    if (flight.speedToFly) {
        const SpeedToFly& fly = *flight.speedToFly;
        // speedToFly is set only when a MacCready setting was given, so this value is present.
        const double macCready = *settings.macCready;
        const QPointF to(speedIn(units, fly.speed), verticalSpeedIn(units, fly.sink));
        // Held in the units chosen, and echoed as given.
        const std::string setting = givenNumber(macCready, separator);
        curve.marks.push_back(
            {FlightChartMark::Kind::SpeedToFly, to.x(), to.y(),
             fromUtf8("MC " + withUnit(setting, sinkUnit) + ": " + speedWithUnit(fly.speed) +
                      (fly.atMinimumSink ? " (min sink)" : ""))});
        // A speed to fly at minimum sink gets its mark but no tangent.
        if (!fly.atMinimumSink) {
            curve.tangentFrom = QPointF(0, settings.airmass - macCready);
            curve.tangentTo = to;
        }
    }
    return curve;
}

QByteArray pngBytes(const FlightChartPicture& chart, int scale) {
    // The image is scale times the chart's size. The painter is scaled by the same factor, so the
    // chart is drawn in unscaled coordinates.
    QImage image(kFlightChartWidth * scale, kFlightChartHeight * scale, QImage::Format_RGB32);
    image.setDotsPerMeterX(kDotsPerMeter);
    image.setDotsPerMeterY(kDotsPerMeter);
    {
        QPainter painter(&image);
        painter.scale(scale, scale);
        paintFlightChart(painter, chart);
    }
    return pngFileBytes(image, scale);
}

QByteArray svgBytes(const FlightChartPicture& chart, const QString& description) {
    return svgFileBytes(QSize(kFlightChartWidth, kFlightChartHeight), 96,
                        QStringLiteral("Flight chart"), description,
                        [&chart](QPainter& painter) { paintFlightChart(painter, chart); });
}

QByteArray pdfBytes(const FlightChartPicture& chart, const QString& description) {
    return pdfFileBytes(pageOfPixels(QSize(kFlightChartWidth, kFlightChartHeight)), 96,
                        QStringLiteral("Flight chart: ") + description,
                        QStringLiteral("glimra ") + QString::fromLatin1(kVersion),
                        [&chart](QPainter& painter) { paintFlightChart(painter, chart); });
}

}  // namespace

// The first flight is at settings.mass, or the polar's own mass when none is given. The second is
// the own mass with ballast added. If either fails, the polar gives no flights at all.
std::variant<std::vector<ChartFlight>, std::string> chartFlights(const ChartPolar& polar,
                                                                 const ChartSettings& settings,
                                                                 int curveNumber) {
    // Dry (or at the mass given), and with ballast the ballasted flight too.
    std::vector<std::optional<double>> masses{settings.mass};
    if (settings.ballast) masses.push_back(withBallast(polar.own.mass, *settings.ballast));
    std::vector<ChartFlight> flights;
    for (std::size_t i = 0; i < masses.size(); ++i) {
        auto made = flightOf(polar, settings, masses[i]);
        if (auto* reason = std::get_if<std::string>(&made)) return *reason;
        ChartFlight flight = std::get<ChartFlight>(std::move(made));
        flight.curveNumber = curveNumber;
        // Only the second flight, index 1, is the ballasted one.
        flight.ballasted = i == 1;
        flights.push_back(std::move(flight));
    }
    return flights;
}

FlightChartPicture flightChartOf(const std::vector<ChartFlight>& flights,
                                 const ChartSettings& settings) {
    FlightChartPicture chart;
    // The axes come first, because the curves are sampled between their speeds.
    chart.axes = axesFor(flights, settings.units, settings.macCready, settings.airmass);
    chart.axes.decimalSeparator = settings.decimalSeparator;
    for (const ChartFlight& flight : flights)
        chart.curves.push_back(curveOf(flight, chart.axes, settings));
    const auto leaves = [&](const FlightChartCurve& curve) {
        return leavesTheChart(chart.axes, curve);
    };
    // The note is added once for the whole chart when any curve's points or marks fall outside the
    // axes.
    if (std::any_of(chart.curves.begin(), chart.curves.end(), leaves))
        chart.note = QStringLiteral("A curve leaves the chart: what lies beyond is cut off");
    return chart;
}

QByteArray flightChartBytes(const FlightChartPicture& chart, PictureFormat format, int scale,
                            const QString& description) {
    // Pdf, and any other value, falls through to the PDF bytes after the switch.
    switch (format) {
        case PictureFormat::Png: return pngBytes(chart, scale);
        case PictureFormat::Svg: return svgBytes(chart, description);
        case PictureFormat::Pdf: break;
    }
    return pdfBytes(chart, description);
}

}  // namespace polar
