/*
 * Draws the window's icon on a 32-unit grid scaled to the pixel size: a white square crossed by
 * grid lines with a red curve over it. appIcon draws it at 16 and 32 pixels and puts both into one
 * icon.
 */
#include "app_icon.h"

#include <QPainter>
#include <QPainterPath>

namespace polar {

QPixmap appIconPixmap(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, size > 16);
    // Every coordinate below is in units of size/32, so at 16 pixels one unit is half a pixel and
    // at 64 pixels it is two.
    const double unit = size / 32.0;
    painter.scale(unit, unit);

    painter.setPen(QPen(QColor(64, 64, 64), 1.0));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(1.5, 1.5, 29, 29));
    painter.setPen(QPen(QColor(65, 100, 115), 0.8));
    for (int i = 1; i < 4; ++i) {
        painter.drawLine(QPointF(1.5 + i * 29 / 4.0, 1.5), QPointF(1.5 + i * 29 / 4.0, 30.5));
        painter.drawLine(QPointF(1.5, 1.5 + i * 29 / 4.0), QPointF(30.5, 1.5 + i * 29 / 4.0));
    }
    // A sink polar: shallow at slow speeds, falling away steeply when fast.
    QPainterPath curve;
    curve.moveTo(4, 9);
    curve.quadTo(14, 4, 28, 26);
    painter.setBrush(Qt::NoBrush);
    // At 16 pixels the pen is thicker and lines are not antialiased.
    painter.setPen(QPen(QColor(255, 0, 0), size > 16 ? 3.0 : 3.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(curve);
    return pixmap;
}

QIcon appIcon() {
    QIcon icon;
    for (int size : {16, 32}) icon.addPixmap(appIconPixmap(size));
    return icon;
}

}  // namespace polar
