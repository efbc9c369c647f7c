/*
 * Turns a task and its computed glide into labelled lines of text in a fixed order. Small lambdas
 * share the unit labels and the decimal separator: speed writes airspeeds, height writes metres,
 * and ratio writes glide ratios. bounded switches any figure too large to write out into exponent
 * form. Optional figures that are absent show as "-".
 */
#include "final_glide_lines.h"

#include <cmath>
#include <optional>
#include <utility>

#include "air_density.h"
#include "figure_text.h"
#include "number_text.h"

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
    // This is used only when the glide has no ratio; any reach other than NoHeadway is worded as
    // no descent.
    return reach == GlideReach::NoHeadway
               ? "no reachable glide: the headwind is as fast as the glider"
               : "no descent: the air rises at least as fast as the glider sinks";
}

}  // namespace

std::vector<FinalGlideLine> finalGlideLines(const FinalGlideTask& task, const FinalGlide& glide,
                                            const FinalGlideShown& shown, Units units,
                                            char decimalSeparator) {
    const char sep = decimalSeparator;
    const std::string speedUnit = speedLabel(units);
    const std::string verticalUnit = verticalSpeedLabel(units);
    const std::string metres = heightLabel();
    const auto speed = [&](double metresPerSecond) {
        // Speeds are written in fine detail, in the speed unit of `units`.
        return withUnit(speedText(metresPerSecond, units, sep, Detail::Fine), speedUnit);
    };
    // A task typed beyond all sense (a height of 1e308 m) gives figures with
    // an exponent, not hundreds of digits; `inUnit` is the figure in its unit.
    const auto bounded = [sep](double inUnit, std::string text) {
        // The threshold is tested on the figure in its shown unit (km for distance, minutes for
        // time), so the switch happens at the same written size for every line.
        return std::fabs(inUnit) >= kLargestWrittenOut ? noteNumberText(inUnit, 0, sep) : text;
    };
    const auto height = [sep, &metres, &bounded](double value) {
        // Heights are already in metres, so the value itself is the figure in its shown unit.
        return withUnit(bounded(value, heightText(value, sep)), metres);
    };
    const auto ratio = [sep, &bounded](double value) {
        return bounded(value, glideRatioText(value, sep));
    };
    // The pilot reads the indicated speed, taken from the true speed with the density ratio; the
    // true speed is added only when an altitude was given.
    std::string speedLine = speed(indicatedSpeed(glide.speed, shown.densityRatio));
    if (shown.trueSpeed) speedLine += ", true " + speed(glide.speed);
    std::string notes;
    for (const auto& [holds, note] :
         {std::pair{glide.atMinimumSink, "at minimum sink"}, std::pair{glide.atMaxSpeed, "at VNE"},
          std::pair{shown.extrapolated, "beyond the points"}}) {
        // The notes are joined with "; " in the order listed, e.g. "(at minimum sink; beyond the
        // points)".
        if (holds) notes += (notes.empty() ? "" : "; ") + std::string(note);
    }
    if (!notes.empty()) speedLine += " (" + notes + ")";
    // The size of the wind is written and its direction put into words; a wind of exactly 0 shows
    // "none" rather than a figure.
    std::string wind = withUnit(speedText(std::abs(task.headwind), units, sep), speedUnit);
    wind = task.headwind > 0 ? wind + " headwind" : task.headwind < 0 ? wind + " tailwind" : "none";

    // The first four lines repeat the task, and the figures of the glide follow.
    return {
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
}

}  // namespace polar
