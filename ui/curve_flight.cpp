#include "curve_flight.h"

#include <cmath>

#include "core/number_text.h"
#include "core/polar_figures.h"

namespace polar {
namespace {

// The coefficient fields show eight decimals: coefficients that agree to
// half of the last one are the ones the fit showed.
constexpr double kShownHalfStep = 0.5e-8 + 1e-12;

bool samePolar(const PolarCoefficients& x, const PolarCoefficients& y) {
    return x.a == y.a && x.b == y.b && x.c == y.c;
}

bool agreeAsShown(const PolarCoefficients& x, const PolarCoefficients& y) {
    return std::fabs(x.a - y.a) <= kShownHalfStep && std::fabs(x.b - y.b) <= kShownHalfStep &&
           std::fabs(x.c - y.c) <= kShownHalfStep;
}

// The speeds of the points last fitted, moved by k, when the listed polar
// is their fit, typed coefficients as the fit showed them included.
std::optional<std::array<double, 3>> pointSpeeds(const PolarState& state,
                                                 const PolarCoefficients& listed, double k) {
    const auto fit = fitPolar(state.V1, state.V2, state.V3, state.W1, state.W2, state.W3);
    if (!fit || !agreeAsShown(rescaled(listed, 1 / k), *fit)) return std::nullopt;
    return std::array<double, 3>{state.V1 * k, state.V2 * k, state.V3 * k};
}

}  // namespace

std::optional<CurveFlight> listedFlight(const PolarState& state, const WindowFields& fields,
                                        const std::optional<CurveFlight>& before) {
    if (!state.listedPolar) return std::nullopt;
    if (before && samePolar(before->flown.polar, *state.listedPolar)) return before;
    const double k = state.loadFactor;
    // Read as the wing loading reads them.
    const double weight = numberValue(fields.text(Text7(2)));
    const double ownLoading = numberValue(fields.text(FieldId::Text4));
    CurveFlight flight;
    flight.flown = {*state.listedPolar, movedLoading(weight, k),
                    pointSpeeds(state, *state.listedPolar, k)};
    flight.wingLoading = movedLoading(ownLoading, k);
    return flight;
}

}  // namespace polar
