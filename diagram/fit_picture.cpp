/*
 * Paints the fit picture straight onto a QPainter in pixels. scaleOf first picks round axis
 * ranges, and its Scale maps every speed and sink to a pixel for all later drawing. drawFitPicture
 * then paints in a fixed order: the white ground, the grid with axis numbers, the frame and
 * titles, then, clipped to the plot, the error band, the curve, the best-glide tangent and the
 * dots, and last the figures' text. Each layer covers the ones before it.
 */
#include "fit_picture.h"

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QPainterPath>

#include "core/number_text.h"
#include "core/polar_fit.h"
#include "drawing_surface.h"

namespace polar {
namespace {

// The plot inside the picture, in pixels: room for the title and the axes' texts.
constexpr double kLeft = 80;
constexpr double kTop = 50;
constexpr double kRight = kFitPictureWidth - 30;
// With the picture at 800 × 520 pixels, the plot spans x 80 to 770 and y 50 to 460.
constexpr double kBottom = kFitPictureHeight - 60;

struct Scale {
    double lowSpeed = 0, highSpeed = 0;  // km/h
    double highSink = 0;                 // m/s, at the bottom; 0 at the top
    double x(double speed) const {
        // Linear in speed: lowSpeed falls on kLeft and highSpeed on kRight.
        return kLeft + (speed - lowSpeed) / (highSpeed - lowSpeed) * (kRight - kLeft);
    }
    // Sink 0 lies at the plot's top and highSink at its bottom, so a deeper sink is drawn lower.
    double y(double sink) const { return kTop + sink / highSink * (kBottom - kTop); }
};

Scale scaleOf(const FitPicture& picture) {
    double low = picture.fit.fit.lowestSpeed;
    double high = picture.fit.fit.highestSpeed;
    double deepest = 0;
    for (const WeightedPoint& point : picture.points) deepest = std::max(deepest, point.sink);
    Scale scale;
    // The speeds are widened to multiples of 20 with one more step of 20 on each side, and never
    // below 0. For example, 73 to 168 km/h gives 60 − 20 = 40 and 180 + 20 = 200.
    scale.lowSpeed = std::max(0.0, std::floor(low / 20) * 20 - 20);
    scale.highSpeed = std::ceil(high / 20) * 20 + 20;
    // The deeper of the deepest point and the fitted sink at the right edge, plus 10 %, rounded up
    // to 0.5 m/s. For example, 2.3 gives 2.53, then ceil(5.06) = 6, and halved that is 3.0.
    scale.highSink =
        std::ceil(std::max(deepest, Vsink(picture.fit.fit.polar, scale.highSpeed, 1)) * 1.1 * 2) /
        2;
    return scale;
}

// Figures rounded as the program's other outputs round them.
QString number(double value, int decimals, char decimalSeparator) {
    return QString::fromLatin1(decimalText(value, decimals, decimalSeparator));
}

}  // namespace

void drawFitPicture(QPainter& painter, const FitPicture& picture) {
    const Scale s = scaleOf(picture);
    const PolarCoefficients& polar = picture.fit.fit.polar;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(0, 0, kFitPictureWidth, kFitPictureHeight), Qt::white);
    QFont font(screenFontFamily("Arial"));
    font.setPixelSize(13);
    painter.setFont(font);

    // The grid and the axes' numbers: every 20 km/h and every 0.5 m/s.
    painter.setPen(QPen(QColor(220, 220, 220), 1));
    // The 1e-9 keeps the last line when the summed steps land a hair past the end. Each axis
    // number is drawn in black inside save and restore, so the grey pen stays for the next grid
    // line.
    for (double speed = s.lowSpeed; speed <= s.highSpeed + 1e-9; speed += 20) {
        painter.drawLine(QPointF(s.x(speed), kTop), QPointF(s.x(speed), kBottom));
        painter.save();
        painter.setPen(Qt::black);
        painter.drawText(QRectF(s.x(speed) - 30, kBottom + 4, 60, 18), Qt::AlignCenter,
                         number(speed, 0, picture.decimalSeparator));
        painter.restore();
    }
    for (double sink = 0; sink <= s.highSink + 1e-9; sink += 0.5) {
        painter.drawLine(QPointF(kLeft, s.y(sink)), QPointF(kRight, s.y(sink)));
        painter.save();
        painter.setPen(Qt::black);
        painter.drawText(QRectF(kLeft - 50, s.y(sink) - 9, 44, 18),
                         Qt::AlignRight | Qt::AlignVCenter,
                         number(sink, 1, picture.decimalSeparator));
        painter.restore();
    }
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(QRectF(QPointF(kLeft, kTop), QPointF(kRight, kBottom)));
    painter.drawText(QRectF(kLeft, kBottom + 28, kRight - kLeft, 20), Qt::AlignCenter,
                     QStringLiteral("Speed (km/h)"));
    painter.save();
    // Turns the axis by a quarter so that the sink title reads upwards, centred on the plot's
    // height at x = 20.
    painter.translate(20, (kTop + kBottom) / 2);
    painter.rotate(-90);
    painter.drawText(QRectF(-100, -10, 200, 20), Qt::AlignCenter, QStringLiteral("Sink (m/s)"));
    painter.restore();
    QFont titleFont = font;
    titleFont.setPixelSize(16);
    titleFont.setBold(true);
    painter.setFont(titleFont);
    painter.drawText(QRectF(kLeft, 12, kRight - kLeft, 24), Qt::AlignCenter, picture.title);
    painter.setFont(font);

