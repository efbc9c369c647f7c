// The picture of a polar fitted to measured points: the points as dots
// sized by their weight, the fitted curve with its band of one standard
// error, and the tangent from the origin that touches it at best glide,
// on axes of speed (km/h) and sink (m/s, downwards).
#pragma once

#include <QSize>
#include <QString>
#include <vector>

#include "core/weighted_fit.h"

class QPainter;

namespace polar {

struct FitPicture {
    std::vector<WeightedPoint> points;
    WeightedFit fit;
    QString title;                // above the plot, e.g. the glider type
    char decimalSeparator = '.';  // of the figures, as the locale has it
};

// The picture's size in pixels at 96 dpi.
inline constexpr int kFitPictureWidth = 800;
inline constexpr int kFitPictureHeight = 520;

// Draws the picture onto `painter`, whose device is laid out at 96 dpi from
// the top left and kFitPictureWidth × kFitPictureHeight pixels large.
void drawFitPicture(QPainter& painter, const FitPicture& picture);

}  // namespace polar
