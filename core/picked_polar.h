// The commands on a polar picked from the list, as values in, values out:
// the window applies these results to its fields and files, and the command
// line prints them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calculation.h"
#include "polar_texts.h"

namespace polar {

// Picking a polar: its wing loading must be a finite number
// (WingLoadingUnknown otherwise); then the fit at load factor 1. The result
// holds the bytes of "tabtext.dat", "pol.lst" and "ferlo_line.txt".
FitOutcome pickPolar(const PolarTexts& polar, char decimalSeparator);

// The polar's own wing loading as its field shows it once the polar is
// picked: weight / area rounded to two decimals as a plain number text
// (' 32.5'); nothing when that is not a finite number.
std::optional<std::string> pickedWingLoadingText(const PolarTexts& polar);
// What pickPolar checks and fits, with the same stops in the same order,
// without its files: for the command line's modes that print a part of it.
CheckedFitOutcome checkPickedPolar(const PolarTexts& polar);

// "Set Wing Loading" right after picking the polar, with `newWingLoading`
// typed as the new wing loading: the shown coefficients tabulated at the
// load factor that loadFactorFor gives for the polar's own wing loading as
// its field shows it. Stops like pickPolar, like loadFactorFor, or like
// calculateFromCoefficients. The result holds the bytes of "tabtext.dat"
// and "pol.lst".
EntryOutcome rescalePickedPolar(const PolarTexts& polar, std::string_view newWingLoading,
                                char decimalSeparator);

}  // namespace polar
