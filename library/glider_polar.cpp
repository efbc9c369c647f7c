/*
 * Turns an entry of the glider list into the program's polar and, from it, a polar file record.
 * gliderPolarRecord first checks that the entry has a polar, a reference mass and a wing area. It
 * then fixes three speeds from the polar's best glide and its MacCready 5 speed to fly, and writes
 * the sinks at those speeds.
 */
#include "glider_polar.h"

#include <charconv>
#include <cmath>

#include "core/figure_text.h"
#include "core/flight_units.h"
#include "core/flown_polar.h"
#include "core/number_text.h"
#include "core/speed_to_fly.h"
#include "model_name.h"

namespace polar {
namespace {

// The MacCready setting whose speed to fly ends the written polar's points.
constexpr double kFastestMacCready = 5;  // m/s

}  // namespace

std::string plainNumberText(double value) {
    char text[400];
    // to_chars without a format writes the shortest text that reads back the same value, so
    // rounding first leaves "8.75" rather than a longer tail.
    const auto result = std::to_chars(text, text + sizeof text, roundToDecimals(value, 3));
    return std::string(text, result.ptr);
}

PolarFigures gliderFigures(const GliderEntry& entry) {
    if (!entry.polar) return {};
    return polarFigures(programPolar(*entry.polar));
}

std::variant<PolarRecord, std::string> gliderPolarRecord(const GliderEntry& entry) {
    if (!entry.polar) return std::string("has no polar in the glider list");
    // Numbers from the list are already finite, so this refuses an absent, zero or negative mass.
    if (!entry.referenceMass || !(*entry.referenceMass > 0))
        return std::string("has no reference mass in the glider list");
    if (!entry.wingArea || !(*entry.wingArea > 0))
        return std::string("has no wing area in the glider list");
    const PolarCoefficients polar = programPolar(*entry.polar);
    const PolarFigures figures = polarFigures(polar);
    const auto fast = speedToFly(flightPolar(polar), kFastestMacCready, 0);
    if (!figures.bestGlide || std::holds_alternative<NoSpeedToFly>(fast))
        return std::string("its polar has no minimum sink or no best glide");
    const double v1 = roundToDecimals(figures.bestGlide->speed, 0);
    // The speed to fly comes in m/s; the best-glide speed is already km/h.
    const double v3 = roundToDecimals(std::get<SpeedToFly>(fast).speed * kKmhPerMs, 0);
    // Rounding can make V3 equal V1, and then the three points would not be distinct.
    if (!(v3 > v1)) return std::string("its polar gives no speeds for a polar file");
    // V2 may fall on a half: V1 100 and V3 151 give 125.5.
    const double v2 = (v1 + v3) / 2;
    auto sinkText = [&polar](double speed) {
        return formatNumber(Vsink(polar, speed, 1), "0.0000", '.');
    };
    PolarRecord record;
    record.modelText = modelNameOf(entry.model);
    record.v1Text = plainNumberText(v1);
    record.v2Text = plainNumberText(v2);
    record.v3Text = plainNumberText(v3);
    record.w1Text = sinkText(v1);
    record.w2Text = sinkText(v2);
    record.w3Text = sinkText(v3);
    record.weightText = plainNumberText(*entry.referenceMass);
    record.areaText = plainNumberText(*entry.wingArea);
    return record;
}

}  // namespace polar
