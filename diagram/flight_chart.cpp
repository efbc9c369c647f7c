#include "flight_chart.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>

namespace polar {
namespace {

const QColor kGrid(222, 222, 222);
const QColor kAxis(90, 90, 90);
const QColor kText(0, 0, 0);
constexpr double kMarkRadius = 3.5;

const QRectF kPlot(QPointF(kPlotLeft, kPlotTop), QPointF(kPlotRight, kPlotBottom));

QColor colourOf(Rgb rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

QFont chartFont(double points, bool bold = false) {
    QFont font(screenFontFamily("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// A number of an axis: no decimals where it is whole.
QString axisNumber(double value, char decimalSeparator) {
    const double rounded = std::round(value * 10) / 10;
    return QString::number(rounded == 0 ? 0 : rounded, 'f', rounded == std::round(rounded) ? 0 : 1)
        .replace(QLatin1Char('.'), QLatin1Char(decimalSeparator));
}

// Multiples of `step` from `from` to `to`, counted so that no rounding
// drops the last.
std::vector<double> multiples(double from, double to, double step) {
    std::vector<double> values;
    const double first = std::ceil(from / step - 1e-9);
    for (double k = first; k * step <= to + step * 1e-9; ++k) values.push_back(k * step);
    return values;
}

void drawAxes(QPainter& painter, const FlightChartAxes& axes) {
    const QFont font = chartFont(7.5);
    const QFontMetricsF metrics(font, painter.device());
    painter.setFont(font);
    for (const double speed : multiples(axes.lowestSpeed, axes.highestSpeed, axes.speedStep)) {
        const double x = flightChartPixel(axes, speed, 0).x();
        painter.setPen(QPen(kGrid, 1));
        painter.drawLine(QPointF(x, kPlotTop), QPointF(x, kPlotBottom));
        const double labelled = speed / axes.speedLabelStep;
        if (std::abs(labelled - std::round(labelled)) > 1e-9) continue;
        painter.setPen(kText);
        painter.drawText(QRectF(x - 20, kPlotBottom + 3, 40, 12), Qt::AlignCenter,
                         axisNumber(speed, axes.decimalSeparator));
    }
    for (const double sink : multiples(axes.topSink, axes.bottomSink, axes.sinkStep)) {
        const double y = flightChartPixel(axes, axes.lowestSpeed, sink).y();
        // The line of no sink stands out where the chart reaches above it.
        painter.setPen(QPen(std::abs(sink) < 1e-9 ? kAxis : kGrid, 1));
        painter.drawLine(QPointF(kPlotLeft, y), QPointF(kPlotRight, y));
        painter.setPen(kText);
        painter.drawText(QRectF(kPlotLeft - 34, y - 6, 30, 12), Qt::AlignRight | Qt::AlignVCenter,
                         axisNumber(sink, axes.decimalSeparator));
    }
    painter.setPen(QPen(kAxis, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(kPlot);

    const QFont titleFont = chartFont(8, true);
    painter.setFont(titleFont);
    painter.setPen(kText);
    painter.drawText(QRectF(kPlotLeft, kPlotBottom + 17, kPlotRight - kPlotLeft, 14),
                     Qt::AlignCenter, axes.speedTitle);
    painter.save();
    painter.translate(12, (kPlotTop + kPlotBottom) / 2);
    painter.rotate(-90);
    painter.drawText(QRectF(-(kPlotBottom - kPlotTop) / 2, -7, kPlotBottom - kPlotTop, 14),
                     Qt::AlignCenter, axes.sinkTitle);
    painter.restore();
}

// The pixels of the chart that lines pass, with a table of sums over them,
// so whether a box holds any is looked up at once.
class PixelGrid {
public:
    PixelGrid()
        : counts_(static_cast<std::size_t>(kFlightChartWidth * kFlightChartHeight), 0),
          sums_(static_cast<std::size_t>((kFlightChartWidth + 1) * (kFlightChartHeight + 1)), 0) {}

    // The pixels of the line from `from` to `to`, one every pixel or so.
    void addLine(QPointF from, QPointF to) {
        const double length = std::hypot(to.x() - from.x(), to.y() - from.y());
        const int steps = std::max(1, static_cast<int>(std::ceil(length)));
        for (int i = 0; i <= steps; ++i) {
            const QPointF pixel = from + (to - from) * (static_cast<double>(i) / steps);
            const int x = static_cast<int>(std::floor(pixel.x()));
            const int y = static_cast<int>(std::floor(pixel.y()));
            if (x >= 0 && y >= 0 && x < kFlightChartWidth && y < kFlightChartHeight)
                counts_[index(x, y, kFlightChartWidth)] = 1;
        }
    }

    // Makes the sums again after lines were added: each the count of the
    // pixels above and left of it.
    void update() {
        for (int y = 0; y < kFlightChartHeight; ++y) {
            int row = 0;
            for (int x = 0; x < kFlightChartWidth; ++x) {
                row += counts_[index(x, y, kFlightChartWidth)];
                sums_[index(x + 1, y + 1, kFlightChartWidth + 1)] =
                    sums_[index(x + 1, y, kFlightChartWidth + 1)] + row;
            }
        }
    }

    // Whether a line passes a pixel of `box`, as of the last update.
    bool any(const QRectF& box) const {
        const int left = std::clamp(static_cast<int>(std::floor(box.left())), 0, kFlightChartWidth);
        const int top = std::clamp(static_cast<int>(std::floor(box.top())), 0, kFlightChartHeight);
        const int right =
            std::clamp(static_cast<int>(std::ceil(box.right())), 0, kFlightChartWidth);
        const int bottom =
            std::clamp(static_cast<int>(std::ceil(box.bottom())), 0, kFlightChartHeight);
        const int w = kFlightChartWidth + 1;
        return sums_[index(right, bottom, w)] - sums_[index(left, bottom, w)] -
                   sums_[index(right, top, w)] + sums_[index(left, top, w)] >
               0;
    }

private:
    static std::size_t index(int x, int y, int width) {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
               static_cast<std::size_t>(x);
    }

    std::vector<int> counts_;
    std::vector<int> sums_;
};

// What the labels keep clear of: marks, labels, the legend, and the pixels
// the curves, tangents and lines to labels pass.
struct Taken {
    std::vector<QRectF> boxes;
    PixelGrid lines;
    PixelGrid leaders;  // the lines from marks to their labels

    // Clear of marks, labels and the lines that tie labels to their marks.
    bool clearOfBoxes(const QRectF& box) const {
        return std::none_of(boxes.begin(), boxes.end(),
                            [&](const QRectF& other) { return other.intersects(box); }) &&
               !leaders.any(box);
    }
    // The line from a mark at `at` to its label at `end`, past the mark
    // itself, crosses no mark or label, nor another such line when `leaders`.
    bool clearPath(QPointF at, QPointF end, bool crossingLeaders) const {
        const double length = std::hypot(end.x() - at.x(), end.y() - at.y());
        for (double along = kMarkRadius + 3; along < length; along += 2) {
            const QPointF point = at + (end - at) * (along / length);
            if (std::any_of(boxes.begin(), boxes.end(),
                            [&](const QRectF& box) { return box.contains(point); }))
                return false;
            if (crossingLeaders && leaders.any(QRectF(point - QPointF(1.5, 1.5), QSizeF(3, 3))))
                return false;
        }
        return true;
    }
    bool clearOfLines(const QRectF& box) const { return !lines.any(box.adjusted(-2, -2, 2, 2)); }
};

// The part of the line from `from` to `to` inside the plot, or none
// (Liang and Barsky's clipping), so that no pixel far outside is drawn.
std::optional<std::pair<QPointF, QPointF>> insidePlot(QPointF from, QPointF to) {
    const QPointF delta = to - from;
    double enter = 0, leave = 1;
    const std::pair<double, double> edges[] = {
        {-delta.x(), from.x() - kPlotLeft},
        {delta.x(), kPlotRight - from.x()},
        {-delta.y(), from.y() - kPlotTop},
        {delta.y(), kPlotBottom - from.y()},
    };
    for (const auto& [p, q] : edges) {
        if (!std::isfinite(p) || !std::isfinite(q)) return std::nullopt;
        if (p == 0) {
            if (q < 0) return std::nullopt;
            continue;
        }
        const double t = q / p;
        if (p < 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
        if (enter > leave) return std::nullopt;
    }
    return std::pair{from + delta * enter, from + delta * leave};
}

// The pieces of `line` inside the plot, each a polyline.
std::vector<QPolygonF> piecesInsidePlot(const QPolygonF& line) {
    std::vector<QPolygonF> pieces;
    for (int i = 1; i < line.size(); ++i) {
        const auto inside = insidePlot(line[i - 1], line[i]);
        if (!inside) continue;
        // A piece goes on where the last one ended.
        if (pieces.empty() || pieces.back().back() != inside->first)
            pieces.push_back(QPolygonF{inside->first});
        pieces.back() << inside->second;
    }
    return pieces;
}

// Whether a mark at `at` (pixels) lies in the plot.
bool inPlot(QPointF at) { return kPlot.adjusted(-0.5, -0.5, 0.5, 0.5).contains(at); }

// Where the tangent enters the plot: the point of its line at the left edge
// when it starts left of it.
QPointF tangentStart(const FlightChartAxes& axes, QPointF from, QPointF to) {
    if (from.x() >= axes.lowestSpeed) return from;
    const double slope = (to.y() - from.y()) / (to.x() - from.x());
    return QPointF(axes.lowestSpeed, from.y() + slope * (axes.lowestSpeed - from.x()));
}

void drawMark(QPainter& painter, const FlightChartMark& mark, QPointF at) {
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(Qt::black);
    const double r = kMarkRadius;
    switch (mark.kind) {
        case FlightChartMark::Kind::MinimumSink: painter.drawEllipse(at, r, r); break;
        case FlightChartMark::Kind::BestGlide:
            painter.drawRect(QRectF(at.x() - r, at.y() - r, 2 * r, 2 * r));
            break;
        case FlightChartMark::Kind::SpeedToFly: {
            const QPolygonF diamond{
                QPointF(at.x(), at.y() - r - 1), QPointF(at.x() + r + 1, at.y()),
                QPointF(at.x(), at.y() + r + 1), QPointF(at.x() - r - 1, at.y())};
            painter.drawPolygon(diamond);
            break;
        }
    }
    painter.setBrush(Qt::NoBrush);
}

// The legend's box: in a corner of the plot where no curve passes, the top
// right first (fast and little sink: no polar goes there).
QRectF legendBox(const FlightChartPicture& chart, const QFontMetricsF& metrics,
                 const Taken& taken) {
    double width = 0;
    for (const FlightChartCurve& curve : chart.curves)
        width = std::max(width, metrics.horizontalAdvance(curve.legend));
    const QSizeF size(width + 40, 13.0 * static_cast<double>(chart.curves.size()) + 6);
    const QRectF corners[] = {
        QRectF(QPointF(kPlotRight - 4 - size.width(), kPlotTop + 4), size),
        QRectF(QPointF(kPlotLeft + 4, kPlotBottom - 4 - size.height()), size),
        QRectF(QPointF(kPlotRight - 4 - size.width(), kPlotBottom - 4 - size.height()), size),
    };
    for (const QRectF& box : corners)
        if (taken.clearOfLines(box)) return box;
    return corners[1];
}

void drawLegend(QPainter& painter, const FlightChartPicture& chart, const QRectF& box,
                const QFont& font) {
    painter.setPen(QPen(kAxis, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(box);
    painter.setBrush(Qt::NoBrush);
    painter.setFont(font);
    double y = box.top() + 3;
    for (const FlightChartCurve& curve : chart.curves) {
        QPen pen(colourOf(curve.colour), 2);
        if (curve.dashed) pen.setStyle(Qt::DashLine);
        painter.setPen(pen);
        painter.drawLine(QPointF(box.left() + 6, y + 6.5), QPointF(box.left() + 30, y + 6.5));
        painter.setPen(kText);
        painter.drawText(QRectF(box.left() + 36, y, box.width() - 38, 13),
                         Qt::AlignLeft | Qt::AlignVCenter, curve.legend);
        y += 13;
    }
}

// The point of `box` nearest to `at`.
QPointF nearestPoint(const QRectF& box, QPointF at) {
    return QPointF(std::clamp(at.x(), box.left(), box.right()),
                   std::clamp(at.y(), box.top(), box.bottom()));
}

// A label's box near the mark at `at`: of the places on a grid of 4 pixels
// around it, the nearest clear of everything taken and reached by a line
// that crosses no mark or label; else the nearest clear of marks and labels.
QRectF labelBox(QPointF at, QSizeF size, const Taken& taken) {
    struct Place {
        double distance;
        QRectF box;
    };
    std::vector<Place> places;
    const QRectF inside = kPlot.adjusted(1, 1, -1, -1);
    for (double dy = -150; dy <= 150; dy += 4) {
        for (double dx = -260; dx <= 260; dx += 4) {
            const QRectF box(
                QPointF(at.x() + dx - size.width() / 2, at.y() + dy - size.height() / 2), size);
            if (!inside.contains(box)) continue;
            const double x = std::clamp(at.x(), box.left(), box.right()) - at.x();
            const double y = std::clamp(at.y(), box.top(), box.bottom()) - at.y();
            // A little nearer above and below, where a label reads as its mark's.
            const double distance = std::hypot(x, 1.5 * y) + (x == 0 && y == 0 ? 1000 : 0);
            places.push_back({distance, box});
        }
    }
    std::stable_sort(places.begin(), places.end(),
                     [](const Place& p, const Place& q) { return p.distance < q.distance; });
    // What a place must keep clear of, from the most to the least; crossing
    // a curve is better than hiding a label or tying it across another.
    struct Demand {
        bool curves, path, leaders;
    };
    for (const Demand demand : {Demand{true, true, true}, Demand{true, true, false},
                                Demand{false, true, false}, Demand{false, false, false}}) {
        for (const Place& place : places) {
            if (place.distance < 4 || !taken.clearOfBoxes(place.box)) continue;
            if (demand.curves && !taken.clearOfLines(place.box)) continue;
            if (demand.path && !taken.clearPath(at, nearestPoint(place.box, at), demand.leaders))
                continue;
            return place.box;
        }
    }
    return places.empty() ? QRectF(at, size) : places.front().box;
}

}  // namespace

QPointF flightChartPixel(const FlightChartAxes& axes, double speed, double sink) {
    const double x = kPlotLeft + (speed - axes.lowestSpeed) /
                                     (axes.highestSpeed - axes.lowestSpeed) *
                                     (kPlotRight - kPlotLeft);
    const double y = kPlotTop + (sink - axes.topSink) / (axes.bottomSink - axes.topSink) *
                                    (kPlotBottom - kPlotTop);
    return QPointF(x, y);
}

void paintFlightChart(QPainter& painter, const FlightChartPicture& chart) {
    const FlightChartAxes& axes = chart.axes;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(0, 0, kFlightChartWidth, kFlightChartHeight), Qt::white);
    drawAxes(painter, axes);
    auto pixel = [&](QPointF point) { return flightChartPixel(axes, point.x(), point.y()); };

    Taken taken;
    painter.save();
    painter.setClipRect(kPlot);
    for (const FlightChartCurve& curve : chart.curves) {
        QPolygonF line;
        for (const QPointF& point : curve.points) line << pixel(point);
        QPen pen(colourOf(curve.colour), 1.6);
        if (curve.dashed) pen.setStyle(Qt::DashLine);
        painter.setPen(pen);
        for (const QPolygonF& piece : piecesInsidePlot(line)) {
            for (int i = 1; i < piece.size(); ++i) taken.lines.addLine(piece[i - 1], piece[i]);
            painter.drawPolyline(piece);
        }
        if (curve.tangentFrom) {
            const auto inside =
                insidePlot(pixel(tangentStart(axes, *curve.tangentFrom, curve.tangentTo)),
                           pixel(curve.tangentTo));
            if (inside) {
                taken.lines.addLine(inside->first, inside->second);
                painter.setPen(QPen(colourOf(curve.colour), 1, Qt::DotLine));
                painter.drawLine(inside->first, inside->second);
            }
        }
    }
    painter.restore();
    taken.lines.update();

    for (const FlightChartCurve& curve : chart.curves) {
        for (const FlightChartMark& mark : curve.marks) {
            const QPointF at = pixel(QPointF(mark.speed, mark.sink));
            if (!inPlot(at)) continue;
            const double r = kMarkRadius + 2;
            taken.boxes.push_back(QRectF(at.x() - r, at.y() - r, 2 * r, 2 * r));
        }
    }
    const QFont legendFont = chartFont(7.5);
    const QRectF legend = legendBox(chart, QFontMetricsF(legendFont, painter.device()), taken);
    taken.boxes.push_back(legend);

    const QFont labelFont = chartFont(7.5);
    const QFontMetricsF metrics(labelFont, painter.device());
    painter.setFont(labelFont);
    // From left to right: the marks near the left edge have the least room.
    std::vector<std::pair<const FlightChartCurve*, const FlightChartMark*>> labelled;
    for (const FlightChartCurve& curve : chart.curves)
        for (const FlightChartMark& mark : curve.marks)
            if (!mark.label.isEmpty() && inPlot(pixel(QPointF(mark.speed, mark.sink))))
                labelled.emplace_back(&curve, &mark);
    std::stable_sort(labelled.begin(), labelled.end(), [](const auto& p, const auto& q) {
        return p.second->speed < q.second->speed;
    });
    for (const auto& [curve, mark] : labelled) {
        const QPointF at = pixel(QPointF(mark->speed, mark->sink));
        const QSizeF size(metrics.horizontalAdvance(mark->label) + 4, metrics.height() + 1);
        const QRectF box = labelBox(at, size, taken);
        taken.boxes.push_back(box.adjusted(-1, -1, 1, 1));
        const QColor ink = colourOf(curve->colour).darker(140);
        // A label set apart from its mark is tied to it by a thin line.
        const QPointF nearest = nearestPoint(box, at);
        if (std::hypot(nearest.x() - at.x(), nearest.y() - at.y()) > kMarkRadius + 2) {
            painter.setPen(QPen(ink, 0.6));
            painter.drawLine(at, nearest);
            taken.lines.addLine(at, nearest);
            taken.leaders.addLine(at, nearest);
            taken.lines.update();
            taken.leaders.update();
        }
        painter.setPen(ink);
        painter.drawText(box, Qt::AlignCenter, mark->label);
    }
    for (const FlightChartCurve& curve : chart.curves)
        for (const FlightChartMark& mark : curve.marks) {
            const QPointF at = pixel(QPointF(mark.speed, mark.sink));
            if (inPlot(at)) drawMark(painter, mark, at);
        }
    drawLegend(painter, chart, legend, legendFont);
    if (!chart.note.isEmpty()) {
        // Right of the speed axis's title, which stands in the middle.
        painter.setFont(chartFont(7.5, true));
        painter.setPen(kText);
        painter.drawText(QRectF(kPlotLeft, kPlotBottom + 17, kPlotRight - kPlotLeft, 14),
                         Qt::AlignRight | Qt::AlignVCenter, chart.note);
    }
}

}  // namespace polar
