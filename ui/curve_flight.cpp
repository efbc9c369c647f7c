#include "curve_flight.h"

#include "core/number_text.h"

namespace polar {

CurveFlight curveFlight(const PolarCoefficients& listed, double k,
                        const std::optional<std::array<double, 3>>& pointSpeeds,
                        const WindowFields& fields) {
    const double weight = numberValue(fields.text(Text7(2)));
    const double ownLoading = numberValue(fields.text(FieldId::Text4));
    std::optional<std::array<double, 3>> moved;
    if (pointSpeeds)
        moved = std::array<double, 3>{(*pointSpeeds)[0] * k, (*pointSpeeds)[1] * k,
                                      (*pointSpeeds)[2] * k};
    return {{rescaled(listed, k), movedLoading(weight, k), moved}, movedLoading(ownLoading, k)};
}

std::optional<std::array<double, 3>> pointsOfShownFit(const std::optional<ShownFit>& fit,
                                                      const std::array<double, 3>& applied) {
    if (!fit || fit->shown != applied) return std::nullopt;
    return fit->speeds;
}

}  // namespace polar
