/*
 * Draws the chart's empty frame on a DrawingSurface in millimetres: a grid that chartX and chartY
 * map to 50–200 km/h and 0–5 m/s, and a fixed table of scale labels. delgraf clears the surface
 * first, while drawFrame alone draws over what is already there.
 */
#include "chart_frame.h"

namespace polar {
namespace {

struct Label {
    const char* text;
    double x;
    double y;
    double points;
};

// Each label is placed at x, y in mm with its own point size. The labels for 50, 100, 150 and 200
// km/h and for whole metres per second are set at 12 points.
constexpr Label kLabels[] = {
    {"50", 8, 3, 12},     {"60", 18, 3, 10},   {"70", 28, 3, 10},   {"80", 38, 3, 10},
    {"90", 48, 3, 10},    {"100", 57, 3, 12},  {"110", 67, 3, 10},  {"120", 77, 3, 10},
    {"130", 87, 3, 10},   {"140", 97, 3, 10},  {"150", 107, 3, 12}, {"160", 117, 3, 10},
    {"170", 127, 3, 10},  {"180", 137, 3, 10}, {"190", 147, 3, 10}, {"200", 157, 3, 12},
    {"km/h", 165, 3, 10}, {"0", 3, 8, 12},     {"1", 3, 28, 12},    {"2", 3, 48, 12},
    {"3", 3, 68, 12},     {"4", 3, 88, 12},    {"5", 3, 108, 12},   {"m/s", 3, 113, 10},
};

}  // namespace

void drawFrame(DrawingSurface& surface) {
    surface.setLineWidth(2);
    // With y = 20·W + 10, every 20 mm is 1 m/s. These heavy lines start at x = 8 and stick out
    // left of the grid as ticks.
    for (double y = 10; y <= 110; y += 20) surface.drawLine(8, y, 160, y);
    surface.setLineWidth(1);
    for (double y = 10; y <= 110; y += 10) surface.drawLine(10, y, 160, y);
    for (double x = 10; x <= 160; x += 10) surface.drawLine(x, 10, x, 110);
    surface.setLineWidth(2);
    // With x = V − 40, x = 10, 60, 110 and 160 are 50, 100, 150 and 200 km/h.
    for (double x = 10; x <= 160; x += 50) surface.drawLine(x, 8, x, 110);

    surface.setLineWidth(1);
    surface.setFontName("Arial");
    surface.setFontSize(12);
    surface.setForeground(kLabelColour);
    for (const Label& label : kLabels) {
        surface.setFontSize(label.points);
        surface.setTextPosition(label.x, label.y);
        surface.printText(label.text);
    }
    surface.setForeground({0, 0, 0});
}

void delgraf(DrawingSurface& surface) {
    surface.clear();
    drawFrame(surface);
}

}  // namespace polar
