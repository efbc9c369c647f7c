// The chart area as a drawing target, addressed in millimetres.
//
// The surface keeps its drawing state (line width, font, foreground colour,
// text position) from one call to the next. It paints into an image that it
// keeps, so the chart can be shown again whenever it is uncovered; or, for a
// picture made of lines and letters (SVG, PDF), it keeps what is drawn as
// shapes and paints them onto any device at the end.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QPointF>
#include <QSize>
#include <QString>

class QPainter;

namespace polar {

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(Rgb x, Rgb y) {
        return x.red == y.red && x.green == y.green && x.blue == y.blue;
    }
};

// Pixels at 96 dpi per millimetre: 1440/25.4 twips per mm, 15 twips per pixel.
inline constexpr double kPixelsPerMm = 1440.0 / 25.4 / 15.0;

// Chart coordinates in mm of a polar point: x = V - 40, y = 20·W + 10.
inline double chartX(double speed) { return speed - 40; }
inline double chartY(double sink) { return 20 * sink + 10; }

// The installed family for a font the chart or window names: the
// metric-compatible Liberation fonts stand in for Arial, MS Sans Serif,
// Courier New and Courier, so widths and places stay as laid out. Asking for
// them by their own name also spares the font matching a detour at start-up.
QString screenFontFamily(const std::string& fontName);

class DrawingSurface {
public:
    // One line or one text as drawn, in pixels at 96 dpi from the top left.
    struct Shape {
        enum class Kind { Line, Text };
        Kind kind = Kind::Line;
        Rgb colour;
        QLineF line;         // a line: from, to
        int lineWidth = 1;   // a line: whole pixels
        QPointF corner;      // a text: the top left of its first character
        QString fontFamily;  // a text
        double points = 0;   // a text: the font size
        QString text;
    };

    // Paints into an image of its own; `pixelSize` in device-independent
    // pixels, `devicePixelRatio` for sharp drawing on high-DPI screens.
    explicit DrawingSurface(QSize pixelSize, double devicePixelRatio = 1.0);

    // Keeps what is drawn as shapes instead, to paint with paintShapes; it
    // has no image.
    static DrawingSurface keepingShapes(QSize pixelSize);

    // Sharper pixels for high-DPI screens; the picture starts empty again.
    void setDevicePixelRatio(double devicePixelRatio);

    void clear();
    void setLineWidth(int pixels) { lineWidth_ = pixels; }
    void drawLine(double x1, double y1, double x2, double y2);
    void drawLine(double x1, double y1, double x2, double y2, Rgb colour);
    void setFontName(std::string name) { fontName_ = std::move(name); }
    void setFontSize(double points) { fontSize_ = points; }
    void setForeground(Rgb colour) { foreground_ = colour; }
    void setTextPosition(double x, double y) {
        textX_ = x;
        textY_ = y;
    }
    // A held text (Latin-1, or UTF-8 for a wide name: core/held_text.h) with
    // the top-left corner of its first character at the text position.
    void printText(std::string_view text);

    // While discarding, drawing changes only the drawing state and no pixel:
    // what is drawn before the chart is first shown is not kept.
    void setDiscarding(bool discarding) { discarding_ = discarding; }

    const QImage& image() const { return image_; }
    // Called after every change of the pixels.
    void setOnChanged(std::function<void()> onChanged) { onChanged_ = std::move(onChanged); }

    // The kept shapes onto `painter`, whose device is laid out like the
    // image (96 dots per inch from the top left, the surface's size): the
    // area white, then the shapes in the order drawn, less each one that a
    // later one covers (as the frame drawn again covers the one before) and
    // each one wholly outside the area, so every text is there once and the
    // picture holds what the image would show.
    void paintShapes(QPainter& painter) const;

private:
    struct KeepShapes {};
    DrawingSurface(QSize pixelSize, KeepShapes);

    void line(double x1, double y1, double x2, double y2, Rgb colour);
    void draw(Shape shape);
    void changed();

    QSize size_;
    bool keepsShapes_ = false;
    QImage image_;
    std::vector<Shape> shapes_;
    int lineWidth_ = 1;
    std::string fontName_ = "MS Sans Serif";
    double fontSize_ = 8.25;
    Rgb foreground_{64, 64, 64};
    double textX_ = 0;
    double textY_ = 0;
    bool discarding_ = false;
    std::function<void()> onChanged_;
};

}  // namespace polar
