#include "caption_frame.h"

#include <QPainter>

#include <algorithm>

namespace polar {
namespace {

constexpr int kCaptionLeft = 6;  // where the gap for the caption starts
constexpr int kCaptionGap = 3;   // blank space either side of the caption

// Half way between the text and the background: a line that shows clearly
// on a light and a dark theme without looking like text.
QColor lineColour(const QPalette& palette) {
    const QColor text = palette.color(QPalette::WindowText);
    const QColor back = palette.color(QPalette::Window);
    return QColor((text.red() + back.red()) / 2, (text.green() + back.green()) / 2,
                  (text.blue() + back.blue()) / 2);
}

}  // namespace

CaptionFrame::CaptionFrame(QWidget* parent) : QGroupBox(parent) {}

int CaptionFrame::topLineY() const { return fontMetrics().height() / 2; }

void CaptionFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const int top = topLineY();
    const QString caption = title().trimmed();
    const int captionWidth = metrics.horizontalAdvance(caption);
    const int gapLeft = kCaptionLeft;
    const int gapRight = kCaptionLeft + 2 * kCaptionGap + captionWidth;

    painter.setPen(lineColour(palette()));
    const int right = width() - 1;
    const int bottom = height() - 1;
    painter.drawLine(0, top, gapLeft, top);
    painter.drawLine(std::min(gapRight, right), top, right, top);
    painter.drawLine(right, top, right, bottom);
    painter.drawLine(0, bottom, right, bottom);
    painter.drawLine(0, top, 0, bottom);

    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QRect(gapLeft + kCaptionGap, 0, captionWidth, metrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption);
}

}  // namespace polar
