// The chart area on screen: a bordered panel that shows what the drawing
// surface holds. What is drawn before the window is first shown is not kept.
#pragma once

#include <QFrame>

#include "diagram/drawing_surface.h"

namespace polar {

class ChartWidget : public QFrame {
public:
    // A chart area of `areaSize` inside a 2-pixel border, showing nothing yet.
    ChartWidget(QSize areaSize, QWidget* parent);

    // Shows `surface`, of the area's size, from now on; it must outlive the widget.
    void showSurface(DrawingSurface& surface);
    // The surface shown; only after showSurface.
    DrawingSurface& surface() { return *surface_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    DrawingSurface* surface_ = nullptr;
    bool shownOnce_ = false;
};

}  // namespace polar
