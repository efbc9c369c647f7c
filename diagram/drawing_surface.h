// The chart area as a drawing target, addressed in millimetres.
//
// The surface keeps its drawing state (line width, font, foreground colour,
// text position) from one call to the next, and paints into an image that it
// keeps, so the chart can be shown again whenever it is uncovered.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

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
    // `pixelSize` in device-independent pixels; `devicePixelRatio` for sharp
    // drawing on high-DPI screens.
    explicit DrawingSurface(QSize pixelSize, double devicePixelRatio = 1.0);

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
    // Latin-1 text with the top-left corner of its first character at the text position.
    void printText(std::string_view text);

    // While discarding, drawing changes only the drawing state and no pixel:
    // what is drawn before the chart is first shown is not kept.
    void setDiscarding(bool discarding) { discarding_ = discarding; }

    const QImage& image() const { return image_; }
    // Called after every change of the pixels.
    void setOnChanged(std::function<void()> onChanged) { onChanged_ = std::move(onChanged); }

private:
    void line(double x1, double y1, double x2, double y2, Rgb colour);
    void changed();

    QSize size_;
    QImage image_;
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
