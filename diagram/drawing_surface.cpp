#include "drawing_surface.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

#include "latin1_text.h"
#include "picture_text.h"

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

using Shape = DrawingSurface::Shape;

// True when `later` covers `earlier` exactly: the same line or the same text
// at the same place, whatever the colour.
bool covers(const Shape& later, const Shape& earlier) {
    if (later.kind != earlier.kind) return false;
    if (later.kind == Shape::Kind::Line)
        return later.line == earlier.line && later.lineWidth == earlier.lineWidth;
    return later.corner == earlier.corner && later.fontFamily == earlier.fontFamily &&
           later.points == earlier.points && later.text == earlier.text;
}

// False for a shape that lies wholly outside `area` (a line beyond one of
// its edges, a text that begins below or right of it), which the chart
// area clips away: a picture made of shapes leaves it out.
bool mayShow(const Shape& shape, const QRectF& area) {
    if (shape.kind == Shape::Kind::Text)
        return shape.corner.x() < area.right() && shape.corner.y() < area.bottom();
    const QRectF reach =
        area.adjusted(-shape.lineWidth, -shape.lineWidth, shape.lineWidth, shape.lineWidth);
    const QLineF& line = shape.line;
    return !(std::min(line.x1(), line.x2()) > reach.right() ||
             std::max(line.x1(), line.x2()) < reach.left() ||
             std::min(line.y1(), line.y2()) > reach.bottom() ||
             std::max(line.y1(), line.y2()) < reach.top());
}

// Lines of two or more pixels with round ends; texts without smoothing, in
// exactly their colour, as on a classic chart.
void paintShape(QPainter& painter, const Shape& shape) {
    if (shape.kind == Shape::Kind::Line) {
        QPen pen(toQColor(shape.colour));
        pen.setWidth(shape.lineWidth);
        pen.setCapStyle(shape.lineWidth > 1 ? Qt::RoundCap : Qt::SquareCap);
        pen.setJoinStyle(Qt::RoundJoin);
        painter.setPen(pen);
        painter.drawLine(shape.line);
        return;
    }
    QFont font(shape.fontFamily);
    font.setPointSizeF(shape.points);
    font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(font);
    painter.setPen(toQColor(shape.colour));
    const QFontMetricsF metrics(font, painter.device());
    painter.drawText(shape.corner + QPointF(0, metrics.ascent()), shape.text);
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

DrawingSurface::DrawingSurface(QSize pixelSize, KeepShapes)
    : size_(pixelSize), keepsShapes_(true) {}

DrawingSurface DrawingSurface::keepingShapes(QSize pixelSize) {
    return DrawingSurface(pixelSize, KeepShapes{});
}

void DrawingSurface::setDevicePixelRatio(double devicePixelRatio) {
    if (keepsShapes_) return;
    image_ = QImage(size_ * devicePixelRatio, QImage::Format_RGB32);
    image_.setDevicePixelRatio(devicePixelRatio);
    image_.setDotsPerMeterX(kDotsPerMeter);
    image_.setDotsPerMeterY(kDotsPerMeter);
    image_.fill(Qt::white);
}

void DrawingSurface::clear() {
    if (discarding_) return;
    if (keepsShapes_) {
        shapes_.clear();
    } else {
        image_.fill(Qt::white);
    }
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
    Shape shape;
    shape.colour = colour;
    shape.line = QLineF(x1 * kPixelsPerMm, y1 * kPixelsPerMm, x2 * kPixelsPerMm, y2 * kPixelsPerMm);
    shape.lineWidth = lineWidth_;
    draw(std::move(shape));
}

void DrawingSurface::printText(std::string_view text) {
    if (discarding_) return;
    Shape shape;
    shape.kind = Shape::Kind::Text;
    shape.colour = foreground_;
    shape.corner = QPointF(textX_ * kPixelsPerMm, textY_ * kPixelsPerMm);
    shape.fontFamily = screenFontFamily(fontName_);
    shape.points = fontSize_;
    shape.text = pictureText(fromHeldText(text));
    draw(std::move(shape));
}

void DrawingSurface::draw(Shape shape) {
    if (keepsShapes_) {
        shapes_.push_back(std::move(shape));
    } else {
        QPainter painter(&image_);
        paintShape(painter, shape);
    }
    changed();
}

void DrawingSurface::paintShapes(QPainter& painter) const {
    const QRectF area(QPointF(0, 0), QSizeF(size_));
    painter.fillRect(area, Qt::white);
    for (auto shape = shapes_.begin(); shape != shapes_.end(); ++shape) {
        const bool covered = std::any_of(std::next(shape), shapes_.end(),
                                         [&](const Shape& later) { return covers(later, *shape); });
        if (!covered && mayShow(*shape, area)) paintShape(painter, *shape);
    }
}

void DrawingSurface::changed() {
    if (onChanged_) onChanged_();
}

}  // namespace polar
