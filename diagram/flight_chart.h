// The flight chart: the sink of up to five polars over airspeed, with the
// points a pilot decides by marked and labelled, units on both axes. It
// draws what it is given, in the units it is given, and works nothing out.
//
// Sink grows downwards, as on the window's chart. The picture is
// kFlightChartWidth × kFlightChartHeight pixels at 96 dpi (the window's
// chart size); the plot area inside it is fixed, so a point's pixel follows
// from the axes alone (flightChartPixel).
#pragma once

#include <optional>
#include <vector>

#include <QPointF>
#include <QString>

#include "drawing_surface.h"

class QPainter;

namespace polar {

inline constexpr int kFlightChartWidth = 839;
inline constexpr int kFlightChartHeight = 302;

// The plot area in pixels: the axes' labels and titles lie outside it.
inline constexpr double kPlotLeft = 56;
inline constexpr double kPlotRight = 825;
inline constexpr double kPlotTop = 12;
inline constexpr double kPlotBottom = 266;

// The axes, in the units of the picture.
struct FlightChartAxes {
    double lowestSpeed = 0, highestSpeed = 0;  // left and right edge
    double speedStep = 10;                     // between grid lines
    double speedLabelStep = 20;                // between numbers
    double topSink = 0, bottomSink = 0;        // top and bottom edge; sink positive
    double sinkStep = 0.5;                     // between grid lines and numbers
    QString speedTitle;                        // "Airspeed (km/h)"
    QString sinkTitle;                         // "Sink (m/s)"
    char decimalSeparator = '.';               // of the numbers, as the locale has it
};

struct FlightChartMark {
    enum class Kind { MinimumSink, BestGlide, SpeedToFly };
    Kind kind = Kind::MinimumSink;
    double speed = 0, sink = 0;
    QString label;  // "min 0.58 m/s, 79 km/h"
};

struct FlightChartCurve {
    Rgb colour;
    bool dashed = false;          // the ballasted curve of a polar
    std::vector<QPointF> points;  // speed, sink, from left to right
    std::vector<FlightChartMark> marks;
    // The MacCready tangent: from this point (at speed 0, sink -(m - u)) to
    // the speed-to-fly mark; drawn inside the plot only.
    std::optional<QPointF> tangentFrom;
    QPointF tangentTo;
    QString legend;  // "Racer 15m, 525 kg, 50.0 kg/m²"
};

struct FlightChartPicture {
    FlightChartAxes axes;
    std::vector<FlightChartCurve> curves;
    // Written under the plot on the right where not empty: "A curve leaves
    // the chart: ...".
    QString note;
};

// The pixel of (speed, sink) on the chart, at 96 dpi from the top left.
QPointF flightChartPixel(const FlightChartAxes& axes, double speed, double sink);

// Paints the chart onto `painter`, whose device is laid out in pixels at 96
// dpi from the top left: white, the grid and axes, the curves and tangents
// cut at the plot's edges, the marks inside the plot with their labels
// placed clear of every mark, label and curve where the chart leaves room,
// the legend and the note. A mark outside the plot is not drawn.
void paintFlightChart(QPainter& painter, const FlightChartPicture& chart);

}  // namespace polar
