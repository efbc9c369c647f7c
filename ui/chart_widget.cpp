#include "chart_widget.h"

#include <QGuiApplication>
#include <QPainter>

namespace polar {
namespace {

constexpr int kBorder = 2;

}  // namespace

ChartWidget::ChartWidget(DrawingSurface& surface, QWidget* parent)
    : QFrame(parent), surface_(surface) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(kBorder);
    resize(surface_.image().deviceIndependentSize().toSize() + QSize(2 * kBorder, 2 * kBorder));
    // The surface discards until the chart is first shown (see WindowStart): nothing drawn
    // so far is kept, so the picture may start anew at the screen's sharpness.
    surface_.setDevicePixelRatio(qGuiApp->devicePixelRatio());
    surface_.setOnChanged([this] { update(); });
}

void ChartWidget::paintEvent(QPaintEvent* event) {
    {
        QPainter painter(this);
        painter.drawImage(contentsRect().topLeft(), surface_.image());
    }
    QFrame::paintEvent(event);
}

void ChartWidget::showEvent(QShowEvent* event) {
    if (!shownOnce_) {
        shownOnce_ = true;
        surface_.setDiscarding(false);
    }
    QFrame::showEvent(event);
}

}  // namespace polar
