// What --fit prints of a least-squares polar: as a block of aligned lines
// for people, with every point, or as CSV rows for a spreadsheet.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/flight_units.h"
#include "core/measured_fit.h"

namespace polar {

struct FitReport {
    std::string name;               // the points file's name without its extension
    std::vector<SpeedSink> points;  // as fitted, in the file's order
    MeasuredFit fit;
    std::optional<std::string> writtenFile;  // the polar file written from the fit
    // The units of the points, when not km/h and m/s (--speed-units,
    // --sink-units): the report names them and lists the points, fitted
    // sinks and residuals in them; its figures stay in km/h and m/s, the
    // units of the coefficients.
    std::optional<Units> pointUnits = std::nullopt;
};

// The coefficient as the window shows it (the sign turned) with nine
// significant digits, as a plain number text without its leading blank:
// "-.000113888889", ".0143055556", "-.985".
std::string coefficientText(double coefficient);

// The name, the number of points, A, B and C, the quality figures, minimum
// sink and best glide with their speeds, the units of the points when they
// are not km/h and m/s, the polar file written, and then every point with
// its fitted sink and residual in those units; numbers with
// `decimalSeparator`.
std::string fitReportText(const FitReport& report, char decimalSeparator);

// The CSV header, ending in CR LF:
// name,points,a,b,c,rms_residual,r_squared,max_residual,max_residual_speed,
// min_sink,min_sink_speed,best_glide,best_glide_speed
std::string fitCsvHeader();

// The report's CSV row ending in CR LF, "." as the decimal point always.
std::string fitCsvRow(const FitReport& report);

}  // namespace polar
