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

constexpr double kMostGlide = 80, kLeastGlide = 10;
constexpr double kLeastMinSink = 0.3, kMostMinSink = 1.5;  // m/s
constexpr double kLeastLoading = 15, kMostLoading = 70;    // kg/m²
// The MacCready setting whose speed to fly ends the written polar's points.
constexpr double kFastestMacCready = 5;  // m/s

std::string oneDecimal(double value) { return noteNumberText(value, 1, '.'); }

}  // namespace

std::string plainNumberText(double value) {
    char text[400];
    const auto result = std::to_chars(text, text + sizeof text, roundToDecimals(value, 3));
    return std::string(text, result.ptr);
}

PolarFigures gliderFigures(const GliderEntry& entry) {
    if (!entry.polar) return {};
    return polarFigures(programPolar(*entry.polar));
}

std::vector<std::string> suspicions(const GliderEntry& entry) {
    std::vector<std::string> reasons;
    if (!entry.polar && !entry.polarText.empty())
        reasons.push_back("its polar '" + entry.polarText + "' is not three numbers a:b:c");
    if (entry.polar) {
        const PolarFigures figures = gliderFigures(entry);
        if (!figures.minSink) {
            reasons.push_back("its polar has no minimum sink");
        } else if (!figures.bestGlide) {
            reasons.push_back("its polar has no best glide");
        } else {
            const double glide = figures.bestGlide->value;
            if (glide > kMostGlide)
                reasons.push_back("best glide " + oneDecimal(glide) + " above 80");
            if (glide < kLeastGlide)
                reasons.push_back("best glide " + oneDecimal(glide) + " below 10");
            const double sink = figures.minSink->value;
            if (sink < kLeastMinSink || sink > kMostMinSink)
                reasons.push_back("minimum sink " + noteNumberText(sink, 3, '.') +
                                  " m/s outside 0.3 to 1.5 m/s");
        }
    }
    if (entry.referenceMass && entry.wingArea && *entry.wingArea > 0) {
        const double loading = *entry.referenceMass / *entry.wingArea;
        if (loading < kLeastLoading || loading > kMostLoading)
            reasons.push_back("wing loading " + oneDecimal(loading) +
                              " kg/m² outside 15 to 70 kg/m²");
    }
    return reasons;
}

std::variant<PolarRecord, std::string> gliderPolarRecord(const GliderEntry& entry) {
    if (!entry.polar) return std::string("has no polar in the glider list");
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
    const double v3 = roundToDecimals(std::get<SpeedToFly>(fast).speed * kKmhPerMs, 0);
    if (!(v3 > v1)) return std::string("its polar gives no speeds for a polar file");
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
