/*
 * Measures contrast between colours by their relative luminance and picks text colours from it.
 * textColourOn chooses black or white, setFixedBackground puts that choice into a palette, and
 * readableOr keeps a wanted colour only when it reaches 4.5:1.
 */
#include "fixed_colours.h"

#include <algorithm>
#include <cmath>

namespace polar {
namespace {

constexpr double kReadableContrast = 4.5;

double channelLuminance(int value) {
    const double c = value / 255.0;
    // Turns an sRGB channel into linear light: a straight segment up to 0.04045, a power curve
    // above it.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * channelLuminance(rgb.red()) + 0.7152 * channelLuminance(rgb.green()) +
           0.0722 * channelLuminance(rgb.blue());
}

}  // namespace

double contrastRatio(const QColor& first, const QColor& second) {
    const double a = luminance(first);
    const double b = luminance(second);
    // The 0.05 added to both keeps the ratio finite for black. Black on white gives 1.05 / 0.05 =
    // 21, and equal colours give 1.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor textColourOn(const QColor& background) {
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // On a tie, black is chosen.
    return contrastRatio(black, background) >= contrastRatio(white, background) ? black : white;
}

void setFixedBackground(QPalette& palette, const QColor& colour) {
    const QColor text = textColourOn(colour);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Base, colour);
        palette.setColor(group, QPalette::Window, colour);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::WindowText, text);
    }
    // The disabled group gets only the background, so disabled text keeps the palette's own
    // colours.
    palette.setColor(QPalette::Disabled, QPalette::Base, colour);
    palette.setColor(QPalette::Disabled, QPalette::Window, colour);
}

QColor readableOr(const QColor& wanted, const QColor& background, const QColor& fallback) {
    return contrastRatio(wanted, background) >= kReadableContrast ? wanted : fallback;
}

}  // namespace polar
