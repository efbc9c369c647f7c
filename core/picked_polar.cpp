/*
 * Each command first requires the wing loading from the weight and area texts to be a finite
 * number, and only then hands the texts to the shared point fit or check at load factor 1.
 * Rescaling runs that same pick, takes the shown coefficient texts from its result and tabulates
 * them at the load factor that comes from the picked wing loading text and the typed one. Stops
 * come back as values, in the order the checks run.
 */
#include "picked_polar.h"

#include <optional>

#include "number_text.h"

namespace polar {

namespace {

// A polar file's own stop: its wing loading must be a finite number.
std::optional<NoResult> pickStop(const PolarTexts& polar) {
    if (!wingLoading(polar.weightText, polar.areaText))
        return NoResult{StopReason::WingLoadingUnknown, InputField::Area, 0, false};
    return std::nullopt;
}

}  // namespace

FitOutcome pickPolar(const PolarTexts& polar, char decimalSeparator) {
    if (const auto stop = pickStop(polar)) return *stop;
    return calculateFromPoints(polar, 1, decimalSeparator);
}

std::optional<std::string> pickedWingLoadingText(const PolarTexts& polar) {
    const auto loading = wingLoading(polar.weightText, polar.areaText);
    if (!loading) return std::nullopt;
    return numberText(*loading);
}

CheckedFitOutcome checkPickedPolar(const PolarTexts& polar) {
    if (const auto stop = pickStop(polar)) return *stop;
    return checkFromPoints(polar, 1);
}

EntryOutcome rescalePickedPolar(const PolarTexts& polar, std::string_view newWingLoading,
                                char decimalSeparator) {
    const FitOutcome picked = pickPolar(polar, decimalSeparator);
    if (const auto* stop = std::get_if<NoResult>(&picked)) return *stop;
    const auto& shown = std::get<FitResult>(picked).shown;
    // The dereference holds because pickPolar only returns a FitResult after pickStop found this
    // same wing loading finite.
    const LoadFactorOutcome k = loadFactorFor(*pickedWingLoadingText(polar), newWingLoading);
    if (const auto* stop = std::get_if<NoResult>(&k)) return *stop;
    return calculateFromCoefficients(shown.texts[0], shown.texts[1], shown.texts[2],
                                     std::get<double>(k), decimalSeparator);
}

}  // namespace polar
