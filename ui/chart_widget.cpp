#include "chart_widget.h"

#include <QGuiApplication>
#include <QPainter>

#include "window_layout.h"

namespace polar {

ChartWidget::ChartWidget(QSize areaSize, QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(kPanelBorder);
    resize(areaSize + QSize(2 * kPanelBorder, 2 * kPanelBorder));
}

void ChartWidget::showSurface(DrawingSurface& surface) {
    surface_ = &surface;
    // The surface discards until the chart is first shown (see WindowStart): nothing drawn
    // so far is kept, so the picture may start anew at the screen's sharpness.
    surface_->setDevicePixelRatio(qGuiApp->devicePixelRatio());
    surface_->setOnChanged([this] { update(); });
    if (shownOnce_) surface_->setDiscarding(false);
    update();
}

void ChartWidget::paintEvent(QPaintEvent* event) {
    if (surface_) {
        QPainter painter(this);
        painter.drawImage(contentsRect().topLeft(), surface_->image());
    }
    QFrame::paintEvent(event);
}

void ChartWidget::showEvent(QShowEvent* event) {
    if (!shownOnce_) {
        shownOnce_ = true;
        if (surface_) surface_->setDiscarding(false);
    }
    QFrame::showEvent(event);
}

}  // namespace polar
