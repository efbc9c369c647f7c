// The chart's empty frame: grid lines every 10 km/h and 0.5 m/s, heavier
// ones every 50 km/h and 1 m/s, scale labels and units.
#pragma once

#include "drawing_surface.h"

namespace polar {

inline constexpr Rgb kLabelColour{65, 100, 115};

// The chart area in pixels at 96 dpi, as the window shows it inside its
// border: about 222 × 80 mm, the grid down to about 3.5 m/s.
inline constexpr int kChartAreaWidth = 839;
inline constexpr int kChartAreaHeight = 302;

// Draws the frame over whatever the surface shows. Its lines take the
// foreground colour of the moment; it leaves the foreground black.
void drawFrame(DrawingSurface& surface);

// Clears the chart and draws the empty frame.
void delgraf(DrawingSurface& surface);

}  // namespace polar
