// The two figures a pilot looks for first in a sink polar: the best glide
// ratio and the minimum sink rate, each with the speed where it lies.
#pragma once

#include <optional>

#include "polar_fit.h"

namespace polar {

struct PolarPoint {
    double speed = 0;  // km/h
    double value = 0;  // a glide ratio, or a sink rate in m/s
};

struct PolarFigures {
    std::optional<PolarPoint> bestGlide;  // value: the glide ratio
    std::optional<PolarPoint> minSink;    // value: the sink rate, m/s
};

// Exact figures of W(V) = a·V² + b·V + c (V in km/h, W in m/s): the best
// glide lies where the line from the origin touches the polar, V = √(c/a),
// with the glide ratio there; the minimum sink at the vertex V = −b/(2a).
// A figure is missing where the polar has no such point: a ≤ 0 for both,
// c ≤ 0 for the best glide, and a point at no forward speed or with no sink.
// For a polar moved to another wing loading, pass rescaled(polar, k).
PolarFigures polarFigures(const PolarCoefficients& polar);

}  // namespace polar
