/*
 * Converts polar coefficients between the program's form (V in km/h, sink positive down), the
 * glider list's SI form with upward vertical speed, and the LX form, and writes the list's text.
 */
#include "coefficient_forms.h"

#include <charconv>

#include "core/flight_units.h"

namespace polar {
namespace {

// km/h in the unit of LX speeds, 100 km/h.
constexpr double kKmhPerLxSpeed = 100;

}  // namespace

PolarCoefficients programPolar(const ListCoefficients& list) {
    // The list's V is V/k and its w is the sink negated, so each coefficient is negated and
    // divided by k once per power of V it multiplies.
    const double k = kKmhPerMs;
    return {-list.a / (k * k), -list.b / k, -list.c};
}

ListCoefficients listCoefficients(const PolarCoefficients& polar) {
    const double k = kKmhPerMs;
    return {-polar.a * k * k, -polar.b * k, -polar.c};
}

std::string listCoefficientsText(const ListCoefficients& list) {
    // to_chars follows no locale: the point is always ".".
    std::string text;
    for (const double value : {list.a, list.b, list.c}) {
        // Fixed format with seven decimals needs up to about 320 characters for the largest finite
        // double, so 400 always fits.
        char digits[400];
        const auto result =
            std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 7);
        if (!text.empty()) text += ':';
        text.append(digits, result.ptr);
    }
    return text;
}

LxCoefficients lxCoefficients(const PolarCoefficients& polar) {
    const double k = kKmhPerLxSpeed;
    return {polar.a * k * k, polar.b * k, polar.c};
}

}  // namespace polar
