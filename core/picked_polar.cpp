#include "picked_polar.h"

#include "number_text.h"

namespace polar {

FitOutcome pickPolar(const PolarTexts& polar, char decimalSeparator) {
    if (!wingLoading(polar.weightText, polar.areaText))
        return NoResult{StopReason::WingLoadingUnknown, InputField::Area, 0, false};
    return calculateFromPoints(polar, 1, decimalSeparator);
}

EntryOutcome rescalePickedPolar(const PolarTexts& polar, std::string_view newWingLoading,
                                char decimalSeparator) {
    const FitOutcome picked = pickPolar(polar, decimalSeparator);
    if (const auto* stop = std::get_if<NoResult>(&picked)) return *stop;
    const auto& shown = std::get<FitResult>(picked).shown;
    // The own wing loading as its field shows it, read back.
    const double own = numberValue(numberText(*wingLoading(polar.weightText, polar.areaText)));
    const double newLoading = numberValue(commaToDot(newWingLoading));
    const auto k = wingLoadFactor(own, newLoading);
    if (!k) {
        if (!(own > 0))
            return NoResult{StopReason::WingLoadingUnusable, InputField::Weight, 0, false};
        return whyNoLoadFactor(own, newLoading);
    }
    return calculateFromCoefficients(shown.texts[0], shown.texts[1], shown.texts[2], *k,
                                     decimalSeparator);
}

}  // namespace polar
