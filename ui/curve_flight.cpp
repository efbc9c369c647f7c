/*
 * Works out how a listed polar flies under load factor k, taking the weight from the window's
 * fields. It gives the fitted points' speeds only when the applied coefficients match the last
 * shown fit.
 */
#include "curve_flight.h"

#include <cmath>

#include "core/calculation.h"
#include "core/number_text.h"

namespace polar {

double fieldsWingLoading(const WindowFields& fields) {
    const double loading = wingLoadingAt(numberValue(fields.text(Text7(2))), fields.text(Text7(3)));
    // A NaN, infinite, zero or negative loading becomes 0, meaning "not known".
    return std::isfinite(loading) && loading > 0 ? loading : 0;
}

CurveFlight curveFlight(const PolarCoefficients& listed, double k,
                        const std::optional<std::array<double, 3>>& pointSpeeds, double ownLoading,
                        const WindowFields& fields) {
    const double weight = numberValue(fields.text(Text7(2)));
    std::optional<std::array<double, 3>> moved;
    if (pointSpeeds)
        moved = std::array<double, 3>{(*pointSpeeds)[0] * k, (*pointSpeeds)[1] * k,
                                      (*pointSpeeds)[2] * k};
    return {{rescaled(listed, k), movedLoading(weight, k), moved}, movedLoading(ownLoading, k)};
}

std::optional<std::array<double, 3>> pointsOfShownFit(const std::optional<ShownFit>& fit,
                                                      const std::array<double, 3>& applied) {
    // The comparison is exact: a coefficient differing in any digit gives no points.
    if (!fit || fit->shown != applied) return std::nullopt;
    return fit->speeds;
}

}  // namespace polar
