/*
 * The index speed comes from the polar's shape. Multiples of the step are then walked upward from
 * it, and each mark gets its offset from the derivative expression and its angle on the dial. The
 * walk stops at the speed limit, when a mark would leave the dial, or after kMostMarks marks. Any
 * failure comes back as a NoRing reason with fixed user text.
 */
#include "speed_ring.h"

#include <cmath>

namespace polar {
namespace {

// A bound far above any ring's marks: a step far too small for the dial
// gives no endless list.
constexpr int kMostMarks = 10000;

}  // namespace

std::string noRingText(NoRing reason) {
    switch (reason) {
        case NoRing::NotCurvedUp:
            return "no speed ring: the polar has no minimum sink, its curve does not bend upwards";
        case NoRing::MinimumSinkAtRest:
            return "no speed ring: the polar's minimum sink lies at no forward speed";
        case NoRing::NoBestGlide:
            return "no speed ring: the polar has no best glide for a netto variometer's index";
        // TooLarge leaves the switch so that it shares the text after it, which any other value
        // also reaches.
        case NoRing::TooLarge: break;
    }
    return "no speed ring: its speeds or sinks are too large to compute";
}

double ringOffset(const FlightPolar& polar, Variometer variometer, double speed) {
    // V·W'(V) = 2aV² + bV; with W(V) taken off, aV² - c.
    const double square = polar.a * speed * speed;
    // For a netto variometer, −(2aV² + bV − (aV² + bV + c)) = c − aV², which is 0 at the index
    // speed √(c/a).
    if (variometer == Variometer::Netto) return polar.c - square;
    return -(2 * square + polar.b * speed);
}

double dialDegrees(const Dial& dial, double offset) {
    // With range 5 and sweep 270, an offset of −2 m/s gives −2·270/10 = −54 degrees.
    return offset * dial.sweep / (2 * dial.range);
}

std::variant<double, NoRing> indexSpeed(const FlightPolar& polar, Variometer variometer) {
    if (!(polar.a > 0)) return NoRing::NotCurvedUp;
    const double slowest = -polar.b / (2 * polar.a);
    if (!(slowest > 0)) return NoRing::MinimumSinkAtRest;
    double speed = slowest;
    if (variometer == Variometer::Netto) {
        if (!(polar.c > 0)) return NoRing::NoBestGlide;
        speed = std::sqrt(polar.c / polar.a);
    }
    if (!std::isfinite(speed)) return NoRing::TooLarge;
    return speed;
}

std::variant<std::vector<RingMark>, NoRing> ringMarks(const FlightPolar& polar,
                                                      Variometer variometer, const Dial& dial,
                                                      double step,
                                                      std::optional<double> maximumSpeed) {
    const auto index = indexSpeed(polar, variometer);
    if (const auto* none = std::get_if<NoRing>(&index)) return *none;
    // Rounding up keeps the first mark at or above the index: an index of 21.3 m/s with step 5
    // gives start 5, so the marks begin at 25 m/s.
    const double start = std::ceil(std::get<double>(index) / step);
    if (!std::isfinite(start)) return NoRing::TooLarge;
    std::vector<RingMark> marks;
    for (int k = 0; k < kMostMarks; ++k) {
        const double speed = (start + k) * step;
        if (maximumSpeed && speed > *maximumSpeed) break;
        const double offset = ringOffset(polar, variometer, speed);
        if (!std::isfinite(offset)) return NoRing::TooLarge;
        if (offset < -2 * dial.range) break;
        marks.push_back({speed, offset, dialDegrees(dial, offset)});
    }
    return marks;
}

}  // namespace polar
