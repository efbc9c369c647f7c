#include "drawing_surface.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

namespace polar {
namespace {

QColor toQColor(Rgb colour) { return QColor(colour.red, colour.green, colour.blue); }

// 96 dots per inch, so that points and pixels relate as on a standard screen.
constexpr int kDotsPerMeter = 3780;

}  // namespace

void registerFontSubstitutes() {
    QFont::insertSubstitution("Arial", "Liberation Sans");
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QFont::insertSubstitution("Courier New", "Liberation Mono");
    QFont::insertSubstitution("Courier", "Liberation Mono");
}

DrawingSurface::DrawingSurface(QSize pixelSize, double devicePixelRatio)
    : image_(pixelSize * devicePixelRatio, QImage::Format_RGB32) {
    image_.setDevicePixelRatio(devicePixelRatio);
    image_.setDotsPerMeterX(kDotsPerMeter);
    image_.setDotsPerMeterY(kDotsPerMeter);
    image_.fill(Qt::white);
}

void DrawingSurface::clear() {
    image_.fill(Qt::white);
    changed();
}

void DrawingSurface::discardPixels() { clear(); }

void DrawingSurface::drawLine(double x1, double y1, double x2, double y2) {
    line(x1, y1, x2, y2, foreground_);
}

void DrawingSurface::drawLine(double x1, double y1, double x2, double y2, Rgb colour) {
    line(x1, y1, x2, y2, colour);
}

void DrawingSurface::line(double x1, double y1, double x2, double y2, Rgb colour) {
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
    QPainter painter(&image_);
    QFont font(QString::fromLatin1(fontName_.data(), static_cast<qsizetype>(fontName_.size())));
    font.setPointSizeF(fontSize_);
    // Crisp glyphs in exactly the foreground colour, as on a classic chart.
    font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(font);
    painter.setPen(toQColor(foreground_));
    const QFontMetricsF metrics(font, &image_);
    painter.drawText(QPointF(textX_ * kPixelsPerMm, textY_ * kPixelsPerMm + metrics.ascent()),
                     QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
    changed();
}

void DrawingSurface::changed() {
    if (onChanged_) onChanged_();
}

}  // namespace polar
