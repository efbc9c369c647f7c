#include "chart_widget.h"

#include <QGuiApplication>
#include <QPainter>

namespace polar {
namespace {

constexpr int kBorder = 2;

}  // namespace

ChartWidget::ChartWidget(QSize outerSize, QWidget* parent)
    : QFrame(parent),
      surface_(outerSize - QSize(2 * kBorder, 2 * kBorder), qGuiApp->devicePixelRatio()) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(kBorder);
    resize(outerSize);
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
        surface_.discardPixels();
    }
    QFrame::showEvent(event);
}

}  // namespace polar
