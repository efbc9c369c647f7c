/*
 * Turns a FitReport into an aligned block of text or a CSV row. Both forms go through figureCells,
 * which formats the point count, the coefficients, the quality figures and the polar figures once.
 * The text form uses the chosen separator, adds unit labels and then a table with each point, its
 * fitted sink and residual. The CSV form uses "." and bare cells in the header's order.
 * coefficientText rounds a coefficient to nine significant digits before the program's number text
 * writes it.
 */
#include "fit_report.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>

#include "core/figure_text.h"
#include "core/number_text.h"
#include "core/polar_figures.h"
#include "text_cells.h"

namespace polar {
namespace {

// Significant digits. to_chars in scientific form counts digits after the point, so one less is
// passed below.
constexpr int kCoefficientDigits = 9;

// The cells that both forms print, after the name: the fit's own figures
// in km/h and m/s, as its polar holds them.
struct FigureCells {
    std::string points, A, B, C, rms, rSquared, maxResidual, maxResidualSpeed;
    PolarFigureCells figures;
};

FigureCells figureCells(const FitReport& report, char decimalSeparator) {
    const FitQuality& quality = report.fit.quality;
    const char sep = decimalSeparator;
    const auto coefficient = [sep](double value) {
        return withSeparator(coefficientText(value), sep);
    };
    const auto residual = [sep](double metresPerSecond) {
        return verticalSpeedText(metresPerSecond, kMetricUnits, sep, Detail::Fine);
    };
    // Every figure here is in km/h and m/s whatever the points' units, because the coefficients
    // belong to those units.
    return {std::to_string(report.points.size()), coefficient(report.fit.polar.a),
            coefficient(report.fit.polar.b), coefficient(report.fit.polar.c),
            residual(quality.rmsResidual),
            // R² is no flight figure: six decimals tell a good fit from a near one.
            decimalText(quality.rSquared, 6, sep), residual(quality.maxResidual),
            speedTextOfKmh(quality.maxResidualSpeed, kMetricUnits, sep, Detail::Polar),
            polarFigureCells(polarFigures(report.fit.polar), sep, "-")};
}

// Pads by display width, not bytes, so "²" or "·" count as one column. A text wider than `width`
// is returned unpadded.
std::string padLeft(const std::string& text, std::size_t width) {
    const std::size_t shown = displayWidth(text);
    return std::string(width > shown ? width - shown : 0, ' ') + text;
}

}  // namespace

std::string coefficientText(double coefficient) {
    // Nine significant digits in decimal, then the plain number text of that value.
    char digits[64];
    // The sign is turned here. With precision 8, 0.0143055556 becomes "1.43055556e-02": one digit
    // before the point and eight after, nine in all. That text is read back and rewritten by
    // numberText, and the leading blank is trimmed, giving ".0143055556".
    const auto written = std::to_chars(digits, digits + sizeof digits, -coefficient,
                                       std::chars_format::scientific, kCoefficientDigits - 1);
    // A double in this form takes at most sixteen characters, for example "-1.23456789e+308", so
    // the 64-character buffer holds it.
    const std::string_view text(digits, static_cast<std::size_t>(written.ptr - digits));
    return trimBlanks(numberText(numberValue(text)));
}

std::string fitReportText(const FitReport& report, char decimalSeparator) {
    const FigureCells cells = figureCells(report, decimalSeparator);
    const std::string metresPerSecondUnit = " " + verticalSpeedLabel(kMetricUnits);
    const std::string kilometresPerHourUnit = " " + speedLabel(kMetricUnits);
    const std::pair<std::string, std::string> lines[] = {
        {"Points", cells.points},
        {"A", cells.A},
        {"B", cells.B},
        {"C", cells.C},
        {"RMS residual", cells.rms + metresPerSecondUnit},
        {"R²", cells.rSquared},
        {"Largest residual", cells.maxResidual + metresPerSecondUnit + " at " +
                                 cells.maxResidualSpeed + kilometresPerHourUnit},
        {"Minimum sink", cells.figures.sink + metresPerSecondUnit + " at " +
                             cells.figures.sinkSpeed + kilometresPerHourUnit},
        {"Best glide",
         cells.figures.glide + " at " + cells.figures.glideSpeed + kilometresPerHourUnit},
    };
    // Wide enough for the longest label here, "Largest residual", plus two blanks. Widths are
    // measured by display width so that "R²" lines up.
    constexpr std::size_t kLabelWidth = 18;
    std::string text = report.name + "\n";
    auto addLine = [&](const std::string& label, const std::string& value) {
        text += "  " + label + std::string(kLabelWidth - displayWidth(label), ' ') + value + "\n";
    };
    for (const auto& [label, value] : lines) addLine(label, value);
    // The point table uses the points' own units, or km/h and m/s when none are set.
    const Units units = report.pointUnits.value_or(kMetricUnits);
    if (report.pointUnits)
        addLine("Points in", speedLabel(units) + " and " + verticalSpeedLabel(units));
    if (report.writtenFile) addLine("Polar file", *report.writtenFile);

    const std::string speedUnit = speedLabel(units);
    const std::string sinkUnit = verticalSpeedLabel(units);
    // Each column is as wide as its header, and its cells are right-aligned to that width.
    const std::array<std::string, 4> header{
        columnHeader("Speed", speedUnit), columnHeader("Sink", sinkUnit),
        columnHeader("Fitted", sinkUnit), columnHeader("Residual", sinkUnit)};
    const auto speed = [&](double kmh) { return speedTextOfKmh(kmh, units, decimalSeparator); };
    const auto sink = [&](double metresPerSecond) {
        return verticalSpeedText(metresPerSecond, units, decimalSeparator, Detail::Fine);
    };
    text += "\n";
    for (const std::string& title : header) text += "  " + title;
    text += "\n";
    for (std::size_t i = 0; i < report.points.size(); ++i) {
        const SpeedSink& point = report.points[i];
        // fittedSinks runs parallel to points: entry i is the fit's sink at point i's speed.
        const double fitted = report.fit.fittedSinks[i];
        const std::string row[] = {speed(point.speed), sink(point.sink), sink(fitted),
                                   sink(point.sink - fitted)};
        for (std::size_t column = 0; column < header.size(); ++column)
            text += "  " + padLeft(row[column], displayWidth(header[column]));
        text += "\n";
    }
    return text;
}

std::string fitCsvHeader() {
    return "name,points,a,b,c,rms_residual,r_squared,max_residual,max_residual_speed,min_sink,"
           "min_sink_speed,best_glide,best_glide_speed\r\n";
}

std::string fitCsvRow(const FitReport& report) {
    // "." is used so that a decimal comma cannot be mistaken for the CSV field separator.
    const FigureCells cells = figureCells(report, '.');
    // Only the name goes through csvField; the figure cells are written as they are.
    const std::string fields[] = {csvField(report.name),
                                  cells.points,
                                  cells.A,
                                  cells.B,
                                  cells.C,
                                  cells.rms,
                                  cells.rSquared,
                                  cells.maxResidual,
                                  cells.maxResidualSpeed,
                                  cells.figures.sink,
                                  cells.figures.sinkSpeed,
                                  cells.figures.glide,
                                  cells.figures.glideSpeed};
    std::string row = fields[0];
    for (std::size_t i = 1; i < std::size(fields); ++i) row += "," + fields[i];
    return row + "\r\n";
}

}  // namespace polar
