#include "curves.h"

#include <algorithm>

#include "chart_frame.h"
#include "core/held_text.h"

namespace polar {
namespace {

constexpr int kListPairs = 16;
constexpr std::size_t kDrawnPoints = 15;
constexpr double kOffChartSink = 5.5;

}  // namespace

std::optional<Rgb> curveColour(int curveNumber) {
    switch (curveNumber) {
        case 1: return Rgb{255, 0, 0};
        case 2: return Rgb{0, 128, 0};
        case 3: return Rgb{0, 0, 255};
        case 4: return Rgb{255, 128, 0};
        case 5: return Rgb{128, 0, 128};
        default: return std::nullopt;
    }
}

std::optional<std::vector<SpeedSink>> chartPairs(std::string_view listBytes) {
    return readSpeedSinkList(listBytes, kListPairs);
}

std::vector<std::optional<ChartPoint>> curvePoints(const std::vector<SpeedSink>& pairs) {
    std::vector<std::optional<ChartPoint>> points;
    for (const SpeedSink& pair : pairs) {
        if (pair.sink >= kOffChartSink) {
            points.push_back(points.empty() ? std::nullopt : points.back());
        } else {
            points.push_back(ChartPoint{chartX(pair.speed), chartY(pair.sink)});
        }
    }
    return points;
}

std::string curveLegend(const std::string& wingLoadingText, const std::string& polarName) {
    const std::string before = wingLoadingText + " kg/m\xB2   ";
    // A name in another script keeps the whole legend UTF-8.
    return isWideUtf8(polarName) ? utf8OfLatin1(before) + polarName : before + polarName;
}

void appliedNote(DrawingSurface& surface, const std::string& note) {
    // Where a sixth legend entry would stand, smaller, as it fits the chart
    // area's last few millimetres.
    surface.setFontName("Arial");
    surface.setFontSize(7);
    surface.setForeground({0, 0, 0});
    surface.setTextPosition(165, legendY(6) - 2);
    surface.printText(note);
    surface.setFontSize(9);
}

void graph(DrawingSurface& surface, const std::vector<SpeedSink>& pairs, int curveNumber,
           const std::string& legend) {
    // Kept from the window's design: the grid is drawn again over the earlier
    // curves, so each new curve lies on a fresh grid.
    drawFrame(surface);
    surface.setLineWidth(3);
    surface.setFontName("Arial");
    surface.setFontSize(9);
    if (const auto colour = curveColour(curveNumber)) {
        const double y = legendY(curveNumber);
        surface.drawLine(165, y, 170, y, *colour);
        surface.setTextPosition(172, y - 2);
        surface.printText(legend);

        const auto points = curvePoints(pairs);
        surface.setLineWidth(2);
        for (std::size_t i = 0; i + 1 < std::min(points.size(), kDrawnPoints); ++i) {
            const auto& from = points[i];
            const auto& to = points[i + 1];
            if (from && to) surface.drawLine((*from)[0], (*from)[1], (*to)[0], (*to)[1], *colour);
        }
    }
    // The lower legend entry would lie below the chart area and never show: left out.
    surface.setLineWidth(1);
    surface.setFontName("Arial");
    surface.setFontSize(9);
}

}  // namespace polar
