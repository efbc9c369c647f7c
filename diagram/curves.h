// Curves on the chart: each plot adds the polar of the speed and sink list
// in the colour of its count, with a legend entry at the right; the sixth
// plot clears the chart instead.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/polar_state.h"
#include "core/speed_table.h"
#include "drawing_surface.h"

namespace polar {

// The colour of curve 1 to 5; nothing for any other count.
std::optional<Rgb> curveColour(int curveCount);

// The y in mm of the right-hand legend entry of curve 1 to 5: 50, 55, ... 70.
inline double legendY(int curveCount) { return 45 + 5 * curveCount; }

using ChartPoint = std::array<double, 2>;  // x, y in mm

// Chart points of list pairs. A sink of 5.5 m/s or more takes the place of
// the point before it; before the first point below 5.5 there is none.
std::vector<std::optional<ChartPoint>> curvePoints(const std::vector<SpeedSink>& pairs);

// The most of "pol.lst" that is read: its pairs fill a few hundred bytes.
inline constexpr std::size_t kSpeedSinkListLimit = 64 * 1024;

// Adds the polar in "pol.lst" of `directory` as one more curve, labelled
// with `newWingLoading` (the text of the new wing loading field) and the
// polar's name. Does nothing at all when the list is missing or does not
// hold 16 lines of two numbers.
void graph(DrawingSurface& surface, PolarState& state, const std::string& newWingLoading,
           const std::filesystem::path& directory);

}  // namespace polar