    painter.save();
    // Keeps the band, curve, tangent and dots out of the margins; the restore after the dots lifts
    // the clip again.
    painter.setClipRect(QRectF(QPointF(kLeft, kTop), QPointF(kRight, kBottom)));
    // The band of one standard error about the curve, then the curve.
    QPainterPath band;
    QPainterPath curve;
    const int steps = 200;
    // 201 samples across the scale's speed range. The band runs out along sink plus one standard
    // error and comes back, at the loop below, along sink minus one, so the path closes into one
    // polygon.
    for (int i = 0; i <= steps; ++i) {
        const double speed = s.lowSpeed + (s.highSpeed - s.lowSpeed) * i / steps;
        const double sink = Vsink(polar, speed, 1);
        const QPointF point(s.x(speed), s.y(sink + sinkStandardError(picture.fit, speed)));
        if (i == 0) {
            band.moveTo(point);
            curve.moveTo(s.x(speed), s.y(sink));
        } else {
            band.lineTo(point);
            curve.lineTo(s.x(speed), s.y(sink));
        }
    }
    for (int i = steps; i >= 0; --i) {
        const double speed = s.lowSpeed + (s.highSpeed - s.lowSpeed) * i / steps;
        band.lineTo(s.x(speed),
                    s.y(Vsink(polar, speed, 1) - sinkStandardError(picture.fit, speed)));
    }
    band.closeSubpath();
    painter.fillPath(band, QColor(30, 90, 200, 60));
    painter.setPen(QPen(QColor(30, 90, 200), 2));
    painter.drawPath(curve);

    // The tangent from the origin to best glide, carried on to the plot's right edge.
    const double bestSpeed = std::sqrt(polar.c / polar.a);
    const double bestSink = Vsink(polar, bestSpeed, 1);
    painter.setPen(QPen(QColor(200, 60, 30), 1.5, Qt::DashLine));
    const double far = s.highSpeed;
    painter.drawLine(QPointF(s.x(std::max(s.lowSpeed, 0.0)),
                             s.y(bestSink / bestSpeed * std::max(s.lowSpeed, 0.0))),
                     QPointF(s.x(far), s.y(bestSink / bestSpeed * far)));

    // The points, their areas in proportion to their weights.
    double heaviest = 0;
    for (const WeightedPoint& point : picture.points) heaviest = std::max(heaviest, point.weight);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor(40, 40, 40, 180));
    for (const WeightedPoint& point : picture.points) {
        // The radius runs from 2 px up to 7 px for the heaviest point. For example, a point of a
        // quarter of that weight gets 2 + 5·0.5 = 4.5 px.
        const double radius = 2 + 5 * std::sqrt(point.weight / heaviest);
        painter.drawEllipse(QPointF(s.x(point.speed), s.y(point.sink)), radius, radius);
    }
    painter.restore();

    painter.setPen(Qt::black);
    // The figures sit in the plot's lower right corner: glide to 2 decimals, sink to 4. The speed
    // is worked out again from the coefficients, as it is not kept in the fit.
    painter.drawText(QRectF(kLeft + 10, kBottom - 46, kRight - kLeft - 20, 40),
                     Qt::AlignRight | Qt::AlignBottom,
                     QStringLiteral("best glide %1 ± %2 at %3 km/h\nminimum sink %4 ± %5 m/s")
                         .arg(number(picture.fit.bestGlide.value, 2, picture.decimalSeparator),
                              number(picture.fit.bestGlide.error, 2, picture.decimalSeparator),
                              number(bestSpeed, 0, picture.decimalSeparator),
                              number(picture.fit.minSink.value, 4, picture.decimalSeparator),
                              number(picture.fit.minSink.error, 4, picture.decimalSeparator)));
}

}  // namespace polar
