#include "chart_pixels.h"

#include <cmath>

namespace polar::testing {
namespace {

QPoint pixelOf(const QImage& image, double x, double y) {
    const double scale = image.devicePixelRatio() * kPixelsPerMm;
    return QPoint(static_cast<int>(std::floor(x * scale)), static_cast<int>(std::floor(y * scale)));
}

QRect pixelRect(const QImage& image, const QRectF& mmRect) {
    return QRect(pixelOf(image, mmRect.left(), mmRect.top()),
                 pixelOf(image, mmRect.right(), mmRect.bottom()))
        .intersected(image.rect());
}

}  // namespace

QColor toColor(Rgb colour) { return QColor(colour.red, colour.green, colour.blue); }

QColor pixelAt(const QImage& image, double x, double y) {
    return image.pixelColor(pixelOf(image, x, y));
}

bool colourNear(const QImage& image, double x, double y, const QColor& colour, int radius) {
    const QPoint centre = pixelOf(image, x, y);
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            const QPoint p = centre + QPoint(dx, dy);
            if (image.rect().contains(p) && image.pixelColor(p) == colour) return true;
        }
    }
    return false;
}

int countColour(const QImage& image, const QRectF& mmRect, const QColor& colour) {
    const QRect rect = pixelRect(image, mmRect);
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) count += image.pixelColor(x, y) == colour;
    }
    return count;
}

bool allWhite(const QImage& image, const QRectF& mmRect) {
    const QRect rect = pixelRect(image, mmRect);
    return countColour(image, mmRect, Qt::white) == rect.width() * rect.height();
}

}  // namespace polar::testing
