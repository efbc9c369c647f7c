// The flight chart made from polars in flight: the curves, marks, labels and
// axes that diagram/flight_chart draws, and the picture file's bytes. The
// command line's --flight-chart and the Speed to Fly window make the same
// picture with it.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <QByteArray>
#include <QString>

#include "core/flight_units.h"
#include "core/flown_polar.h"
#include "core/polar_figures.h"
#include "core/speed_to_fly.h"
#include "diagram/flight_chart.h"
#include "picture_file.h"

namespace polar {

// A polar to chart, at the mass it is flown at when nothing moves it.
struct ChartPolar {
    QString model;
    FlownPolar own;
    double wingLoading = 0;          // kg/m² at own.mass; 0 when not known
    std::optional<double> maxSpeed;  // m/s indicated (VNE); none when not known
};

// How the polars are flown and shown.
struct ChartSettings {
    std::optional<double> mass;     // kg: every polar at this mass instead
    std::optional<double> ballast;  // litres: a dashed curve with this water beside each
    double bugs = 0;                // percent
    double airmass = 0;             // the air between thermals in `units`, positive up
    Units units = kMetricUnits;
    std::optional<double> macCready;  // in `units`: the tangent to the speed to fly
    char decimalSeparator = '.';
};

// One curve of the chart: a polar flown one way, in SI units.
struct ChartFlight {
    FlightPolar polar;
    PolarFigures figures;  // km/h and m/s, as the summary gives them
    std::optional<SpeedToFly> speedToFly;
    double minimumSinkSpeed = 0;  // m/s
    // The highest speed a pilot flies it at, m/s: its maximum speed where
    // known, else the fastest of the speed to fly at MacCready 5 m/s, the
    // speed to fly shown and the highest point's speed.
    double highestSpeed = 0;
    int curveNumber = 1;  // its colour, 1 to 5
    bool ballasted = false;
    QString legend;  // "Racer 15m, 525 kg, 50.0 kg/m²"
};

// The curves of `polar` in the colour of `curveNumber`: at settings.mass
// (or its own), and with settings.ballast the ballasted one; or why the
// polar gives none (no minimum sink, a mass it cannot be moved to).
std::variant<std::vector<ChartFlight>, std::string> chartFlights(const ChartPolar& polar,
                                                                 const ChartSettings& settings,
                                                                 int curveNumber);

// The chart of `flights`: speeds from a round value at least one grid step
// below the lowest minimum-sink speed to the highest of their highestSpeed,
// rounded up to a grid step (10 km/h, 5 kt or 5 mph), and no further than
// 250 km/h (130 kt, 155 mph); sinks from 0, or the highest point of a
// tangent, down to the most a curve sinks within those speeds, and no
// further than highestMacCready (10 m/s, 20 kt, 2000 fpm, 30 ft/s) either
// way. No axis has more than 20 grid steps: a step too fine is widened.
// Each curve's minimum sink, best glide and speed to fly marked and
// labelled; a curve or mark beyond the axes makes the chart's note say so.
FlightChartPicture flightChartOf(const std::vector<ChartFlight>& flights,
                                 const ChartSettings& settings);

// The chart as a PNG (the window chart's pixels times `scale`), an SVG or a
// PDF; empty when it cannot be made. Needs the toolkit's GUI part.
QByteArray flightChartBytes(const FlightChartPicture& chart, PictureFormat format, int scale,
                            const QString& description);

}  // namespace polar
