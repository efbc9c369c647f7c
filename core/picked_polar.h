// What the window writes for a polar picked from the list, composed for a
// caller without a window: the same bytes, from the nine texts of the file.
#pragma once

#include <string_view>

#include "calculation.h"
#include "polar_texts.h"

namespace polar {

// Picking a polar: its wing loading must be a finite number
// (WingLoadingUnknown otherwise); then the fit at load factor 1. The result
// holds the bytes of "tabtext.dat", "pol.lst" and "ferlo_line.txt".
FitOutcome pickPolar(const PolarTexts& polar, char decimalSeparator);

// "Set Wing Loading" right after picking the polar, with `newWingLoading`
// typed as the new wing loading (a decimal comma is allowed): the shown
// coefficients tabulated at sqrt(new / own wing loading). Stops like
// pickPolar, with WingLoadingUnusable when either loading is not above 0,
// LoadFactorNotFinite when the factor overflows, or like
// calculateFromCoefficients. The result holds the bytes of
// "tabtext.dat" and "pol.lst".
EntryOutcome rescalePickedPolar(const PolarTexts& polar, std::string_view newWingLoading,
                                char decimalSeparator);

}  // namespace polar
