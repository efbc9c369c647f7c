/*
 * The table evaluates both quadratics at load factor 1 on whole multiples of kComparisonStep and
 * expresses each difference relative to the reference. The equivalent bugs are a one-factor
 * least-squares fit over whole km/h. The tuned scalars scale each old scalar by the ratio of the
 * physical coefficients.
 */
#include "polar_comparison.h"

#include <cmath>

namespace polar {

std::vector<ComparisonRow> comparisonRows(const PolarCoefficients& mine,
                                          const PolarCoefficients& reference, double lowest,
                                          double highest) {
    std::vector<ComparisonRow> rows;
    // Counting whole steps, rather than adding 10 each time, keeps every speed an exact multiple:
    // lowest 55 and highest 120 give steps 6 to 12, which are speeds 60 to 120.
    const long first = std::lround(std::ceil(lowest / kComparisonStep));
    const long last = std::lround(std::floor(highest / kComparisonStep));
    for (long step = first; step <= last; ++step) {
        ComparisonRow row;
        row.speed = static_cast<double>(step) * kComparisonStep;
        row.sink = Vsink(mine, row.speed, 1);
        row.referenceSink = Vsink(reference, row.speed, 1);
        row.sinkDifference = row.sink - row.referenceSink;
        row.sinkDifferencePercent = 100 * row.sinkDifference / row.referenceSink;
        row.glideRatio = glideRatio(row.speed, row.sink);
        row.referenceGlideRatio = glideRatio(row.speed, row.referenceSink);
        row.glideRatioDifferencePercent =
            100 * (row.glideRatio - row.referenceGlideRatio) / row.referenceGlideRatio;
        rows.push_back(row);
    }
    return rows;
}

double quadraticSpeedToFly(const PolarCoefficients& polar, double macCready) {
    return std::sqrt((polar.c + macCready) / polar.a);
}

std::optional<EquivalentBugs> equivalentBugs(const PolarCoefficients& mine,
                                             const PolarCoefficients& reference) {
    const double lowest = std::ceil(quadraticSpeedToFly(reference, 0));
    const double highest = std::floor(quadraticSpeedToFly(reference, kCruiseMacCready));
    // The negated test also gives nothing when a bound is NaN, for example when (c + m)/a is
    // negative.
    if (!(lowest <= highest)) return std::nullopt;
    double products = 0, squares = 0;
    for (double speed = lowest; speed <= highest; speed += 1) {
        const double sink = Vsink(mine, speed, 1), referenceSink = Vsink(reference, speed, 1);
        products += sink * referenceSink;
        squares += referenceSink * referenceSink;
    }
    EquivalentBugs bugs;
    // Minimising Σ(W − f·W_ref)² gives this f. For example, f = 1.25 gives bugs of 100·(1 − 0.8) =
    // 20 percent.
    bugs.factor = products / squares;
    bugs.bugs = 100 * (1 - 1 / bugs.factor);
    bugs.lowest = lowest;
    bugs.highest = highest;
    return bugs;
}

DragScalars tunedScalars(const DragScalars& old, const PhysicalPolar& model,
                         const PhysicalPolar& reference) {
    return {old.parasite * reference.A / model.A, old.induced * reference.B / model.B};
}

}  // namespace polar
