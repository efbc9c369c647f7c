#include "curve_flight.h"

#include "calculation_procedures.h"
#include "core/number_text.h"
#include "core/picked_polar.h"

namespace polar {

CurveFlight curveFlight(const PolarCoefficients& listed, double k,
                        const std::optional<std::array<double, 3>>& pointSpeeds, bool fromPoints,
                        const WindowFields& fields) {
    const double weight = numberValue(fields.text(Text7(2)));
    const auto ofWeightAndArea =
        fromPoints ? pickedWingLoadingText(polarTextsOf(fields)) : std::nullopt;
    const double ownLoading =
        numberValue(ofWeightAndArea ? *ofWeightAndArea : fields.text(FieldId::Text4));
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
