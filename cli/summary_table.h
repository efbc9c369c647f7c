// The fleet summary: one row per polar with its wing loading, coefficients,
// best glide and minimum sink, as aligned columns for people or as CSV.
#pragma once

#include <string>
#include <vector>

#include "core/polar_figures.h"

namespace polar {

struct SummaryRow {
    std::string name;     // UTF-8
    double wingLoading;   // kg/m²
    std::string A, B, C;  // the coefficients as the window shows them, trimmed
    PolarFigures figures;
};

// Aligned columns under a header; numbers with `decimalSeparator`, a missing
// figure as "-". A line "Flown: " and `applied` comes first when `applied`
// is not empty (appliedText).
std::string summaryText(const std::vector<SummaryRow>& rows, char decimalSeparator,
                        const std::string& applied);

// CSV by RFC 4180 (CR LF line ends, fields quoted where needed) with the header
// name,wing_loading,a,b,c,best_glide,best_glide_speed,min_sink,min_sink_speed;
// "." as the decimal point always.
std::string summaryCsv(const std::vector<SummaryRow>& rows);

}  // namespace polar
