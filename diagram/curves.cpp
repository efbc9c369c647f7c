#include "curves.h"

#include "chart_frame.h"
#include "core/calculation.h"
#include "core/text_file.h"

namespace polar {
namespace {

constexpr int kListPairs = 16;
constexpr std::size_t kDrawnSegments = 14;
constexpr double kOffChartSink = 5.5;

}  // namespace

std::optional<Rgb> curveColour(int curveCount) {
    switch (curveCount) {
        case 1: return Rgb{255, 0, 0};
        case 2: return Rgb{0, 128, 0};
        case 3: return Rgb{0, 0, 255};
        case 4: return Rgb{255, 128, 0};
        case 5: return Rgb{128, 0, 128};
        default: return std::nullopt;
    }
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

void graph(DrawingSurface& surface, PolarState& state, const std::string& newWingLoading,
           const std::filesystem::path& directory) {
    // The list is read before anything changes, so a missing or broken list
    // leaves the chart and the count as they are.
    const auto bytes = readFileBytes(directory / kSpeedSinkListFile, kSpeedSinkListLimit);
    if (!bytes) return;
    const auto pairs = readSpeedSinkList(*bytes, kListPairs);
    if (!pairs) return;

    state.curveCount = static_cast<std::int16_t>(state.curveCount + 1);
    drawFrame(surface);
    surface.setLineWidth(3);
    surface.setFontName("Arial");
    surface.setFontSize(9);
    const std::string legendName = state.polarName;
    if (state.curveCount == 6) {
        delgraf(surface);
        state.curveCount = 0;
    }
    const auto colour = curveColour(state.curveCount);
    if (colour) {
        const double y = legendY(state.curveCount);
        surface.drawLine(165, y, 170, y, *colour);
        surface.setTextPosition(172, y - 2);
        surface.printText(newWingLoading + " kg/m\xB2   " + legendName);

        // Points 1 to 15, 60 to 200 km/h; point 16 is read but not drawn.
        const auto points = curvePoints(*pairs);
        surface.setLineWidth(2);
        for (std::size_t i = 0; i < kDrawnSegments; ++i) {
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
