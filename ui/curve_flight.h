// A curve on the chart as a polar in flight: the polar that "pol.lst" was
// written from, at the mass and wing loading the window drew it at.
#pragma once

#include <optional>

#include "core/flown_polar.h"
#include "polar_state.h"
#include "window_fields.h"

namespace polar {

struct CurveFlight {
    // The listed polar, moved by its load factor k; the weight field's mass
    // times k²; the fitted points' speeds times k when the polar is theirs.
    FlownPolar flown;
    double wingLoading = 0;  // kg/m²: the own wing loading field's times k²
};

// The flight of the polar that "pol.lst" holds after a command: `before`
// while it holds the same polar (a command that draws the list again), else
// taken from the state and the fields as they are now; nothing before any
// list was written.
std::optional<CurveFlight> listedFlight(const PolarState& state, const WindowFields& fields,
                                        const std::optional<CurveFlight>& before);

}  // namespace polar
