#include "fit_report.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>

#include "core/number_text.h"
#include "core/polar_figures.h"
#include "text_cells.h"

namespace polar {
namespace {

constexpr int kCoefficientDigits = 9;

// The cells that both forms print, after the name, with "." as the point.
struct FigureCells {
    std::string points, A, B, C, rms, rSquared, maxResidual, maxResidualSpeed, minSink,
        minSinkSpeed, bestGlide, bestGlideSpeed;
};

FigureCells figureCells(const FitReport& report) {
    const FitQuality& quality = report.fit.quality;
    const PolarFigures figures = polarFigures(report.fit.polar);
    const auto& least = figures.minSink;
    const auto& best = figures.bestGlide;
    return {std::to_string(report.points.size()), coefficientText(report.fit.polar.a),
            coefficientText(report.fit.polar.b),  coefficientText(report.fit.polar.c),
            fixed(quality.rmsResidual, 4),        fixed(quality.rSquared, 6),
            fixed(quality.maxResidual, 4),        fixed(quality.maxResidualSpeed, 1),
            least ? fixed(least->value, 3) : "-", least ? fixed(least->speed, 1) : "-",
            best ? fixed(best->value, 1) : "-",   best ? fixed(best->speed, 1) : "-"};
}

std::string withSeparator(std::string text, char decimalSeparator) {
    std::replace(text.begin(), text.end(), '.', decimalSeparator);
    return text;
}

std::string padLeft(const std::string& text, std::size_t width) {
    const std::size_t shown = displayWidth(text);
    return std::string(width > shown ? width - shown : 0, ' ') + text;
}

}  // namespace

std::string coefficientText(double coefficient) {
    // Nine significant digits in decimal, then the plain number text of that value.
    char digits[64];
    const auto written = std::to_chars(digits, digits + sizeof digits, -coefficient,
                                       std::chars_format::scientific, kCoefficientDigits - 1);
    const std::string_view text(digits, static_cast<std::size_t>(written.ptr - digits));
    return trimBlanks(numberText(numberValue(text)));
}

std::string fitReportText(const FitReport& report, char decimalSeparator) {
    const FigureCells cells = figureCells(report);
    auto number = [&](const std::string& text) { return withSeparator(text, decimalSeparator); };
    const std::pair<std::string, std::string> lines[] = {
        {"Points", cells.points},
        {"A", number(cells.A)},
        {"B", number(cells.B)},
        {"C", number(cells.C)},
        {"RMS residual", number(cells.rms) + " m/s"},
        {"R²", number(cells.rSquared)},
        {"Largest residual",
         number(cells.maxResidual) + " m/s at " + number(cells.maxResidualSpeed) + " km/h"},
        {"Minimum sink", number(cells.minSink) + " m/s at " + number(cells.minSinkSpeed) + " km/h"},
        {"Best glide", number(cells.bestGlide) + " at " + number(cells.bestGlideSpeed) + " km/h"},
    };
    constexpr std::size_t kLabelWidth = 18;
    std::string text = report.name + "\n";
    auto addLine = [&](const std::string& label, const std::string& value) {
        text += "  " + label + std::string(kLabelWidth - displayWidth(label), ' ') + value + "\n";
    };
    for (const auto& [label, value] : lines) addLine(label, value);
    const Units units = report.pointUnits.value_or(kMetricUnits);
    if (report.pointUnits)
        addLine("Points in",
                std::string(speedUnitName(units)) + " and " + verticalSpeedUnitName(units));
    if (report.writtenFile) addLine("Polar file", *report.writtenFile);

    const std::string speedUnit = speedUnitName(units);
    const std::string sinkUnit = verticalSpeedUnitName(units);
    const std::array<std::string, 4> header{"Speed " + speedUnit, "Sink " + sinkUnit,
                                            "Fitted " + sinkUnit, "Residual " + sinkUnit};
    // A tenth of a foot a minute is as fine as a ten-thousandth of m/s.
    const int sinkDecimals = units.vertical == VerticalUnit::FeetPerMinute ? 1 : 4;
    const auto speed = [&](double kmh) { return fixed(kilometresPerHourIn(units.speed, kmh), 1); };
    const auto sink = [&](double metresPerSecond) {
        return fixed(verticalSpeedIn(units, metresPerSecond), sinkDecimals);
    };
    text += "\n";
    for (const std::string& title : header) text += "  " + title;
    text += "\n";
    for (std::size_t i = 0; i < report.points.size(); ++i) {
        const SpeedSink& point = report.points[i];
        const double fitted = report.fit.fittedSinks[i];
        const std::string row[] = {speed(point.speed), sink(point.sink), sink(fitted),
                                   sink(point.sink - fitted)};
        for (std::size_t column = 0; column < header.size(); ++column)
            text += "  " + padLeft(number(row[column]), displayWidth(header[column]));
        text += "\n";
    }
    return text;
}

std::string fitCsvHeader() {
    return "name,points,a,b,c,rms_residual,r_squared,max_residual,max_residual_speed,min_sink,"
           "min_sink_speed,best_glide,best_glide_speed\r\n";
}

std::string fitCsvRow(const FitReport& report) {
    const FigureCells cells = figureCells(report);
    const std::string fields[] = {csvField(report.name),
                                  cells.points,
                                  cells.A,
                                  cells.B,
                                  cells.C,
                                  cells.rms,
                                  cells.rSquared,
                                  cells.maxResidual,
                                  cells.maxResidualSpeed,
                                  cells.minSink,
                                  cells.minSinkSpeed,
                                  cells.bestGlide,
                                  cells.bestGlideSpeed};
    std::string row = fields[0];
    for (std::size_t i = 1; i < std::size(fields); ++i) row += "," + fields[i];
    return row + "\r\n";
}

}  // namespace polar
