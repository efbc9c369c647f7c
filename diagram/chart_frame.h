// The chart's empty frame: grid lines every 10 km/h and 0.5 m/s, heavier
// ones every 50 km/h and 1 m/s, scale labels and units.
#pragma once

#include "drawing_surface.h"

namespace polar {

inline constexpr Rgb kLabelColour{65, 100, 115};

// Draws the frame over whatever the surface shows. Its lines take the
// foreground colour of the moment; it leaves the foreground black.
void drawFrame(DrawingSurface& surface);

// Clears the chart and draws the empty frame.
void delgraf(DrawingSurface& surface);

}  // namespace polar
