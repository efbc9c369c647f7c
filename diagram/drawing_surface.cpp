#include "drawing_surface.h"

#include <algorithm>
#include <cmath>

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

#include "latin1_text.h"

namespace polar {
namespace {

QColor toQColor(Rgb colour) { return QColor(colour.red, colour.green, colour.blue); }

// 96 dots per inch, so that points and pixels relate as on a standard screen.
constexpr int kDotsPerMeter = 3780;

// Far enough outside the chart that nothing visible changes, near enough
// that pixel coordinates stay ordinary numbers.
constexpr double kClipMm = 10000;

// Cuts the segment to the square of +-kClipMm (Liang-Barsky); false when
// nothing of it is left or a coordinate is not finite.
bool clipSegment(double& x1, double& y1, double& x2, double& y2) {
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return false;
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    if (!std::isfinite(dx) || !std::isfinite(dy)) return false;
    double enter = 0;
    double leave = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 + kClipMm, kClipMm - x1, y1 + kClipMm, kClipMm - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            enter = std::max(enter, t);
        } else {
            leave = std::min(leave, t);
        }
    }
    if (enter > leave) return false;
    const double startX = x1 + enter * dx, startY = y1 + enter * dy;
    x2 = x1 + leave * dx;
    y2 = y1 + leave * dy;
    x1 = startX;
    y1 = startY;
    return true;
}

}  // namespace

QString screenFontFamily(const std::string& fontName) {
    if (fontName == "Arial" || fontName == "MS Sans Serif")
        return QStringLiteral("Liberation Sans");
    if (fontName == "Courier New" || fontName == "Courier")
        return QStringLiteral("Liberation Mono");
    return fromLatin1(fontName);
}

DrawingSurface::DrawingSurface(QSize pixelSize, double devicePixelRatio) : size_(pixelSize) {
    setDevicePixelRatio(devicePixelRatio);
}

void DrawingSurface::setDevicePixelRatio(double devicePixelRatio) {
    image_ = QImage(size_ * devicePixelRatio, QImage::Format_RGB32);
    image_.setDevicePixelRatio(devicePixelRatio);
    image_.setDotsPerMeterX(kDotsPerMeter);
    image_.setDotsPerMeterY(kDotsPerMeter);
    image_.fill(Qt::white);
}

void DrawingSurface::clear() {
    if (discarding_) return;
    image_.fill(Qt::white);
    changed();
}

void DrawingSurface::drawLine(double x1, double y1, double x2, double y2) {
    line(x1, y1, x2, y2, foreground_);
}

void DrawingSurface::drawLine(double x1, double y1, double x2, double y2, Rgb colour) {
    line(x1, y1, x2, y2, colour);
}

void DrawingSurface::line(double x1, double y1, double x2, double y2, Rgb colour) {
    if (discarding_ || !clipSegment(x1, y1, x2, y2)) return;
    QPainter painter(&image_);
    QPen pen(toQColor(colour));
    pen.setWidth(lineWidth_);
    pen.setCapStyle(lineWidth_ > 1 ? Qt::RoundCap : Qt::SquareCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    painter.drawLine(QPointF(x1 * kPixelsPerMm, y1 * kPixelsPerMm),
                     QPointF(x2 * kPixelsPerMm, y2 * kPixelsPerMm));
    changed();
}

void DrawingSurface::printText(std::string_view text) {
    if (discarding_) return;
    QPainter painter(&image_);
    QFont font(screenFontFamily(fontName_));
    font.setPointSizeF(fontSize_);
    // Crisp glyphs in exactly the foreground colour, as on a classic chart.
    font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(font);
    painter.setPen(toQColor(foreground_));
    const QFontMetricsF metrics(font, &image_);
    painter.drawText(QPointF(textX_ * kPixelsPerMm, textY_ * kPixelsPerMm + metrics.ascent()),
                     fromLatin1(text));
    changed();
}

void DrawingSurface::changed() {
    if (onChanged_) onChanged_();
}

}  // namespace polar
