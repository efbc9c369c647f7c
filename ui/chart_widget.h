// The chart area on screen: a bordered panel that shows what the drawing
// surface holds. What is drawn before the window is first shown is not kept.
#pragma once

#include <QFrame>

#include "diagram/drawing_surface.h"

namespace polar {

class ChartWidget : public QFrame {
public:
    // Shows `surface` inside a 2-pixel border.
    ChartWidget(DrawingSurface& surface, QWidget* parent);

    DrawingSurface& surface() { return surface_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    DrawingSurface& surface_;
    bool shownOnce_ = false;
};

}  // namespace polar
