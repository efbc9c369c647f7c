#include "speed_ring_page.h"

#include <algorithm>
#include <cmath>

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "diagram/drawing_surface.h"
#include "picture_bytes.h"

namespace polar {
namespace {

// 100 dots a millimetre: fine for the fonts, and a page of whole tenths of
// a millimetre is a whole number of dots for the SVG's size.
constexpr int kDotsPerInch = 2540;
constexpr double kDotsPerMm = kDotsPerInch / 25.4;
constexpr double kPi = 3.14159265358979323846;

// The layout of a band 12 mm wide; a band of another width has its radii
// in proportion and its texts as large up to 9 mm, smaller below (a band
// of 7 mm takes numbers of 6 points, 1.5 mm high).
constexpr double kDrawnBandMm = 12;
constexpr double kFullTextBandMm = 9;
// Radii from the cut-out's edge, mm.
constexpr double kShortTick = 2.2;
constexpr double kLongTick = 3.6;
constexpr double kIndexLength = 4;  // the index triangle's height, clear of its number
constexpr double kIndexHalfWidth = 1.8;
constexpr double kNumberRadius = 6.3;  // the numbers' centres
constexpr double kDetailsBaseline = 4.6;
constexpr double kTitleBaseline = 9.2;
constexpr double kOuterBaseline = 9.2;  // the texts' line when the marks leave no room
// Text sizes, points.
constexpr double kNumberPoints = 7.5;
constexpr double kTitlePoints = 7;
constexpr double kDetailsPoints = 6;
constexpr double kLeastPoints = 5;  // the smallest text the free part of the band takes
constexpr double kShrinkToPoints = 4.5;
constexpr double kGapMm = 0.8;  // kept free between a number and its neighbours

const QColor kInk(0, 0, 0);

double dots(double mm) { return mm * kDotsPerMm; }
double radians(double degrees) { return degrees * kPi / 180; }
double degreesOf(double radians) { return radians * 180 / kPi; }

QFont ringFont(double points, bool bold) {
    QFont font(screenFontFamily("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

class RingDrawer {
public:
    RingDrawer(QPainter& painter, double dialMm, double bandMm, QPointF centreMm)
        : painter_(painter),
          inner_(dialMm / 2),
          band_(bandMm),
          across_(bandMm / kDrawnBandMm),
          text_(std::min(1.0, bandMm / kFullTextBandMm)),
          centre_(centreMm) {}

    void draw(const RingPicture& ring) {
        circle(inner_, 0.3);
        circle(inner_ + band_, 0.2);
        const double numberRadius = inner_ + mm(kNumberRadius);
        const QFont numberFont = ringFont(points(kNumberPoints), true);
        // The index: a triangle pointing at the dial, its speed written
        // outside it as the marks' are.
        const double indexOuter = inner_ + mm(kIndexLength);
        const double indexHalfWidth = mm(kIndexHalfWidth);
        QPainterPath index;
        index.moveTo(at(0, inner_));
        index.lineTo(at(degreesOf(indexHalfWidth / indexOuter), indexOuter));
        index.lineTo(at(-degreesOf(indexHalfWidth / indexOuter), indexOuter));
        index.closeSubpath();
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(kInk);
        painter_.drawPath(index);
        painter_.setBrush(Qt::NoBrush);
        if (!ring.indexNumber.isEmpty()) uprightText(ring.indexNumber, numberFont, 0, numberRadius);
        // What the index and its number keep free of the marks' numbers.
        const double indexWidth = std::max(indexHalfWidth, width(ring.indexNumber, numberFont) / 2);
        const double indexFree = degreesOf((indexWidth + kGapMm) / numberRadius);

        // Numbers that would touch the index or the number before stay off;
        // their ticks stay.
        double lowest = 0;              // the lowest angle taken, degrees
        double freeBelow = -indexFree;  // a number must end below this
        for (const RingPictureMark& mark : ring.marks) {
            const bool numbered = !mark.number.isEmpty();
            line(at(mark.degrees, inner_),
                 at(mark.degrees, inner_ + mm(numbered ? kLongTick : kShortTick)), 0.25);
            lowest = std::min(lowest, mark.degrees);
            if (!numbered) continue;
            const double half = degreesOf(width(mark.number, numberFont) / 2 / numberRadius);
            if (mark.degrees + half > freeBelow) continue;
            uprightText(mark.number, numberFont, mark.degrees, numberRadius);
            freeBelow = mark.degrees - half - degreesOf(kGapMm / numberRadius);
            lowest = std::min(lowest, mark.degrees - half);
        }

        // The texts in the part of the band the marks leave free, clockwise
        // from the index: always in the upper half, so they read upright.
        const double from = indexFree;
        const double to = 360 + lowest - degreesOf(kGapMm / numberRadius);
        const double least = points(kLeastPoints);
        if (fits(ring.title, ringFont(least, true), to - from, mm(kTitleBaseline)) &&
            fits(ring.details, ringFont(least, false), to - from, mm(kDetailsBaseline))) {
            arcText(ring.title, ringFont(points(kTitlePoints), true), from, to,
                    inner_ + mm(kTitleBaseline));
            arcText(ring.details, ringFont(points(kDetailsPoints), false), from, to,
                    inner_ + mm(kDetailsBaseline));
        } else {
            // Marks nearly all round: one line across the top, outside the numbers.
            arcText(ring.title + QStringLiteral(" \u00b7 ") + ring.details,
                    ringFont(points(kDetailsPoints), false), 10, 170, inner_ + mm(kOuterBaseline));
        }
    }

private:
    // A radius of the 12 mm layout in this band, mm from the cut-out's edge.
    double mm(double drawn) const { return drawn * across_; }
    // A text size of the 12 mm layout in this band, points.
    double points(double drawn) const { return drawn * text_; }

    // The point at `degrees` from the index (at the left; positive
    // clockwise) and `radius` mm from the centre, in dots.
    QPointF at(double degrees, double radius) const {
        const double angle = radians(degrees);
        return QPointF(dots(centre_.x() - radius * std::cos(angle)),
                       dots(centre_.y() - radius * std::sin(angle)));
    }

    double width(const QString& text, const QFont& font) const {
        return QFontMetricsF(font, painter_.device()).horizontalAdvance(text) / kDotsPerMm;
    }

    void circle(double radius, double lineMm) {
        QPen pen(kInk);
        pen.setWidthF(dots(lineMm));
        painter_.setPen(pen);
        painter_.drawEllipse(QPointF(dots(centre_.x()), dots(centre_.y())), dots(radius),
                             dots(radius));
    }

    void line(QPointF from, QPointF to, double lineMm) {
        QPen pen(kInk);
        pen.setWidthF(dots(lineMm));
        pen.setCapStyle(Qt::FlatCap);
        painter_.setPen(pen);
        painter_.drawLine(from, to);
    }

    // `text` centred at the point, along the ring, never upside down: in
    // the upper half its top looks out, in the lower half in.
    void uprightText(const QString& text, const QFont& font, double degrees, double radius) {
        const bool upper = std::sin(radians(degrees)) > 0;
        painter_.save();
        painter_.translate(at(degrees, radius));
        painter_.rotate(upper ? degrees - 90 : degrees + 90);
        painter_.setFont(font);
        painter_.setPen(kInk);
        const double w = dots(width(text, font)) + dots(2);
        painter_.drawText(QRectF(-w / 2, -dots(2), w, dots(4)), Qt::AlignCenter, text);
        painter_.restore();
    }

    // Whether `text` in `font` fits `degrees` of the arc at `baseline` mm
    // outside the cut-out.
    bool fits(const QString& text, const QFont& font, double degrees, double baseline) const {
        return degrees > 0 && width(text, font) <= radians(degrees) * (inner_ + baseline);
    }

    // `text` along the arc from `from` to `to` degrees (clockwise), its
    // baseline `radius` mm from the centre and its top looking out,
    // centred; smaller, down to 4.5 points, and cut short where it is too
    // long.
    void arcText(const QString& text, QFont font, double from, double to, double radius) {
        const double room = radians(to - from) * radius;
        while (font.pointSizeF() > points(kShrinkToPoints) && width(text, font) > room)
            font.setPointSizeF(font.pointSizeF() - 0.25);
        const QFontMetricsF metrics(font, painter_.device());
        const QString shown = metrics.elidedText(text, Qt::ElideRight, dots(room));
        const double total = width(shown, font);
        double along = (from + to) / 2 - degreesOf(total / 2 / radius);
        painter_.setFont(font);
        painter_.setPen(kInk);
        for (const QChar character : shown) {
            const double advance = width(QString(character), font);
            const double middle = along + degreesOf(advance / 2 / radius);
            painter_.save();
            painter_.translate(at(middle, radius));
            painter_.rotate(middle - 90);
            painter_.drawText(QPointF(-dots(advance) / 2, 0), QString(character));
            painter_.restore();
            along += degreesOf(advance / radius);
        }
    }

    QPainter& painter_;
    double inner_;    // the cut-out's radius, mm
    double band_;     // the band's width, mm
    double across_;   // the band's width over the 12 mm the layout is drawn for
    double text_;     // the texts' size over their full size
    QPointF centre_;  // mm
};

void drawPage(QPainter& painter, const RingPage& page) {
    painter.setRenderHint(QPainter::Antialiasing);
    for (std::size_t i = 0; i < page.rings.size(); ++i)
        RingDrawer(painter, page.dialMm, page.bandMm, ringCentre(page.dialMm, page.bandMm, i))
            .draw(page.rings[i]);
}

}  // namespace

QSizeF ringPageSize(double dialMm, double bandMm, std::size_t rings) {
    const double ring = dialMm + 2 * bandMm;
    const auto count = static_cast<double>(rings);
    return QSizeF(ring + 2 * kRingMarginMm, count * ring + (count + 1) * kRingMarginMm);
}

QPointF ringCentre(double dialMm, double bandMm, std::size_t index) {
    const double ring = dialMm + 2 * bandMm;
    return QPointF(kRingMarginMm + ring / 2,
                   kRingMarginMm + ring / 2 + static_cast<double>(index) * (ring + kRingMarginMm));
}

QByteArray speedRingPdf(const RingPage& page) {
    return pdfFileBytes(QPageSize(ringPageSize(page.dialMm, page.bandMm, page.rings.size()),
                                  QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                        kDotsPerInch, page.title, page.creator,
                        [&page](QPainter& painter) { drawPage(painter, page); });
}

QByteArray speedRingSvg(const RingPage& page) {
    const QSizeF mm = ringPageSize(page.dialMm, page.bandMm, page.rings.size());
    const QSize size(static_cast<int>(std::lround(dots(mm.width()))),
                     static_cast<int>(std::lround(dots(mm.height()))));
    return svgFileBytes(size, kDotsPerInch, page.title, page.creator,
                        [&page](QPainter& painter) { drawPage(painter, page); });
}

}  // namespace polar
