/*
 * Lays a speed card's ready-made texts out on one A6 page and renders it as PDF bytes. Every
 * position is worked in millimetres and turned into dots at 1200 per inch. PageWriter wraps the
 * painter with text, font-fitting, fill and line helpers in those units. drawCard walks the page
 * from top to bottom with a running `y`: the title, the mass lines, the optional bugs, conditions
 * and altitude lines, the units, the figures block, then the table header and rows. The rows are
 * then sized to fit the room that remains, followed by the divider lines, the notes and the
 * footer, which sits at a fixed position.
 */
#include "speed_card_page.h"

#include <algorithm>

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "diagram/drawing_surface.h"
#include "picture_bytes.h"

namespace polar {
namespace {

// Fine enough that the fonts' metrics need no rounding to whole dots.
constexpr int kDotsPerInch = 1200;
// About 47.24 dots to a millimetre.
constexpr double kDotsPerMm = kDotsPerInch / 25.4;

// The page: A6, 105 × 148 mm, with 7 mm of margin at the sides.
constexpr double kLeft = 7;
// 105 mm less 7 mm of margin on each side.
constexpr double kWidth = 91;
constexpr double kRowHeight = 6;        // at most; less when many rows need the room
// With its 4 mm height the footer ends at 145 mm, inside the 148 mm page.
constexpr double kFooterTop = 141;      // the footer's line, 4 mm high
constexpr double kNoteHeight = 4;       // the line under the table
constexpr double kMacCreadyWidth = 16;  // the first column of the table
constexpr double kLabelWidth = 24;      // the first column of the figures

const QColor kInk(0, 0, 0);
const QColor kGrey(90, 90, 90);
const QColor kShade(232, 232, 232);

// For example, the 7 mm margin is about 330.7 dots.
double dots(double mm) { return mm * kDotsPerMm; }

QRectF area(double x, double y, double width, double height) {
    return QRectF(dots(x), dots(y), dots(width), dots(height));
}

QFont cardFont(double points, bool bold = false) {
    QFont font(screenFontFamily("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

class PageWriter {
public:
    // The painter is held by reference, so a PageWriter must not outlive it.
    explicit PageWriter(QPainter& painter) : painter_(painter) {}

    // A text in a box in mm, elided at its end when it is too wide.
    void text(double x, double y, double width, double height, Qt::Alignment alignment,
              const QString& text, const QFont& font, const QColor& colour = kInk) {
        painter_.setFont(font);
        painter_.setPen(colour);
        // The text is measured against the painter's own device, so the elision width matches the
        // drawn size at 1200 dpi.
        const QFontMetricsF metrics(font, painter_.device());
        const QString shown = metrics.elidedText(text, Qt::ElideRight, dots(width));
        // Single-line drawing makes a text that is too long get elided rather than wrapped into
        // the row below.
        painter_.drawText(area(x, y, width, height),
                          static_cast<int>(alignment | Qt::TextSingleLine), shown);
    }

    // `font`, made smaller down to `leastPoints` until `text` fits `width` mm.
    QFont fitting(const QString& text, double width, QFont font, double leastPoints) const {
        // The font shrinks half a point at a time and stops at leastPoints even if the text is
        // still too wide. text() then elides whatever still overflows. For example, the 15 pt
        // title can fall as far as 10 pt.
        while (font.pointSizeF() > leastPoints &&
               QFontMetricsF(font, painter_.device()).horizontalAdvance(text) > dots(width))
            font.setPointSizeF(font.pointSizeF() - 0.5);
        return font;
    }

    void fill(double x, double y, double width, double height, const QColor& colour) {
        painter_.fillRect(area(x, y, width, height), colour);
    }

    void line(double x1, double y1, double x2, double y2, double widthMm, const QColor& colour) {
        QPen pen(colour);
        // The pen width is given in millimetres and converted to dots like every other measure.
        pen.setWidthF(dots(widthMm));
        painter_.setPen(pen);
        painter_.drawLine(QPointF(dots(x1), dots(y1)), QPointF(dots(x2), dots(y2)));
    }

private:
    QPainter& painter_;
};

// Draws the card from the top down; `y` is where the next part begins, in mm.
void drawCard(PageWriter& page, const SpeedCardTexts& card) {
    // The top starts 7 mm down, matching the side margin.
    double y = 7;
    page.text(kLeft, y, kWidth, 8, Qt::AlignLeft | Qt::AlignVCenter, card.model,
              page.fitting(card.model, kWidth, cardFont(15, true), 10));
    // The title's 8 mm box is followed by a 1.5 mm gap.
    y += 9.5;
    // Each way of flying gets its own mass and wing-loading line.
    for (const SpeedCardColumn& column : card.columns) {
        page.text(kLeft, y, kWidth, 4.5, Qt::AlignLeft | Qt::AlignVCenter,
                  column.heading + QStringLiteral(": ") + column.massAndLoading, cardFont(9.5));
        y += 4.5;
    }
    if (!card.bugs.isEmpty()) {
        page.text(kLeft, y, kWidth, 4.5, Qt::AlignLeft | Qt::AlignVCenter, card.bugs,
                  cardFont(9.5));
        y += 4.5;
    }
    // Only these two lines may shrink, down to 7 pt. An empty altitude takes no room.
    for (const QString& line : {card.conditions, card.altitude}) {
        if (line.isEmpty()) continue;
        page.text(kLeft, y, kWidth, 4.5, Qt::AlignLeft | Qt::AlignVCenter, line,
                  page.fitting(line, kWidth, cardFont(9.5), 7));
        y += 4.5;
    }
    page.text(kLeft, y, kWidth, 4.5, Qt::AlignLeft | Qt::AlignVCenter, card.units, cardFont(8.5),
              kGrey);
    // The 4.5 mm units line is followed by a 2.5 mm gap before the figures.
    y += 7;

    // Best glide and minimum sink, each way of flying in its own column.
    const auto columnCount = static_cast<double>(card.columns.size());
    // card.columns must hold at least one column: these widths divide by its count, and the table
    // reads front(). For example, one column gets 67 mm and two get 33.5 mm each.
    const double figureWidth = (kWidth - kLabelWidth) / columnCount;
    for (std::size_t i = 0; i < card.columns.size(); ++i) {
        const double x = kLeft + kLabelWidth + figureWidth * static_cast<double>(i);
        const SpeedCardColumn& column = card.columns[i];
        page.text(x, y, figureWidth, 4.5, Qt::AlignCenter, column.heading, cardFont(9, true));
        page.text(x, y + 5, figureWidth, 6, Qt::AlignCenter, column.bestGlide, cardFont(10.5));
        page.text(x, y + 12.5, figureWidth, 6, Qt::AlignCenter, column.minSink, cardFont(10.5));
    }
    // Each figure's label, with the units of its numbers under it.
    const QString at = QStringLiteral(" at ") + card.speedUnit;
    page.text(kLeft, y + 5, kLabelWidth, 4, Qt::AlignLeft | Qt::AlignVCenter,
              QStringLiteral("Best glide"), cardFont(10));
    // A small grey line under each label gives the units of the figure beside it.
    page.text(kLeft, y + 9.2, kLabelWidth, 3, Qt::AlignLeft | Qt::AlignVCenter,
              QStringLiteral("L/D") + at, cardFont(7), kGrey);
    page.text(kLeft, y + 12.5, kLabelWidth, 4, Qt::AlignLeft | Qt::AlignVCenter,
              QStringLiteral("Min. sink"), cardFont(10));
    page.text(kLeft, y + 16.7, kLabelWidth, 3, Qt::AlignLeft | Qt::AlignVCenter,
              card.macCreadyUnit + at, cardFont(7), kGrey);
    // The figures block is 22.5 mm tall: a heading line and two figure rows.
    y += 22.5;

    // The speed-to-fly table: MacCready, then speed and average for each way.
    const double groupWidth = (kWidth - kMacCreadyWidth) / columnCount;
    const double speedWidth = groupWidth / 2;
    auto groupX = [&](std::size_t i) {
        return kLeft + kMacCreadyWidth + groupWidth * static_cast<double>(i);
    };
    // The MC label sits on the header's second line, level with "Speed" and "Average". Its unit
    // goes on the third line.
    page.text(kLeft, y + 4.5, kMacCreadyWidth, 4, Qt::AlignCenter, QStringLiteral("MC"),
              cardFont(9, true));
    page.text(kLeft, y + 8.5, kMacCreadyWidth, 3.5, Qt::AlignCenter, card.macCreadyUnit,
              cardFont(8), kGrey);
    for (std::size_t i = 0; i < card.columns.size(); ++i) {
        const double x = groupX(i);
        page.text(x, y, groupWidth, 4.5, Qt::AlignCenter, card.columns[i].heading,
                  cardFont(9, true));
        page.text(x, y + 4.5, speedWidth, 4, Qt::AlignCenter, QStringLiteral("Speed"),
                  cardFont(9, true));
        page.text(x + speedWidth, y + 4.5, speedWidth, 4, Qt::AlignCenter,
                  QStringLiteral("Average"), cardFont(9));
        page.text(x, y + 8.5, speedWidth, 3.5, Qt::AlignCenter, card.speedUnit, cardFont(8), kGrey);
        page.text(x + speedWidth, y + 8.5, speedWidth, 3.5, Qt::AlignCenter, card.speedUnit,
                  cardFont(8), kGrey);
    }
    // The three header lines take 12.5 mm.
    y += 12.5;
    const double tableTop = y;
    // The row count and the MacCready texts come from the first column, so every other column must
    // have at least as many rows.
    const auto& firstRows = card.columns.front().rows;
    // The notes under the table say what the marks of its speeds mean.
    bool anyExtrapolated = false;
    bool anyAtMaxSpeed = false;
    bool anyClimbs = false;
    for (const SpeedCardColumn& column : card.columns) {
        for (const SpeedCardColumn::Row& cells : column.rows) {
            anyExtrapolated = anyExtrapolated || cells.extrapolated;
            anyAtMaxSpeed = anyAtMaxSpeed || cells.atMaxSpeed;
            anyClimbs = anyClimbs || cells.climbsInCruise;
        }
    }
    // Each kind of mark found anywhere in the table adds one note line.
    const int notes = (anyExtrapolated ? 1 : 0) + (anyAtMaxSpeed ? 1 : 0) + (anyClimbs ? 1 : 0);
    // The rows share what the footer and the notes under the table leave.
    const double room = kFooterTop - 0.5 - std::max(notes, 1) * kNoteHeight - 1.5 - tableTop;
    // With 67.5 mm of room, 10 rows would get 6.75 mm each and are capped at 6 mm, while 15 rows
    // get 4.5 mm each. An empty table divides by 1 instead of 0.
    const double rowHeight = std::min(
        kRowHeight, room / static_cast<double>(std::max<std::size_t>(firstRows.size(), 1)));
    // The row fonts scale with the row height. At a shrink of 0.75 the speed is 9 pt, the
    // MacCready 8.25 pt and the average 7.875 pt.
    const double shrink = rowHeight / kRowHeight;
    for (std::size_t row = 0; row < firstRows.size(); ++row) {
        // Rows are shaded in turn, starting with the first.
        if (row % 2 == 0) page.fill(kLeft, y, kWidth, rowHeight, kShade);
        page.text(kLeft, y, kMacCreadyWidth, rowHeight, Qt::AlignCenter, firstRows[row].macCready,
                  cardFont(11 * shrink, true));
        for (std::size_t i = 0; i < card.columns.size(); ++i) {
            const SpeedCardColumn::Row& cells = card.columns[i].rows[row];
            // A speed can carry both marks, the dagger for VNE first and then the asterisk.
            const QString speed = cells.speed +
                                  (cells.atMaxSpeed ? QStringLiteral("\u2020") : QString()) +
                                  (cells.extrapolated ? QStringLiteral("*") : QString());
            page.text(groupX(i), y, speedWidth, rowHeight, Qt::AlignCenter, speed,
                      cardFont(12 * shrink, true));
            // The average of a cruise that climbs is its speed: the mark says why.
            const QString average =
                cells.average + (cells.climbsInCruise ? QStringLiteral("\u2021") : QString());
            page.text(groupX(i) + speedWidth, y, speedWidth, rowHeight, Qt::AlignCenter, average,
                      cardFont(10.5 * shrink));
        }
        y += rowHeight;
    }
    // Each group's left edge is ruled from the top of the header down to the bottom of the last
    // row.
    for (std::size_t i = 0; i < card.columns.size(); ++i)
        page.line(groupX(i), tableTop - 12.5, groupX(i), y, 0.25, kGrey);
    // Heavier rules close the table above its first row and below its last.
    page.line(kLeft, tableTop, kLeft + kWidth, tableTop, 0.35, kInk);
    page.line(kLeft, y, kLeft + kWidth, y, 0.35, kInk);
    // This is the same 1.5 mm gap reserved in `room`.
    y += 1.5;
    // Each note takes one kNoteHeight line and moves `y` down by that much.
    const auto note = [&](const QString& words) {
        page.text(kLeft, y, kWidth, kNoteHeight, Qt::AlignLeft | Qt::AlignVCenter, words,
                  cardFont(7.5), kGrey);
        y += kNoteHeight;
    };
    if (anyAtMaxSpeed)
        note(QStringLiteral(
            "\u2020 VNE, the glider's maximum speed: the speed to fly lies above it"));
    if (anyExtrapolated)
        note(QStringLiteral("* beyond the polar's three points: fitted, not measured"));
    if (anyClimbs) note(QStringLiteral("\u2021 ") + card.climbsInCruise);
    // The footer is placed at its fixed position whatever `y` has reached, and the row sizing
    // above keeps the notes clear of it.
    page.text(kLeft, kFooterTop, kWidth, 4, Qt::AlignLeft | Qt::AlignVCenter, card.footer,
              cardFont(7), kGrey);
}

}  // namespace

QByteArray speedCardPdf(const SpeedCardTexts& card) {
    // The page size and the 1200 dpi resolution set the dots that every mm measure above is
    // converted into. The drawing itself runs in the callback.
    return pdfFileBytes(QPageSize(QPageSize::A6), kDotsPerInch, card.title, card.creator,
                        [&card](QPainter& painter) {
                            PageWriter page(painter);
                            drawCard(page, card);
                        });
}

}  // namespace polar
