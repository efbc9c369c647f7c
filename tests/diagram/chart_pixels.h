// Looking at rendered chart pixels. Places in mm use the chart's scale at
// 96 dots per inch, 96 / 25.4 = 3.7795 pixels to the mm, worked out here and
// not taken from the drawing code.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QRectF>

#include "diagram/drawing_surface.h"

namespace polar::testing {

// The size of the chart area on screen, inside its border.
inline const QSize kChartSize(839, 302);
// Tall enough to show the whole grid, down to 5 m/s and the "m/s" label.
inline const QSize kTallChartSize(839, 460);

inline const QColor kRed(255, 0, 0);
inline const QColor kGreen(0, 128, 0);
inline const QColor kBlue(0, 0, 255);
inline const QColor kOrange(255, 128, 0);
inline const QColor kPurple(128, 0, 128);
// The scale and unit labels.
inline const QColor kSlate(65, 100, 115);
// The lines of the first frame ever drawn; every later frame's are black.
inline const QColor kDarkGrey(64, 64, 64);

// The colours of curve 1 to 5 and the middle rows of their legend lines
// (50, 55, ... 70 mm: 188.98, 207.87, 226.77, 245.67, 264.57 pixels).
inline const QColor kCurveColours[] = {kRed, kGreen, kBlue, kOrange, kPurple};
inline const int kLegendRows[] = {188, 207, 226, 245, 264};

// True when the legend line of curve 1 to 5 shows in its colour at 167.5 mm
// (column 633).
bool showsLegendLine(const QImage& image, int curve);

// The pixel at a place in mm.
QColor pixelAt(const QImage& image, double x, double y);
// True when a pixel within `radius` pixels of the place in mm has exactly this colour.
bool colourNear(const QImage& image, double x, double y, const QColor& colour, int radius = 1);
// The same around a pixel.
bool colourNear(const QImage& image, QPoint pixel, const QColor& colour, int radius = 1);
// The number of pixels of exactly this colour inside a rectangle in mm.
int countColour(const QImage& image, const QRectF& mmRect, const QColor& colour);
// The same inside a rectangle of pixels.
int countColour(const QImage& image, const QRect& pixels, const QColor& colour);
// True when every pixel inside the rectangle in mm is white.
bool allWhite(const QImage& image, const QRectF& mmRect);
// The smallest rectangle of pixels holding every pixel of exactly this
// colour inside `window`; empty when there is none.
QRect inkBox(const QImage& image, const QRect& window, const QColor& colour);

}  // namespace polar::testing
