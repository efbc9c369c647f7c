#include "final_glide_text.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "core/air_density.h"
#include "core/figure_text.h"
#include "speed_to_fly_text.h"
#include "text_cells.h"

namespace polar {
namespace {

// A figure that may be missing, or `missing` in its place.
template <typename Write>
std::string optionalText(const std::optional<double>& value, Write write,
                         const std::string& missing) {
    return value ? write(*value) : missing;
}

// Why a glide has no glide ratio over the ground, in words.
std::string noGlideText(GlideReach reach) {
    return reach == GlideReach::NoHeadway
               ? "no reachable glide: the headwind is as fast as the glider"
               : "no descent: the air rises at least as fast as the glider sinks";
}

}  // namespace

std::string finalGlideText(const FinalGlideReport& report, const FlightOptions& options,
                           char decimalSeparator) {
    const Units units = options.units;
    const char sep = decimalSeparator;
    const FinalGlideTask& task = report.task;
    const FinalGlide& glide = report.glide;
    const std::string speedUnit = speedLabel(units);
    const std::string verticalUnit = verticalSpeedLabel(units);
    const std::string metres = heightLabel();
    const auto speed = [&](double metresPerSecond) {
        return withUnit(speedText(metresPerSecond, units, sep, Detail::Fine), speedUnit);
    };
    // A task typed beyond all sense (a height of 1e308 m) gives figures with
    // an exponent, not hundreds of digits; `shown` is the figure in its unit.
    const auto bounded = [sep](double shown, std::string text) {
        return std::fabs(shown) >= kLargestWrittenOut ? noteNumberText(shown, 0, sep) : text;
    };
    const auto height = [sep, &metres, &bounded](double value) {
        return withUnit(bounded(value, heightText(value, sep)), metres);
    };
    const auto ratio = [sep, &bounded](double value) {
        return bounded(value, glideRatioText(value, sep));
    };
    std::string speedLine = speed(indicatedSpeed(glide.speed, report.densityRatio));
    if (options.altitude) speedLine += ", true " + speed(glide.speed);
    std::string notes;
    for (const auto& [holds, note] :
         {std::pair{glide.atMinimumSink, "at minimum sink"}, std::pair{glide.atMaxSpeed, "at VNE"},
          std::pair{report.extrapolated, "beyond the points"}}) {
        if (holds) notes += (notes.empty() ? "" : "; ") + std::string(note);
    }
    if (!notes.empty()) speedLine += " (" + notes + ")";
    std::string wind = withUnit(speedText(std::abs(task.headwind), units, sep), speedUnit);
    wind = task.headwind > 0 ? wind + " headwind" : task.headwind < 0 ? wind + " tailwind" : "none";

    std::vector<std::pair<std::string, std::string>> lines{
        {"Distance",
         withUnit(bounded(task.distance / kMetresPerKilometre, distanceText(task.distance, sep)),
                  distanceLabel())},
        {"Height", height(task.height) + ", safety " + height(task.safety)},
        {"Wind", wind},
        {"MacCready", withUnit(macCreadyText(task.macCready, units, sep), verticalUnit)},
        {"Speed", speedLine},
        {"Sink", withUnit(verticalSpeedText(glide.sink, units, sep), verticalUnit)},
        {"Ground speed", speed(glide.groundSpeed)},
        {"Glide ratio", glide.glideRatio ? glideRatioText(*glide.glideRatio, sep, Detail::Fine) +
                                               " over the ground"
                                         : noGlideText(glide.reach)},
        {"Height needed", optionalText(glide.heightNeeded, height, "-")},
        {"Arrival height", optionalText(glide.arrivalHeight, height, "-")},
        {"Glide ratio required", optionalText(glide.requiredGlideRatio, ratio, "-")},
        {"Time to go",
         glide.time ? withUnit(bounded(*glide.time / kSecondsPerMinute, timeText(*glide.time, sep)),
                               timeLabel())
                    : "-"},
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
           "required_glide_ratio,minutes,true_speed,extrapolated,at_vne\r\n";
}

std::string finalGlideCsv(const FinalGlideReport& report, const FlightOptions& options) {
    const Units units = options.units;
    const FinalGlideTask& task = report.task;
    const FinalGlide& glide = report.glide;
    const auto height = [](double metres) { return heightText(metres, '.'); };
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
    std::string text = csvField(report.name);
    for (const std::string& cell : cells) text += "," + cell;
    return text + "\r\n";
}

}  // namespace polar
