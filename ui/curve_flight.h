// A curve on the chart as a polar in flight, as the command that wrote its
// "pol.lst" left it: the Speed to Fly window reads it, never works it out.
#pragma once

#include <array>
#include <optional>

#include "core/flown_polar.h"
#include "core/polar_fit.h"
#include "window_fields.h"

namespace polar {

struct CurveFlight {
    // The listed polar moved by its load factor k; the weight field's mass
    // times k²; the fitted points' speeds times k when the polar is theirs.
    FlownPolar flown;
    double wingLoading = 0;  // kg/m²: the own wing loading field's times k²
};

// The last fit of three points: the coefficients as the fields show them
// (A, B, C: W in m/s over V in km/h, negative when sinking), the points'
// speeds and the wing loading of the weight and area it was fitted with.
struct ShownFit {
    std::array<double, 3> shown{};
    std::array<double, 3> speeds{};  // km/h
    double wingLoading = 0;          // kg/m², unrounded; 0 when weight and area give none
};

// The wing loading of the weight and area fields (kg/m², unrounded), or 0
// when they give none.
double fieldsWingLoading(const WindowFields& fields);

// The flight of a list written from `listed` (before the factor `k`) through
// points at `pointSpeeds` (km/h, at k = 1), with the weight the fields hold
// as the command ran, read as the wing loading reads it, and `ownLoading`
// (kg/m²: 0 when not known) as the polar's own wing loading.
CurveFlight curveFlight(const PolarCoefficients& listed, double k,
                        const std::optional<std::array<double, 3>>& pointSpeeds, double ownLoading,
                        const WindowFields& fields);

// The speeds of the points of `fit` when `applied`, the coefficients just
// read from the fields, are the ones that fit showed: typed again as shown,
// or kept while the wing loading moves. Other coefficients have no points.
std::optional<std::array<double, 3>> pointsOfShownFit(const std::optional<ShownFit>& fit,
                                                      const std::array<double, 3>& applied);

}  // namespace polar
