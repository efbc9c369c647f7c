// The three points that carry a least-squares polar into a polar file, whose
// format holds a polar as three points only.
#pragma once

#include <array>
#include <string>
#include <variant>

#include "measured_fit.h"

namespace polar {

// The most by which the polar through the three points may differ from the
// fit, from the lower of the lowest measured speed and V1 to V3.
inline constexpr double kFitPointsTolerance = 0.0005;  // m/s

// The texts of V1, V2, V3 and W1, W2, W3 as the polar file holds them.
struct FitPoints {
    std::array<std::string, 3> speedTexts;  // km/h, whole numbers: "70"
    std::array<std::string, 3> sinkTexts;   // m/s, four decimals: "0.6412"
};

// Why a fit cannot be written as three points.
struct FitPointsRefusal {
    enum class Reason {
        SpeedsRoundAlike,    // the three rounded speeds are not all different
        LowestRoundsToZero,  // V1 rounds to 0 km/h, no polar file's speed
        TooFarFromFit,       // the polar through the points is not within the tolerance
        NoBestGlide,         // the fit has no best glide, or none below the highest speed
    };
    Reason reason = Reason::SpeedsRoundAlike;
    std::array<double, 3> speeds{};  // km/h, the rounded speeds
    double largestDifference = 0;    // m/s, with TooFarFromFit
};

// V1: the fit's best-glide speed, so that a reader who takes V1 for the
// speed of best glide (as the window's "Airspeed at best L/D (V1)" and the
// export line's ratio@V1 do) reads the fit's; V3: the highest measured
// speed; both rounded to a whole km/h (a half upwards); V2: halfway between
// them, rounded the same way. W1, W2, W3: the fitted sink at each, rounded to
// four decimals. Rounding a sink moves it by at most 0.00005 m/s; the polar a
// window reads from the texts is checked against the fit over the measured
// speeds and the points' (kFitPointsTolerance).
std::variant<FitPoints, FitPointsRefusal> fitPoints(const MeasuredFit& fit);

// E.g. "the points at the best glide, halfway and the highest measured speed
// round to 100, 101 and 101 km/h: a polar file needs three different
// speeds", "the best-glide speed rounds to 0 km/h: a polar file needs speeds
// above 0".
std::string fitPointsRefusalMessage(const FitPointsRefusal& refusal);

}  // namespace polar
