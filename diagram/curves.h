// Curves on the chart: a polar drawn from its speed and sink pairs in the
// colour of its curve number, with a legend entry at the right.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/speed_table.h"
#include "drawing_surface.h"

namespace polar {

// The colour of curve 1 to 5; nothing for any other count.
std::optional<Rgb> curveColour(int curveNumber);

// The y in mm of the right-hand legend entry of curve 1 to 5: 50, 55, ... 70.
inline double legendY(int curveNumber) { return 45 + 5 * curveNumber; }

using ChartPoint = std::array<double, 2>;  // x, y in mm

// The pairs of a speed and sink list ("pol.lst") that a curve is drawn
// from: its first 16 (the 16th is read but not drawn). Nothing when the list
// is shorter or one of these lines does not hold two numbers.
std::optional<std::vector<SpeedSink>> chartPairs(std::string_view listBytes);

// Chart points of list pairs. A sink of 5.5 m/s or more takes the place of
// the point before it; before the first point below 5.5 there is none.
std::vector<std::optional<ChartPoint>> curvePoints(const std::vector<SpeedSink>& pairs);

// A line under the legend entries, in small black letters, saying what every
// curve was flown with ("Flown: 100 l water, bugs 20 %"). Latin-1.
void appliedNote(DrawingSurface& surface, const std::string& note);

// The legend of a curve: the wing loading text, its unit and the polar's
// name; all UTF-8 where the name is a wide one (core/held_text.h).
std::string curveLegend(const std::string& wingLoadingText, const std::string& polarName);

// Draws the frame again over the chart, then, for curve number 1 to 5, the
// legend entry and the curve through the first 15 pairs (60 to 200 km/h in a
// speed table) in the curve's colour. Any other number draws only the frame.
// Leaves the surface with line width 1 and the font Arial at 9 points.
void graph(DrawingSurface& surface, const std::vector<SpeedSink>& pairs, int curveNumber,
           const std::string& legend);

}  // namespace polar
