// One polar held against another: the sinks and glide ratios side by side,
// the bugs that would make the reference sink as this one does over the
// cruise speeds, and the drag scalars that move a simulator's glider model
// to the reference. Both polars at one mass, in the program's form (V in
// km/h, W in m/s, sink positive).
#pragma once

#include <optional>
#include <vector>

#include "physical_polar.h"
#include "polar_fit.h"

namespace polar {

// The speeds of the table lie this far apart, on its multiples.
inline constexpr double kComparisonStep = 10;  // km/h
// The cruise speeds of the equivalent bugs end at the speed to fly for this
// MacCready setting.
inline constexpr double kCruiseMacCready = 3;  // m/s

struct ComparisonRow {
    double speed = 0;                  // km/h
    double sink = 0;                   // m/s, mine
    double referenceSink = 0;          // m/s
    double sinkDifference = 0;         // m/s, mine − reference
    double sinkDifferencePercent = 0;  // of the reference's sink
    double glideRatio = 0;             // mine
    double referenceGlideRatio = 0;
    double glideRatioDifferencePercent = 0;  // of the reference's glide ratio
};

// A row at each multiple of kComparisonStep from `lowest` to `highest` km/h.
std::vector<ComparisonRow> comparisonRows(const PolarCoefficients& mine,
                                          const PolarCoefficients& reference, double lowest,
                                          double highest);

// The reference's speed to fly (km/h) for `macCready` m/s: the tangent from
// (0, −m) touches W = a·V² + b·V + c where a·V² = c + m, so V = √((c + m)/a);
// with m = 0 the best-glide speed.
double quadraticSpeedToFly(const PolarCoefficients& polar, double macCready);

struct EquivalentBugs {
    double factor = 0;   // f, the least-squares factor of f·W_ref on W
    double bugs = 0;     // percent, 100·(1 − 1/f); below 0 when mine sinks less
    double lowest = 0;   // km/h, the first whole speed taken
    double highest = 0;  // km/h, the last
};

// Over each whole km/h from the reference's best-glide speed to its speed to
// fly at kCruiseMacCready (both rounded inwards): f = ΣW·W_ref / ΣW_ref².
// Nothing when no whole speed lies between them.
std::optional<EquivalentBugs> equivalentBugs(const PolarCoefficients& mine,
                                             const PolarCoefficients& reference);

// The drag scalars of a simulator's model; a key the model lacks counts 1.
struct DragScalars {
    double parasite = 1;
    double induced = 1;
};

// The scalars that move the model flown as `model` to `reference` (both at
// one mass and air), drag taken in proportion to each scalar: the parasite
// one times A_reference / A_model, the induced one times B_reference / B_model.
DragScalars tunedScalars(const DragScalars& old, const PhysicalPolar& model,
                         const PhysicalPolar& reference);

}  // namespace polar
