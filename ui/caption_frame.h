// A frame with its caption set into its top line, as a group of fields is
// drawn on most desktops. It draws only the line and the caption: the
// children keep the places they are given.
#pragma once

#include <QGroupBox>

namespace polar {

class CaptionFrame : public QGroupBox {
public:
    explicit CaptionFrame(QWidget* parent);

    // The y of the frame's top line: through the middle of the caption.
    int topLineY() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace polar
