/*
 * Turns a ComparisonReport into the compare mode's text report and its CSV table. comparisonText
 * writes the two sides and the mass, the speed table, the best glide and minimum sink figures, and
 * a physical fit line per side. It then adds the equivalent bugs and the tuning, each only where
 * the report holds it. The text uses the caller's decimal separator throughout, while
 * comparisonCsv always writes "." so no number clashes with the comma between fields.
 */
#include "compare_report.h"

#include <array>
#include <cmath>

#include "core/figure_text.h"
#include "core/number_text.h"
#include "core/polar_figures.h"
#include "fit_report.h"
#include "text_cells.h"

namespace polar {
namespace {

// Pads by display width, not bytes, so cells holding "²" or "±" still line up; text already wider
// than `width` is kept whole and shifts the columns after it.
std::string padLeft(const std::string& text, std::size_t width) {
    const std::size_t shown = displayWidth(text);
    return std::string(width > shown ? width - shown : 0, ' ') + text;
}

// A coefficient of the physical polar, nine significant digits as the fit
// report writes a, b and c.
std::string coefficient(double value, char sep) {
    // The value is negated before coefficientText, then its blanks are trimmed and its point
    // swapped for `sep`.
    return withSeparator(trimBlanks(coefficientText(-value)), sep);
}

// The difference of `value` from `reference` in percent of the reference.
double percentFrom(double value, double reference) { return 100 * (value - reference) / reference; }

std::string percent(double value, char sep) {
    return withUnit(percentageText(value, sep), percentageLabel());
}

std::string sideLine(const char* title, const ComparedPolar& side) {
    // Gives "TITLE NAME (SOURCE), MASS" and a newline, the three texts as the side stores them.
    return std::string(title) + side.name + " (" + side.source + "), " + side.massText + "\n";
}

// Each figure's line appears only when both sides have that figure, so the result may be an empty
// string.
std::string figuresLines(const ComparisonReport& report, Units units, char sep) {
    const PolarFigures mine = polarFigures(report.mine.polar);
    const PolarFigures reference = polarFigures(report.reference.polar);
    std::string text;
    const auto speed = [&](double kmh) {
        return withUnit(speedTextOfKmh(kmh, units, sep, Detail::Polar), speedLabel(units));
    };
    // Example: a best glide of 42 against a reference of 40 gives 100 · 2 / 40 = 5 percent.
    if (mine.bestGlide && reference.bestGlide)
        text += "Best glide: " + glideRatioText(mine.bestGlide->value, sep, Detail::Polar) +
                " at " + speed(mine.bestGlide->speed) + ", reference " +
                glideRatioText(reference.bestGlide->value, sep, Detail::Polar) + " at " +
                speed(reference.bestGlide->speed) + ": " +
                percent(percentFrom(mine.bestGlide->value, reference.bestGlide->value), sep) + "\n";
    if (mine.minSink && reference.minSink) {
        const auto sink = [&](double metresPerSecond) {
            return withUnit(verticalSpeedText(metresPerSecond, units, sep, Detail::Polar),
                            verticalSpeedLabel(units));
        };
        text += "Minimum sink: " + sink(mine.minSink->value) + " at " + speed(mine.minSink->speed) +
                ", reference " + sink(reference.minSink->value) + " at " +
                speed(reference.minSink->speed) + ": " +
                percent(percentFrom(mine.minSink->value, reference.minSink->value), sep) + "\n";
    }
    return text;
}

std::string tableText(const std::vector<ComparisonRow>& rows, Units units, char sep) {
    const std::string speed = speedLabel(units), vertical = verticalSpeedLabel(units);
    // Eight columns in the order of the cells below; the fifth and the eighth share one header,
    // the sink and the glide ratio difference, so only their position tells them apart.
    const std::array<std::string, 8> headers = {columnHeader("Speed", speed),
                                                columnHeader("Sink", vertical),
                                                columnHeader("Ref. sink", vertical),
                                                columnHeader("Difference", vertical),
                                                columnHeader("Difference", "%"),
                                                "Glide ratio",
                                                "Ref. glide ratio",
                                                columnHeader("Difference", "%")};
    std::string text;
    // Columns are parted by two spaces, and each header's display width sets the width of its
    // column.
    for (std::size_t i = 0; i < headers.size(); ++i) text += (i ? "  " : "") + headers[i];
    text += "\n";
    for (const ComparisonRow& row : rows) {
        const std::array<std::string, 8> cells = {
            speedTextOfKmh(row.speed, units, sep, Detail::Table),
            verticalSpeedText(row.sink, units, sep, Detail::Polar),
            verticalSpeedText(row.referenceSink, units, sep, Detail::Polar),
            verticalSpeedText(row.sinkDifference, units, sep, Detail::Polar),
            percentageText(row.sinkDifferencePercent, sep),
            glideRatioText(row.glideRatio, sep),
            glideRatioText(row.referenceGlideRatio, sep),
            percentageText(row.glideRatioDifferencePercent, sep)};
        for (std::size_t i = 0; i < cells.size(); ++i)
            text += (i ? "  " : "") + padLeft(cells[i], displayWidth(headers[i]));
        text += "\n";
    }
    return text;
}

std::string scalarText(double value, char sep) { return decimalText(value, 4, sep); }

std::string tuningText(const TuningReport& tuning, Units units, char sep) {
    // The leading newline sets the tuning apart from the lines before it.
    std::string text = "\nTuning of the model (drag in proportion to each scalar):\n";
    text += "  parasite_drag_scalar " + scalarText(tuning.old.parasite, sep) + " -> " +
            scalarText(tuning.tuned.parasite, sep) + "\n";
    text += "  induced_drag_scalar " + scalarText(tuning.old.induced, sep) + " -> " +
            scalarText(tuning.tuned.induced, sep) + "\n";
    const PhysicalPolar& expected = tuning.expected;
    // The physical polar's speeds go through speedText, while the table's and figures' km/h speeds
    // use speedTextOfKmh.
    const double minSinkSpeed = physicalMinSinkSpeed(expected);
    text +=
        "Then the model should fly a best glide of " +
        glideRatioText(physicalBestGlideRatio(expected), sep, Detail::Polar) + " at " +
        withUnit(speedText(physicalBestGlideSpeed(expected), units, sep, Detail::Polar),
                 speedLabel(units)) +
        " and a minimum sink of " +
        withUnit(verticalSpeedText(physicalSink(expected, minSinkSpeed), units, sep, Detail::Polar),
                 verticalSpeedLabel(units)) +
        " at " + withUnit(speedText(minSinkSpeed, units, sep, Detail::Polar), speedLabel(units)) +
        ", at the mass and in the air it was flown in.\n";
    // A line only when the file sets the scalar and it is not exactly 1.
    if (tuning.cruiseLift && *tuning.cruiseLift != 1)
        text += "cruise_lift_scalar is " + scalarText(*tuning.cruiseLift, sep) +
                ", not 1: it is left as it is, but it changes how the induced drag follows its "
                "scalar.\n";
    text +=
        "This assumes the drag moves in proportion to each scalar and the model is flown at "
        "the same mass and in the same air: fly it again, compare, and repeat.\n";
    // An empty name means no file was written.
    if (!tuning.writtenFile.empty()) text += "Written: " + tuning.writtenFile + "\n";
    return text;
}

}  // namespace

std::string physicalFitLine(const std::string& title, const PhysicalFit& fit,
                            const std::optional<FitQuality>& quadratic, Units units,
                            char decimalSeparator) {
    const char sep = decimalSeparator;
    // The ± part is left out when the error is 0 or below.
    const auto withError = [sep](double value, double error) {
        return coefficient(value, sep) + (error > 0 ? " ± " + coefficient(error, sep) : "");
    };
    std::string line =
        "  " + title + ": A = " + withError(fit.polar.A, fit.errorA) +
        " s²/m², B = " + withError(fit.polar.B, fit.errorB) + " m²/s²; best glide " +
        glideRatioText(physicalBestGlideRatio(fit.polar), sep, Detail::Polar) + " at " +
        withUnit(speedText(physicalBestGlideSpeed(fit.polar), units, sep, Detail::Polar),
                 speedLabel(units));
    const double minSinkSpeed = physicalMinSinkSpeed(fit.polar);
    line += ", minimum sink " +
            withUnit(
                verticalSpeedText(physicalSink(fit.polar, minSinkSpeed), units, sep, Detail::Polar),
                verticalSpeedLabel(units)) +
            " at " +
            withUnit(speedText(minSinkSpeed, units, sep, Detail::Polar), speedLabel(units));
    // R² is no flight figure: six decimals tell a good fit from a near one.
    const auto quality = [&](double rSquared, double rms) {
        return "R² " + decimalText(rSquared, 6, sep) + ", RMS " +
               withUnit(verticalSpeedText(rms, units, sep, Detail::Fine),
                        verticalSpeedLabel(units));
    };
    line += "; " + quality(fit.rSquared, fit.rmsResidual);
    // The quadratic's figures follow in brackets only where that fit was made.
    if (quadratic)
        line += " (quadratic: " + quality(quadratic->rSquared, quadratic->rmsResidual) + ")";
    return line + "\n";
}

std::string equivalentBugsText(const EquivalentBugs& bugs, char decimalSeparator) {
    const std::string figure = percentageText(bugs.bugs, decimalSeparator);
    // Only a factor below 1 counts as better; a factor of exactly 1 takes the --bugs wording with
    // its figure.
    if (bugs.factor < 1) return "flies better than the reference (equivalent bugs " + figure + ")";
    return "flies like the reference with --bugs " + figure;
}

std::string comparisonText(const ComparisonReport& report, Units units, char decimalSeparator) {
    const char sep = decimalSeparator;
    std::string text = sideLine("Mine: ", report.mine) + sideLine("Reference: ", report.reference);
    // The mass is always shown in kilograms, whatever `units` holds.
    text += report.mass
                ? "Compared at " +
                      withUnit(massText(*report.mass, WeightUnit::Kilograms, sep, Detail::Polar),
                               massLabel(WeightUnit::Kilograms)) +
                      ".\n"
                : std::string("Compared at one mass, not known.\n");
    text += "\n";
    // Without a common speed the whole table, headers included, gives way to one sentence.
    if (report.rows.empty())
        text += "The two polars cover no common speed of the table.\n";
    else
        text += tableText(report.rows, units, sep);
    // The blank line parts the table from the figures; the fit lines, bugs and tuning follow in
    // this order.
    text += "\n" + figuresLines(report, units, sep);
    text += "Physical polar W = A·V³ + B/V, V and W in m/s:\n";
    text += physicalFitLine("mine", report.mine.physical, report.mine.quadratic, units, sep);
    text += physicalFitLine("reference", report.reference.physical, report.reference.quadratic,
                            units, sep);
    if (report.bugs) {
        text += "Equivalent bugs over " +
                withUnit(speedTextOfKmh(report.bugs->lowest, units, sep, Detail::Label),
                         speedLabel(units)) +
                " to " +
                withUnit(speedTextOfKmh(report.bugs->highest, units, sep, Detail::Label),
                         speedLabel(units)) +
                " (reference's best glide to MacCready 3 m/s): " +
                equivalentBugsText(*report.bugs, sep) + "\n";
    }
    if (report.tuning) text += tuningText(*report.tuning, units, sep);
    return text;
}

// "." as the point and Detail::Fine for sinks and glide ratios in every row; with no rows only the
// header line is written.
std::string comparisonCsv(const ComparisonReport& report, Units units) {
    std::string text =
        "speed,sink,reference_sink,sink_difference,sink_difference_percent,glide_ratio,"
        "reference_glide_ratio,glide_ratio_difference_percent\r\n";
    for (const ComparisonRow& row : report.rows) {
        text += speedTextOfKmh(row.speed, units, '.', Detail::Table) + "," +
                verticalSpeedText(row.sink, units, '.', Detail::Fine) + "," +
                verticalSpeedText(row.referenceSink, units, '.', Detail::Fine) + "," +
                verticalSpeedText(row.sinkDifference, units, '.', Detail::Fine) + "," +
                percentageText(row.sinkDifferencePercent, '.') + "," +
                glideRatioText(row.glideRatio, '.', Detail::Fine) + "," +
                glideRatioText(row.referenceGlideRatio, '.', Detail::Fine) + "," +
                percentageText(row.glideRatioDifferencePercent, '.') + "\r\n";
    }
    return text;
}

}  // namespace polar
