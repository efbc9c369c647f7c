#include "final_glide_text.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "core/air_density.h"
#include "core/number_text.h"
#include "speed_to_fly_text.h"
#include "text_cells.h"

namespace polar {
namespace {

std::string decimals(double value, int count, char decimalSeparator) {
    return formatNumber(value, count == 2 ? "0.00" : "0.0", decimalSeparator);
}

std::string optionalDecimals(const std::optional<double>& value, int count, char decimalSeparator,
                             const std::string& missing) {
    return value ? decimals(*value, count, decimalSeparator) : missing;
}

std::optional<double> minutesOf(const std::optional<double>& seconds) {
    if (!seconds) return std::nullopt;
    return *seconds / 60;
}

// Why a glide has no glide ratio over the ground, in words.
std::string noGlideText(GlideReach reach) {
    return reach == GlideReach::NoHeadway
               ? "no reachable glide: the headwind is as fast as the glider"
               : "no descent: the air rises at least as fast as the glider sinks";
}

}  // namespace

std::string finalGlideText(const FinalGlideReport& report, const FlightOptions& options,
                           const GlideOptions& task, char decimalSeparator) {
    const Units units = options.units;
    const std::string speedUnit = speedUnitName(units);
    const std::string verticalUnit = verticalSpeedUnitName(units);
    const FinalGlide& glide = report.glide;
    const auto number = [decimalSeparator](double value, int count) {
        return decimals(value, count, decimalSeparator);
    };
    const auto speed = [&](double metresPerSecond) {
        return number(speedIn(units, metresPerSecond), 2) + " " + speedUnit;
    };
    std::string speedLine = speed(indicatedSpeed(glide.speed, report.densityRatio));
    if (options.altitude) speedLine += ", true " + speed(glide.speed);
    if (glide.atMinimumSink) speedLine += " (at minimum sink)";
    std::string wind = number(std::abs(task.wind), 1) + " " + speedUnit;
    wind = task.wind > 0 ? wind + " headwind" : task.wind < 0 ? wind + " tailwind" : "none";

    std::vector<std::pair<std::string, std::string>> lines{
        {"Distance", number(task.distance, 1) + " km"},
        {"Height", number(task.height, 1) + " m, safety " + number(task.safety, 1) + " m"},
        {"Wind", wind},
        {"MacCready", formatNumber(verticalSpeedIn(units, report.macCready),
                                   macCreadyPattern(units.vertical), decimalSeparator) +
                          " " + verticalUnit},
        {"Speed", speedLine},
        {"Sink", formatNumber(verticalSpeedIn(units, glide.sink), sinkPattern(units.vertical),
                              decimalSeparator) +
                     " " + verticalUnit},
        {"Ground speed", speed(glide.groundSpeed)},
        {"Glide ratio", glide.glideRatio ? number(*glide.glideRatio, 2) + " over the ground"
                                         : noGlideText(glide.reach)},
        {"Height needed", optionalDecimals(glide.heightNeeded, 1, decimalSeparator, "-") +
                              (glide.heightNeeded ? " m" : "")},
        {"Arrival height", optionalDecimals(glide.arrivalHeight, 1, decimalSeparator, "-") +
                               (glide.arrivalHeight ? " m" : "")},
        {"Glide ratio required",
         optionalDecimals(glide.requiredGlideRatio, 1, decimalSeparator, "-")},
        {"Time to go", glide.time ? number(*minutesOf(glide.time), 1) + " min" : "-"},
    };
    std::string text = report.name + ", " +
                       massAndLoadingText(report.mass, report.wingLoading, decimalSeparator) +
                       conditionsText(options, decimalSeparator) + "\n";
    std::size_t width = 0;
    for (const auto& line : lines) width = std::max(width, displayWidth(line.first));
    for (const auto& [label, value] : lines)
        text += "  " + label + std::string(width + 2 - displayWidth(label), ' ') + value + "\n";
    return text;
}

std::string finalGlideCsvHeader() {
    return "name,mass,mc,wind,speed,sink,ground_speed,glide_ratio,height_needed,arrival_height,"
           "required_glide_ratio,minutes\r\n";
}

std::string finalGlideCsv(const FinalGlideReport& report, const FlightOptions& options,
                          const GlideOptions& task) {
    const Units units = options.units;
    const FinalGlide& glide = report.glide;
    const std::string cells[] = {
        decimals(report.mass, 1, '.'),
        formatNumber(verticalSpeedIn(units, report.macCready), macCreadyPattern(units.vertical),
                     '.'),
        decimals(task.wind, 1, '.'),
        decimals(speedIn(units, indicatedSpeed(glide.speed, report.densityRatio)), 2, '.'),
        formatNumber(verticalSpeedIn(units, glide.sink), sinkPattern(units.vertical), '.'),
        decimals(speedIn(units, glide.groundSpeed), 2, '.'),
        optionalDecimals(glide.glideRatio, 2, '.', ""),
        optionalDecimals(glide.heightNeeded, 1, '.', ""),
        optionalDecimals(glide.arrivalHeight, 1, '.', ""),
        optionalDecimals(glide.requiredGlideRatio, 1, '.', ""),
        optionalDecimals(minutesOf(glide.time), 1, '.', ""),
    };
    std::string text = csvField(report.name);
    for (const std::string& cell : cells) text += "," + cell;
    return text + "\r\n";
}

}  // namespace polar
