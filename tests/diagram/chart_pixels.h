// Looking at rendered chart pixels by chart coordinates in millimetres.
#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>

#include "diagram/drawing_surface.h"

namespace polar::testing {

// The size of the chart area on screen, inside its border.
inline const QSize kChartSize(839, 302);

QColor toColor(Rgb colour);
// The pixel at a place in mm.
QColor pixelAt(const QImage& image, double x, double y);
// True when a pixel within `radius` pixels of the place has exactly this colour.
bool colourNear(const QImage& image, double x, double y, const QColor& colour, int radius = 1);
// The number of pixels of exactly this colour inside a rectangle in mm.
int countColour(const QImage& image, const QRectF& mmRect, const QColor& colour);
// True when every pixel inside the rectangle in mm is white.
bool allWhite(const QImage& image, const QRectF& mmRect);

}  // namespace polar::testing
