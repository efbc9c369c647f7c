// The reader of measured points and the road behind it: any bytes give
// points or a reason; points give a fit or a reason, a fit finite figures
// and a polar file's points or a reason.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "core/fit_points.h"
#include "core/measured_fit.h"
#include "core/number_text.h"
#include "library/points_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto parsed = polar::parsePointsFile(bytes);
    if (const auto* problem = std::get_if<polar::PointsProblem>(&parsed)) {
        if (problem->reason.empty()) std::abort();
        return 0;
    }
    const polar::MeasuredPoints& measured = std::get<polar::MeasuredPoints>(parsed);
    if (measured.points.size() > polar::kMostPoints) std::abort();
    for (const polar::SpeedSink& point : measured.points) {
        if (!std::isfinite(point.speed) || !(point.speed > 0) || !std::isfinite(point.sink))
            std::abort();
        // Sinks written negative are taken as their sizes; a 0 among them stays 0.
        if (measured.sinksNegated && !(point.sink >= 0)) std::abort();
    }

    const auto outcome = polar::fitMeasuredPoints(measured.points);
    if (const auto* refusal = std::get_if<polar::FitRefusal>(&outcome)) {
        if (polar::fitRefusalMessage(*refusal).empty()) std::abort();
        return 0;
    }
    const polar::MeasuredFit& fit = std::get<polar::MeasuredFit>(outcome);
    const polar::FitQuality& quality = fit.quality;
    if (!(fit.polar.a > 0) || !(fit.polar.b < 0) || !(fit.polar.c > 0)) std::abort();
    if (!std::isfinite(quality.rmsResidual) || !(quality.rSquared <= 1) ||
        fit.fittedSinks.size() != measured.points.size())
        std::abort();

    const auto points = polar::fitPoints(fit);
    if (const auto* refusal = std::get_if<polar::FitPointsRefusal>(&points)) {
        if (polar::fitPointsRefusalMessage(*refusal).empty()) std::abort();
        return 0;
    }
    // The polar the written points give lies within the tolerance of the fit.
    const auto& texts = std::get<polar::FitPoints>(points);
    double V[3];
    double W[3];
    for (std::size_t i = 0; i < 3; ++i) {
        V[i] = polar::numberValue(texts.speedTexts[i]);
        W[i] = polar::numberValue(texts.sinkTexts[i]);
    }
    const auto written = polar::fitPolar(V[0], V[1], V[2], W[0], W[1], W[2]);
    if (!written || !(V[0] < V[1] && V[1] < V[2])) std::abort();
    for (const double speed : V) {
        const double difference =
            std::fabs(polar::Vsink(*written, speed, 1) - polar::Vsink(fit.polar, speed, 1));
        if (!(difference <= polar::kFitPointsTolerance * (1 + 1e-9))) std::abort();
    }
    return 0;
}
