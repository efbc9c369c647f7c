/*
 * Writes one final glide result as an aligned text block or as a CSV row. finalGlideText takes its
 * labelled lines from finalGlideLines and lines every value up two spaces past the widest label.
 * finalGlideCsv writes the same result under the header from finalGlideCsvHeader, with "." as the
 * point and an empty cell for each figure the glide lacks.
 */
#include "final_glide_text.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "core/air_density.h"
#include "core/figure_text.h"
#include "core/final_glide_lines.h"
#include "speed_to_fly_text.h"
#include "text_cells.h"

namespace polar {
namespace {

// A figure that may be missing, or `missing` in its place.
template <typename Write>
std::string optionalText(const std::optional<double>& value, Write write,
                         const std::string& missing) {
    // The writer runs only when a value is present.
    return value ? write(*value) : missing;
}

}  // namespace

std::string finalGlideText(const FinalGlideReport& report, const FlightOptions& options,
                           char decimalSeparator) {
    // Besides the density ratio, the lines are told whether an altitude was given and whether the
    // figures are extrapolated.
    const std::vector<FinalGlideLine> lines =
        finalGlideLines(report.task, report.glide,
                        {report.densityRatio, options.altitude.has_value(), report.extrapolated},
                        options.units, decimalSeparator);
    std::string text = report.name + ", " +
                       massAndLoadingText(report.mass, report.wingLoading, decimalSeparator) +
                       conditionsText(options, decimalSeparator) + "\n";
    std::size_t width = 0;
    // Measured in display width, so labels with multi-byte characters align; since `width` is the
    // largest, every label gets at least two spaces of padding.
    for (const auto& line : lines) width = std::max(width, displayWidth(line.label));
    for (const auto& [label, value] : lines)
        text += "  " + label + std::string(width + 2 - displayWidth(label), ' ') + value + "\n";
    return text;
}

std::string finalGlideCsvHeader() {
    return "name,mass,mc,wind,speed,sink,ground_speed,glide_ratio,height_needed,arrival_height,"
           "required_glide_ratio,minutes,true_speed,extrapolated,at_vne\r\n";
}

std::string finalGlideCsv(const FinalGlideReport& report, const FlightOptions& options) {
    const Units units = options.units;
    const FinalGlideTask& task = report.task;
    const FinalGlide& glide = report.glide;
    const auto height = [](double metres) { return heightText(metres, '.'); };
    // Fourteen cells after the name, in the header's order, so a cell added or moved here must be
    // matched there. The speed cell is the indicated speed worked out from the true speed and the
    // density ratio, while true_speed keeps the true speed. The last two cells write flags as 1 or
    // 0.
    const std::string cells[] = {
        massText(report.mass, WeightUnit::Kilograms, '.'),
        macCreadyText(task.macCready, units, '.'),
        speedText(task.headwind, units, '.'),
        speedText(indicatedSpeed(glide.speed, report.densityRatio), units, '.', Detail::Fine),
        verticalSpeedText(glide.sink, units, '.'),
        speedText(glide.groundSpeed, units, '.', Detail::Fine),
        optionalText(
            glide.glideRatio, [](double ratio) { return glideRatioText(ratio, '.', Detail::Fine); },
            ""),
        optionalText(glide.heightNeeded, height, ""),
        optionalText(glide.arrivalHeight, height, ""),
        optionalText(
            glide.requiredGlideRatio, [](double ratio) { return glideRatioText(ratio, '.'); }, ""),
        optionalText(
            glide.time, [](double seconds) { return timeText(seconds, '.'); }, ""),
        speedText(glide.speed, units, '.', Detail::Fine),
        report.extrapolated ? "1" : "0",
        glide.atMaxSpeed ? "1" : "0",
    };
    // Only the name passes through csvField; the number cells are joined as they are.
    std::string text = csvField(report.name);
    for (const std::string& cell : cells) text += "," + cell;
    return text + "\r\n";
}

}  // namespace polar
