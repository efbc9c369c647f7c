/*
 * Both figures come from the closed forms. Each optional stays empty when its own guard fails, so
 * a caller gets whichever figures exist.
 */
#include "polar_figures.h"

#include <cmath>

namespace polar {

PolarFigures polarFigures(const PolarCoefficients& polar) {
    PolarFigures figures;
    const double a = polar.a;
    const double b = polar.b;
    const double c = polar.c;
    // The negated test also rejects a NaN in a, which a plain a <= 0 check would let through.
    if (!(a > 0) || !std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c)) return figures;

    if (c > 0) {
        const double speed = std::sqrt(c / a);
        const double sink = Vsink(polar, speed, 1);
        // A polar that does not sink at that speed has no glide ratio there.
        if (speed > 0 && sink > 0 && std::isfinite(sink))
            figures.bestGlide = PolarPoint{speed, glideRatio(speed, sink)};
    }
    const double speed = -b / (2 * a);
    const double sink = Vsink(polar, speed, 1);
    if (speed > 0 && std::isfinite(speed) && std::isfinite(sink))
        figures.minSink = PolarPoint{speed, sink};
    return figures;
}

}  // namespace polar
