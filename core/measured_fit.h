// The quadratic sink polar fitted by least squares through any number of
// measured points, how well it fits them, and why a set of points gives no
// glider polar.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "polar_fit.h"
#include "speed_table.h"

namespace polar {

// How far the measured sinks lie from the fitted polar. A residual is the
// measured sink minus the fitted one.
struct FitQuality {
    double rmsResidual = 0;       // m/s: the root of the mean squared residual
    double rSquared = 0;          // 1 − (sum of squared residuals) / (sum of squared
                                  // deviations of the measured sinks from their mean)
    double maxResidual = 0;       // m/s, signed: the residual largest in size (of the
                                  // first point with it)
    double maxResidualSpeed = 0;  // km/h: that point's speed
};

// The least-squares polar of measured points.
struct MeasuredFit {
    PolarCoefficients polar;  // W(V) = a·V² + b·V + c, W in m/s, V in km/h
    FitQuality quality;
    std::vector<double> fittedSinks;  // m/s, the polar at each point's speed, in their order
    double lowestSpeed = 0;           // km/h, of the points
    double highestSpeed = 0;          // km/h, of the points
};

// Why measured points give no glider polar.
struct FitRefusal {
    enum class Reason {
        TooFewSpeeds,          // fewer than three different speeds
        TooLarge,              // a coefficient or a figure of the fit is not finite
        NoMinimum,             // a ≤ 0: the polar curves downwards or is straight
        MinimumAtNoSpeed,      // b ≥ 0: its lowest point lies at no positive speed
        NoBestGlide,           // c ≤ 0: the sink at 0 km/h is not above 0
        MinimumSinkNotAbove0,  // c − b²/(4a) ≤ 0
    };
    Reason reason = Reason::TooFewSpeeds;
    PolarCoefficients polar;  // the fit refused, after TooLarge
    int differentSpeeds = 0;  // with TooFewSpeeds
};

using MeasuredFitOutcome = std::variant<MeasuredFit, FitRefusal>;

// The polar W(V) = a·V² + b·V + c whose squared sink residuals over all
// points sum to the least, V in km/h, W in m/s (sink positive). The speeds
// are centred on their range and scaled to ±1 and the fit is solved with
// polynomials orthogonal over the points, so a narrow band of high speeds
// loses no digits to the squares of the speeds; three points of different
// speeds give the parabola through them. Refused when the points hold fewer
// than three different speeds, or the fit is no glider polar: no minimum
// (a ≤ 0), the minimum at no positive speed (b ≥ 0), no best glide (c ≤ 0)
// or a minimum sink c − b²/(4a) not above 0.
MeasuredFitOutcome fitMeasuredPoints(const std::vector<SpeedSink>& points);

// The number of different speeds among the points.
int differentSpeeds(const std::vector<SpeedSink>& points);

// Why a fitted polar is no glider polar (TooLarge, NoMinimum,
// MinimumAtNoSpeed, NoBestGlide, MinimumSinkNotAbove0, checked in that
// order), or nothing when it is one.
std::optional<FitRefusal> notAGliderPolar(const PolarCoefficients& polar);

// Sets the fitted sinks at the points and the quality of `fit.polar` over
// them, every point counting alike.
void measureFit(MeasuredFit& fit, const std::vector<SpeedSink>& points);

// Why the points gave no polar, in the user's words, e.g. "the points hold 2
// different speeds; a polar needs three".
std::string fitRefusalMessage(const FitRefusal& refusal);

// True when the speed of minimum sink, −b/(2a), lies outside the measured
// speeds: the minimum is then extrapolated. Judged on the speeds rounded to
// tenths of km/h as the fit's report prints them (from the double's exact
// value), so a minimum that reads as a measured speed draws no warning.
bool minimumSinkExtrapolated(const MeasuredFit& fit);

// The warning for such a fit, e.g. "the minimum sink lies at 52.3 km/h,
// outside the measured speeds (70.0 to 180.0 km/h): it is extrapolated",
// with the speeds as the report prints them.
std::string extrapolationWarning(const MeasuredFit& fit);

}  // namespace polar
