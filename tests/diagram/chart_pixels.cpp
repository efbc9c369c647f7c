/*
 * Turns places in mm into pixels and counts or finds pixels of an exact colour in a rendered chart
 * image. A place in mm becomes a pixel through pixelOf, scaled by 96 / 25.4 and by the image's
 * device pixel ratio, and a rectangle in mm becomes one through pixelRect. The helpers that take
 * mm convert first and then call the pixel overloads. Those overloads clip their rectangles to the
 * image, so a window partly or wholly off the image is never read out of range.
 */
#include "chart_pixels.h"

#include <cmath>

namespace polar::testing {
namespace {

constexpr double kPixelsPerMmAt96Dpi = 96 / 25.4;

// Floors rather than rounds, so 20 mm at a ratio of 1 is 75.59 pixels and lands in column 75.
QPoint pixelOf(const QImage& image, double x, double y) {
    const double scale = image.devicePixelRatio() * kPixelsPerMmAt96Dpi;
    return QPoint(static_cast<int>(std::floor(x * scale)), static_cast<int>(std::floor(y * scale)));
}

QRect pixelRect(const QImage& image, const QRectF& mmRect) {
    // A QRect built from two corners includes both of them, so 0 to 10 mm at a ratio of 1 covers
    // pixels 0 to 37, which is 38 pixels wide.
    return QRect(pixelOf(image, mmRect.left(), mmRect.top()),
                 pixelOf(image, mmRect.right(), mmRect.bottom()))
        .intersected(image.rect());
}

}  // namespace

QColor pixelAt(const QImage& image, double x, double y) {
    return image.pixelColor(pixelOf(image, x, y));
}

bool colourNear(const QImage& image, double x, double y, const QColor& colour, int radius) {
    return colourNear(image, pixelOf(image, x, y), colour, radius);
}

bool colourNear(const QImage& image, QPoint centre, const QColor& colour, int radius) {
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            const QPoint p = centre + QPoint(dx, dy);
            // Positions outside the image are skipped, so a centre on or near the edge only
            // searches the part of the square that exists.
            if (image.rect().contains(p) && image.pixelColor(p) == colour) return true;
        }
    }
    return false;
}

int countColour(const QImage& image, const QRect& pixels, const QColor& colour) {
    const QRect rect = pixels.intersected(image.rect());
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) count += image.pixelColor(x, y) == colour;
    }
    return count;
}

int countColour(const QImage& image, const QRectF& mmRect, const QColor& colour) {
    return countColour(image, pixelRect(image, mmRect), colour);
}

bool allWhite(const QImage& image, const QRectF& mmRect) {
    const QRect rect = pixelRect(image, mmRect);
    // A rectangle wholly off the image clips to an empty one, so both sides are 0 and the result
    // is true.
    return countColour(image, rect, Qt::white) == rect.width() * rect.height();
}

bool showsLegendLine(const QImage& image, int curve) {
    // Curves count from 1 and the tables from 0.
    const auto index = static_cast<std::size_t>(curve - 1);
    return colourNear(image, QPoint(633, kLegendRows[index]), kCurveColours[index]);
}

QRect inkBox(const QImage& image, const QRect& window, const QColor& colour) {
    const QRect rect = window.intersected(image.rect());
    QRect box;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            // The box starts null, so the first match sets it and each later match widens it.
            if (image.pixelColor(x, y) == colour) box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

}  // namespace polar::testing
