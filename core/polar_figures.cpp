#include "polar_figures.h"

#include <cmath>

namespace polar {

PolarFigures polarFigures(const PolarCoefficients& polar) {
    PolarFigures figures;
    const double a = polar.a;
    const double b = polar.b;
    const double c = polar.c;
    if (!(a > 0) || !std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c)) return figures;

    if (c > 0) {
        const double speed = std::sqrt(c / a);
        const double sink = (a * speed + b) * speed + c;
        // A polar that does not sink at that speed has no glide ratio there.
        if (speed > 0 && sink > 0 && std::isfinite(sink))
            figures.bestGlide = PolarPoint{speed, (speed / 3.6) / sink};
    }
    const double speed = -b / (2 * a);
    const double sink = (a * speed + b) * speed + c;
    if (speed > 0 && std::isfinite(speed) && std::isfinite(sink))
        figures.minSink = PolarPoint{speed, sink};
    return figures;
}

PolarCoefficients rescaled(const PolarCoefficients& polar, double k) {
    return {polar.a / k, polar.b, polar.c * k};
}

}  // namespace polar
