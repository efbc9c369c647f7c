/*
 * Works out the final glide for a polar and a task. The speed is the tangent speed from the
 * formula in the header. It is never slower than the minimum-sink speed and is capped at
 * task.maxSpeed. Sink, ground speed, reach, height needed, arrival height, time and required glide
 * ratio all follow from that speed. If any figure is not finite, the whole result becomes
 * NoSpeedToFly::TooLarge.
 */
#include "final_glide.h"

#include <cmath>

#include "polar_fit.h"

namespace polar {

std::variant<FinalGlide, NoSpeedToFly> finalGlide(const FlightPolar& polar,
                                                  const FinalGlideTask& task) {
    const auto least = minimumSinkSpeed(polar);
    // A polar with no minimum-sink speed gives no glide, and its reason is passed on unchanged.
    if (const auto* none = std::get_if<NoSpeedToFly>(&least)) return *none;
    const double slowest = std::get<double>(least);

    const double wind = task.headwind;
    const double square =
        wind * wind + (polar.b * wind + polar.c + task.macCready - task.airmass) / polar.a;
    // A discriminant of 0 or below gives a tangent of 0, which lies below any positive slowest
    // speed, so the glider flies at minimum sink.
    const double tangent = square > 0 ? wind + std::sqrt(square) : 0;
    FinalGlide glide;
    // The comparison is negated so that a NaN tangent also falls back to the minimum-sink speed.
    glide.atMinimumSink = !(tangent >= slowest);
    glide.speed = glide.atMinimumSink ? slowest : tangent;
    if (task.maxSpeed && glide.speed > *task.maxSpeed) {
        glide.speed = *task.maxSpeed;
        glide.atMaxSpeed = true;
        // A capped speed is not flown at minimum sink, so at most one of the two notes holds.
        glide.atMinimumSink = false;
    }
    glide.sink = sinkAt(polar, glide.speed);
    glide.groundSpeed = glide.speed - wind;
    const double descent = glide.sink - task.airmass;
    // A ground speed of 0 or below leaves heightNeeded empty, so no arrival height or time is
    // given.
    if (!(glide.groundSpeed > 0)) {
        glide.reach = GlideReach::NoHeadway;
    } else if (!(descent > 0) || isZeroSink(descent)) {
        glide.reach = GlideReach::NoDescent;
        glide.heightNeeded = task.safety;
    } else {
        // For example, a ground speed of 30 m/s and a descent of 1 m/s give a ratio of 30; over
        // 30000 m that needs 1000 m plus the safety.
        glide.glideRatio = glide.groundSpeed / descent;
        glide.heightNeeded = task.distance / *glide.glideRatio + task.safety;
    }
    if (glide.heightNeeded) {
        glide.arrivalHeight = task.height - *glide.heightNeeded;
        glide.time = task.distance / glide.groundSpeed;
    }
    const double spare = task.height - task.safety;
    // With a spare height of 0 or below, requiredGlideRatio stays empty.
    if (spare > 0) glide.requiredGlideRatio = task.distance / spare;

    const auto finite = [](const std::optional<double>& value) {
        return !value || std::isfinite(*value);
    };
    if (!std::isfinite(glide.speed) || !std::isfinite(glide.sink) ||
        !std::isfinite(glide.groundSpeed) || !finite(glide.glideRatio) ||
        !finite(glide.heightNeeded) || !finite(glide.arrivalHeight) ||
        !finite(glide.requiredGlideRatio) || !finite(glide.time))
        return NoSpeedToFly::TooLarge;
    return glide;
}

}  // namespace polar
