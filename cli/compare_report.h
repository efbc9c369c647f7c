// The text and CSV of --compare: two polars side by side, their physical
// fits, the equivalent bugs and, with --tune, the drag scalars to set.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/flight_units.h"
#include "core/measured_fit.h"
#include "core/physical_polar.h"
#include "core/polar_comparison.h"

namespace polar {

// One side of the comparison, moved to the mass compared at.
struct ComparedPolar {
    std::string name;      // the model, or the logs' glider type
    std::string source;    // e.g. "polar file ls4.pol", "2 flight logs", "the glider list"
    std::string massText;  // how its mass was taken, e.g. "315 kg", "taken at the reference's mass"
    PolarCoefficients polar;  // V in km/h, W in m/s
    double lowest = 0;        // km/h, the speeds it covers
    double highest = 0;
    PhysicalFit physical;
    std::optional<FitQuality> quadratic;  // the quadratic's quality where it was fitted to points
};

// The tuning of a simulator's model as --tune reports it.
struct TuningReport {
    DragScalars old;
    DragScalars tuned;
    std::optional<double> cruiseLift;  // when the file sets it
    PhysicalPolar expected;            // the model with the new scalars: the reference's
    std::string writtenFile;           // the new .cfg, when written
};

struct ComparisonReport {
    ComparedPolar mine;
    ComparedPolar reference;
    std::optional<double> mass;  // kg, the mass both are compared at, when known
    std::vector<ComparisonRow> rows;
    std::optional<EquivalentBugs> bugs;
    std::optional<TuningReport> tuning;
};

// The report as text, figures in `units`, `decimalSeparator` in every number.
std::string comparisonText(const ComparisonReport& report, Units units, char decimalSeparator);

// The table as CSV, "." as the point and speeds and sinks in `units`, each line
// ending in CR LF as the program's other CSV:
// speed,sink,reference_sink,sink_difference,sink_difference_percent,
// glide_ratio,reference_glide_ratio,glide_ratio_difference_percent.
std::string comparisonCsv(const ComparisonReport& report, Units units);

// One physical fit on a line: "  TITLE: A = … ± … s²/m², B = … m²/s²; best
// glide … at …, minimum sink … at …; R² …, RMS …", with the quadratic's R²
// and RMS in brackets where given; errors only where above 0.
std::string physicalFitLine(const std::string& title, const PhysicalFit& fit,
                            const std::optional<FitQuality>& quadratic, Units units,
                            char decimalSeparator);

// "flies like the reference with --bugs 6.2", or with f < 1 "flies better
// than the reference (equivalent bugs -3.1)".
std::string equivalentBugsText(const EquivalentBugs& bugs, char decimalSeparator);

}  // namespace polar
